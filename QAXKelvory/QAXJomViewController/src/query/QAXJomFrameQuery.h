// The filter of the catalog window: a label, an editable combo holding the query text and the
// history of the texts used, a button opening the advanced query panel and, on request, a Reset
// button and a check button widening the panel to the keywords of sub-chapters. Whenever the user
// changes the text (typing into the combo, picking a history line, Reset, Apply or OK of the
// panel) the frame keeps it and sends its QAXJomQueryChangedNotification to its father. The frame
// runs no query and never looks into the text: a typed text is passed on exactly as typed.
//
// Option word: 0x80000000 the panel's keywords come from the chapter and its sub-chapters by
// default; 0x40000000 hidden keywords are offered too; 0x20000000 a Reset button; 0x10000000 a
// CheckMulti button. The panel is a child of the frame's window; the frame takes it down on OK,
// Cancel and window close and makes a new one when it is needed again.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXICatalogKeyword_var.h"

class QAXDlgCheckButton;
class QAXDlgCombo;
class QAXDlgLabel;
class QAXDlgPushButton;
class QAXJomPanelQuery;
class QAXJomQueryChangedNotification;

enum QAXJomFrameQueryOption : unsigned int {
  QAXJomQuerySubChaptersByDefault = 0x80000000u,
  QAXJomQueryHiddenKeywords = 0x40000000u,
  QAXJomQueryResetButton = 0x20000000u,
  QAXJomQueryMultiButton = 0x10000000u
};

class ExportedByQAXKelvory QAXJomFrameQuery : public QAXDlgFrame {
public:
  // The panel is made at once, hidden.
  QAXJomFrameQuery(unsigned int iOptions, QAXDialog* iFather, const QAXString& iName,
                   unsigned long long iStyle);

  // Makes the widgets; does nothing after the first call.
  void BuildQuery();
  // The label, made under the father, which places it; null before BuildQuery.
  QAXDlgLabel* GetDlgLabel() const;
  // The notification the frame sends, made on the first call and kept; before that call the
  // frame sends nothing. No reference.
  QAXNotification* GetQueryChangedNotification();
  QAXUnicodeString GetQuery() const;
  // Keeps the text and puts it into the history (and the field, when iInField is set); an empty
  // text never enters the history. Sends nothing.
  void SetQueryText(const QAXUnicodeString& iText, int iInField);
  // The chapter whose keywords the panel offers (null allowed).
  void SetCurrentChapter(const QAXICatalogChapter* iChapter);
  // An explicit keyword list for the panel.
  void SetKeywordList(const QAXListValQAXICatalogKeyword_var* iKeywords);
  // Null without option 0x10000000.
  QAXDlgCheckButton* GetCheckMulti() const;
  // Takes the panel down.
  void HideWindow();

  // The panel; null while it is down.
  QAXJomPanelQuery* GetPanel() const;

protected:
  ~QAXJomFrameQuery() override;

private:
  void OnQuery(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void OnAdvanced(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void OnClose(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void BuildSmartQuery();
  int Scope() const;
  void Send();

  int _built = 0;
  unsigned int _options;
  QAXDialog* _father;
  QAXDlgLabel* _label = nullptr;
  QAXDlgCombo* _combo = nullptr;
  QAXDlgPushButton* _advanced = nullptr;
  QAXDlgPushButton* _reset = nullptr;
  QAXJomPanelQuery* _panel = nullptr;
  QAXDlgCheckButton* _multi = nullptr;
  QAXJomQueryChangedNotification* _notification = nullptr; // one reference
  QAXUnicodeString _query;
  QAXICatalogChapter_var _chapter;
};
