// One keyword row: a label, and the knowledge parameter editor of the row's parameter. In a
// query panel (mode 2) the row also has an operator combo and turns what the user entered into
// one item of query text; elsewhere (any other mode) it has an Unset button. Mode 0 labels the
// row from the message catalog instead of the parameter's name; a negative mode makes no label.
//
// Query items: (x."N" O V), with the value V quoted for a String parameter that holds one and
// the word NULL for a parameter without value; "*=" gives (x."N".Search("V")>=0). The value
// always comes from the parameter, never from the field's text. A name or a String value holding
// a double quote gives no item: the query language has no escape for it, and the text must not
// change the query's structure.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXIFepParm.h"
#include "QAXKelvoryExport.h"

class QAXDlgCombo;
class QAXDlgLabel;
class QAXDlgPushButton;

class ExportedByQAXKelvory QAXJomFrameKeywordValue : public QAXDlgFrame {
public:
  QAXJomFrameKeywordValue(QAXDialog* iFather, int iMode, const QAXString& iName,
                          unsigned long long iStyle);

  // Makes the label and the widgets; once.
  void Build();
  // On a built row the widgets edit the new parameter (null: made insensitive).
  void SetParameter(const QAXIFepParm_var& iParameter);
  void GetParameter(QAXIFepParm_var& oParameter) const;
  // The chapter declaring the keyword, for the next Build's label.
  void SetFamilyName(const QAXUnicodeString& iName);
  // Null before Build or without label; the father places it.
  QAXDlgLabel* GetDlgLabel() const;

  // Appends this row's comparison item to ioQuery, joined by " AND ", when the row gives one.
  void AddExpression(QAXUnicodeString& ioQuery);
  // Appends this row's full-text item for iSearch to ioQuery, joined by " OR ", when it gives one.
  void AddQuickExpression(const QAXUnicodeString& iSearch, QAXUnicodeString& ioQuery);

  // The operator combo (mode 2) and the parameter's editing frame; null when absent.
  QAXDlgCombo* GetOperatorCombo() const;
  QAXDlgFrame* GetValueFrame() const;

protected:
  ~QAXJomFrameKeywordValue() override;

private:
  void UpdateOperatorList(int iSetWidth);
  void OnSetAction(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void OnUnsetButton(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  // The input widget of the value frame and its kind; null (0) without frame.
  QAXDialog* InputWidget(int& oKind) const;
  // The value text V of the parameter, "" when it holds none.
  QAXUnicodeString ValueText() const;

  QAXDialog* _father;
  QAXDlgLabel* _label = nullptr;
  QAXDlgFrame* _valueFrame = nullptr;
  QAXDlgCombo* _operator = nullptr;
  QAXDlgPushButton* _unset = nullptr;
  int _built = 0;
  int _mode;
  int _withLabel;
  QAXIFepParm_var _parameter;
  QAXIFepParm_var _placeholder; // edited while the row has no parameter
  QAXUnicodeString _familyName;
};
