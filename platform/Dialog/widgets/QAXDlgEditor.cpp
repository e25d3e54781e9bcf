/*
 * Adds to a plain dialog the two notifications of an edited text and a description that includes
 * the text itself.
 */
#include "QAXDlgEditor.h"

#include <cstring>

#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"

QAXDlgEditor::QAXDlgEditor(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgEditor::~QAXDlgEditor() = default;

QAXNotification* QAXDlgEditor::GetEditModifyNotification() {
  return NotificationOfKind(QAXDlgNotification::EditModify);
}
QAXNotification* QAXDlgEditor::GetSelectionChangeNotification() {
  return NotificationOfKind(QAXDlgNotification::SelectionChange);
}

void QAXDlgEditor::DescribeContents(std::string& ioLine) const {
  // The text is turned into UTF-8 and quoted, and the field is written even when the text is
  // empty.
  ioLine += " text=" + QAXDlgSnapshot::Quote(_text.ToUTF8());
}

int QAXDlgEditor::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgEditor") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
