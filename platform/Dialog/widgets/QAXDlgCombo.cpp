/*
 * Keeps the lines, the selected index and the field text of a combo box. The field is separate
 * from the selection: selecting a line copies its text into the field, but SetText leaves the
 * selection alone. The index is either -1 or a valid line, and the methods that change the lines
 * keep it so.
 */
#include "QAXDlgCombo.h"

#include <cstring>

#include "QAXDlgDelivery.h"
#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"

QAXDlgCombo::QAXDlgCombo(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgCombo::~QAXDlgCombo() = default;

int QAXDlgCombo::IsEditable() const {
  // Both bits must be present: the list style 0x40000 shares one with 0x140000, so a plain
  // non-zero test would call it editable.
  return (GetStyle() & QAXDlgComboEditable) == QAXDlgComboEditable ? 1 : 0;
}

QAXUnicodeString QAXDlgCombo::GetLine(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetLineCount())
    return QAXUnicodeString();
  return _lines[iIndex];
}

void QAXDlgCombo::SetLine(const QAXUnicodeString& iText, int iPosition, int iCode) {
  const int at = iPosition < 0 ? 0 : iPosition;
  if (iCode == QAXDlgComboInsert) {
    const int before = at > GetLineCount() ? GetLineCount() : at;
    _lines.insert(_lines.begin() + before, iText);
    if (_selected >= before)
      ++_selected;
    return;
  }
  if (at >= GetLineCount())
    _lines.push_back(iText);
  else
    _lines[at] = iText;
}

void QAXDlgCombo::AppendLine(const QAXUnicodeString& iText) {
  _lines.push_back(iText);
}

void QAXDlgCombo::ClearLines() {
  // The field text is left as it was.
  _lines.clear();
  _selected = -1;
}

void QAXDlgCombo::SetSelectedLine(int iIndex, int iNotify) {
  // A bad index keeps the previous selection and field; it does not clear them.
  if (iIndex < 0 || iIndex >= GetLineCount())
    return;
  _selected = iIndex;
  _text = _lines[iIndex];
  if (iNotify)
    QAXDlgDelivery::Queue(this, GetComboSelectNotification());
}

QAXNotification* QAXDlgCombo::GetComboModifyNotification() {
  return NotificationOfKind(QAXDlgNotification::ComboModify);
}
QAXNotification* QAXDlgCombo::GetComboSelectNotification() {
  return NotificationOfKind(QAXDlgNotification::ComboSelect);
}

void QAXDlgCombo::DescribeContents(std::string& ioLine) const {
  // Two lines with the second selected read: text="b" lines=["a","b"] selected=1.
  ioLine += " text=" + QAXDlgSnapshot::Quote(_text.ToUTF8()) + " lines=[";
  for (size_t i = 0; i < _lines.size(); ++i)
    ioLine += (i ? "," : "") + QAXDlgSnapshot::Quote(_lines[i].ToUTF8());
  ioLine += "] selected=" + std::to_string(_selected);
}

int QAXDlgCombo::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgCombo") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
