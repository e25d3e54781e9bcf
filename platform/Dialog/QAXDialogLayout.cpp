// The layout a dialog records: what the program asked, shown by the snapshot.
#include <algorithm>
#include <string>

#include "QAXDialog.h"
#include "QAXDlgSnapshot.h"

namespace {

// Keeps ioSet ascending and free of duplicates, which lower_bound relies on. With [1,4], adding 3
// finds the position of 4 and inserts before it, giving [1,3,4]; adding 4 again or removing an
// absent 2 changes nothing.
void SetMember(std::vector<int>& ioSet, int iValue, int iIn) {
  auto at = std::lower_bound(ioSet.begin(), ioSet.end(), iValue);
  const bool present = at != ioSet.end() && *at == iValue;
  if (iIn && !present)
    ioSet.insert(at, iValue);
  else if (!iIn && present)
    ioSet.erase(at);
}

std::string Numbers(const std::vector<int>& iValues) {
  std::string text = "[";
  for (size_t i = 0; i < iValues.size(); ++i)
    text += (i ? "," : "") + std::to_string(iValues[i]);
  return text + "]";
}

} // namespace

// The name is copied at the call, so a later renaming of the child does not show. Calls
// accumulate, and the same child given twice is listed twice.
void QAXDialog::Attach4Sides(QAXDialog* iChild) {
  if (iChild)
    _attached4Sides.push_back(iChild->GetName());
}

// Appends without replacing an earlier attachment of the same child. Any nonzero iVertical is
// stored as 1.
void QAXDialog::SetAttachment(QAXDialog* iChild, int iKind, int iTabulation, int iVertical) {
  if (iChild)
    _attachments.push_back({iChild->GetName(), iKind, iTabulation, iVertical ? 1 : 0});
}

// A dialog has one set of constraints: a second call replaces the first.
void QAXDialog::SetGridConstraints(int iRow, int iColumn, int iHSpan, int iVSpan, int iFlags) {
  _grid = Grid{iRow, iColumn, iHSpan, iVSpan, iFlags};
}

void QAXDialog::SetGridRowResizable(int iRow, int iResizable) {
  SetMember(_resizableRows, iRow, iResizable);
}

void QAXDialog::SetGridColumnResizable(int iColumn, int iResizable) {
  SetMember(_resizableColumns, iColumn, iResizable);
}

void QAXDialog::SetRectangle(int iX, int iY, int iWidth, int iHeight) {
  _rectangle = Rectangle{iX, iY, iWidth, iHeight};
}

// Each part is written only when something was recorded for it, in this fixed order, so a dialog
// without layout adds nothing to its line.
void QAXDialog::DescribeLayout(std::string& ioLine) const {
  if (!_attached4Sides.empty()) {
    ioLine += " attach4=[";
    for (size_t i = 0; i < _attached4Sides.size(); ++i)
      ioLine += (i ? "," : "") + QAXDlgSnapshot::Quote(_attached4Sides[i].CastToCharPtr());
    ioLine += "]";
  }
  if (!_attachments.empty()) {
    ioLine += " attach=[";
    for (size_t i = 0; i < _attachments.size(); ++i) {
      const Attachment& a = _attachments[i];
      ioLine += (i ? "," : "") + std::string(a.vertical ? "v" : "h") +
                std::to_string(a.tabulation) + ":" + std::to_string(a.kind) + ":" +
                QAXDlgSnapshot::Quote(a.child.CastToCharPtr());
    }
    ioLine += "]";
  }
  if (_grid)
    ioLine += " grid=(" + std::to_string(_grid->row) + "," + std::to_string(_grid->column) + "," +
              std::to_string(_grid->hSpan) + "," + std::to_string(_grid->vSpan) + "," +
              std::to_string(_grid->flags) + ")";
  if (!_resizableRows.empty())
    ioLine += " resizableRows=" + Numbers(_resizableRows);
  if (!_resizableColumns.empty())
    ioLine += " resizableColumns=" + Numbers(_resizableColumns);
  if (_rectangle)
    ioLine += " rect=(" + std::to_string(_rectangle->x) + "," + std::to_string(_rectangle->y) +
              "," + std::to_string(_rectangle->width) + "," + std::to_string(_rectangle->height) +
              ")";
}
