// A text editor: one field of text. The driver types into it (TypeText: nothing sent) and
// validates it (Validate): its modify notification, then its selection-change notification, once
// per validation. SetText by program sends nothing.
#pragma once

#include "QAXDialog.h"

class QAXDlgEditor : public QAXDialog {
public:
  QAXDlgEditor(QAXDialog* iFather, const QAXString& iName, long iStyle);

  void SetText(const QAXUnicodeString& iText) { _text = iText; }
  QAXUnicodeString GetText() const { return _text; }
  void SetVisibleTextWidth(int iChars) { _width = iChars; }
  int GetVisibleTextWidth() const { return _width; }
  void SetVisibleTextHeight(int iLines) { _height = iLines; }
  int GetVisibleTextHeight() const { return _height; }

  QAXNotification* GetEditModifyNotification();
  QAXNotification* GetSelectionChangeNotification();

  const char* IsA() const override { return "QAXDlgEditor"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgEditor() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXUnicodeString _text;
  int _width = 0;
  int _height = 0;
};
