/*
 * Stands in for a modal message box: DisplayBlocked waits for nobody, but copies what would be
 * shown into a log entry, takes the next scripted answer and returns it. The text is also kept in
 * the box for its snapshot line.
 */
#include "QAXDlgNotify.h"

#include <cstring>

#include "QAXDlgSnapshot.h"
#include "QAXMessageBoxLog.h"

QAXDlgNotify::QAXDlgNotify(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

int QAXDlgNotify::DisplayBlocked(const QAXUnicodeString& iText, const QAXUnicodeString& iTitle) {
  _text = iText;
  SetTitle(iTitle);
  QAXMessageBoxLog::Entry entry;
  entry.name = GetName();
  entry.style = GetStyle();
  entry.title = iTitle;
  entry.text = iText;
  entry.father = GetFather();
  entry.fatherName = entry.father ? entry.father->GetName() : QAXString();
  // Taking the answer removes it from the script, so it is taken once per box and kept in the
  // entry for both the log and the caller.
  entry.answer = QAXMessageBoxLog::TakeAnswer();
  QAXMessageBoxLog::Record(entry);
  return entry.answer;
}

void QAXDlgNotify::DescribeContents(std::string& ioLine) const {
  ioLine += " text=" + QAXDlgSnapshot::Quote(_text.ToUTF8());
}

int QAXDlgNotify::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgNotify") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
