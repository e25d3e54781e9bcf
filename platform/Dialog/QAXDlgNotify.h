// The message box. Made under the main window with its style, shown blocked with a text and a
// title, then handed to delayed destruction by its maker. The box is headless: DisplayBlocked
// records what would be shown in QAXMessageBoxLog and returns at once with the answer the driver
// scripted (QAXDlgNfyAnswerOK when none was).
#pragma once

#include "QAXDialog.h"

// Styles of a message box; other style words (0x10000000 ...) are stored as they are.
enum QAXDlgNfyStyle : long {
  QAXDlgNfyInformation = 0x2000000,
  QAXDlgNfyWarning = 0x4000000,
  QAXDlgNfyError = 0x8000000
};

// What the user answered.
enum QAXDlgNfyAnswer {
  QAXDlgNfyAnswerOK = 1,
  QAXDlgNfyAnswerCancel,
  QAXDlgNfyAnswerYes,
  QAXDlgNfyAnswerNo
};

class QAXDlgNotify : public QAXDialog {
public:
  QAXDlgNotify(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // Sets the title and the text, records the box and answers as said above. The box stays
  // alive: its maker requests its delayed destruction.
  int DisplayBlocked(const QAXUnicodeString& iText, const QAXUnicodeString& iTitle);
  // The text of the last DisplayBlocked; "" before.
  const QAXUnicodeString& GetText() const { return _text; }

  const char* IsA() const override { return "QAXDlgNotify"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgNotify() override = default;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXUnicodeString _text;
};
