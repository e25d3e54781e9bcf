// A combo box: a field and a list of lines (counted from 0). Style 0x140000 makes the field
// editable: the driver types into it (TypeText) and validates it (Validate: the modify
// notification). Style 0x40000 offers the lines only. The driver picks a line (SelectComboLine):
// the line is selected, the field shows it, then the select notification. Program changes send
// nothing, except SetSelectedLine with its notify flag (delivered after the current callback).
#pragma once

#include <vector>

#include "QAXDialog.h"

enum QAXDlgComboStyle : long { QAXDlgComboList = 0x40000, QAXDlgComboEditable = 0x140000 };
// SetLine's code that inserts before the position instead of replacing the line there.
enum QAXDlgComboLineCode { QAXDlgComboInsert = 64 };

class QAXDlgCombo : public QAXDialog {
public:
  QAXDlgCombo(QAXDialog* iFather, const QAXString& iName, long iStyle);

  int IsEditable() const;
  void SetVisibleTextWidth(int iChars) { _width = iChars; }
  int GetVisibleTextWidth() const { return _width; }

  void SetText(const QAXUnicodeString& iText) { _text = iText; }
  QAXUnicodeString GetText() const { return _text; }
  void ClearText() { _text = QAXUnicodeString(); }

  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // "" out of range.
  QAXUnicodeString GetLine(int iIndex) const;
  // Code 64 inserts before iPosition (at the end when beyond it); any other code replaces the
  // line at iPosition (appends when beyond the last line).
  void SetLine(const QAXUnicodeString& iText, int iPosition, int iCode);
  void AppendLine(const QAXUnicodeString& iText);
  // Removes every line; no line is selected any more.
  void ClearLines();

  // A line out of range selects nothing and sends nothing; the field shows the line selected.
  void SetSelectedLine(int iIndex, int iNotify = 0);
  // The selected line; -1 when none.
  int GetSelectedLine() const { return _selected; }
  // The selected line's text; "" when none.
  QAXUnicodeString GetSelectedText() const { return GetLine(_selected); }

  QAXNotification* GetComboModifyNotification();
  QAXNotification* GetComboSelectNotification();

  const char* IsA() const override { return "QAXDlgCombo"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgCombo() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  int _width = 0;
  QAXUnicodeString _text;
  std::vector<QAXUnicodeString> _lines;
  int _selected = -1;
};
