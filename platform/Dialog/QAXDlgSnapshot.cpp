/*
 * Turns a dialog tree into indented text by walking it recursively, each dialog before its
 * children. Quote is the escaping helper that widgets use when they describe their texts.
 */
#include "QAXDlgSnapshot.h"

#include <vector>

#include "QAXDialog.h"

namespace {

void Write(const QAXDialog* iDialog, int iDepth, std::string& ioText) {
  ioText.append(2 * iDepth, ' ');
  ioText += iDialog->DescribeLine();
  ioText += '\n';
  std::vector<std::string> rows;
  iDialog->DescribeRows(rows);
  // Rows belong to the dialog itself, yet sit one level deeper, level with its children: at depth
  // 1 they get 4 spaces.
  for (const std::string& row : rows) {
    ioText.append(2 * (iDepth + 1), ' ');
    ioText += row;
    ioText += '\n';
  }
  for (const QAXDialog* child : iDialog->GetChildren())
    Write(child, iDepth + 1, ioText);
}

} // namespace

std::string QAXDlgSnapshot::Of(const QAXDialog* iDialog) {
  std::string text;
  if (iDialog)
    Write(iDialog, 0, text);
  return text;
}

std::string QAXDlgSnapshot::Quote(const std::string& iText) {
  std::string quoted = "\"";
  for (char c : iText) {
    if (c == '\n') {
      quoted += "\\n"; // one line per dialog, whatever the text
      continue;
    }
    // The backslash is escaped too, so that a"b becomes "a\"b" and stays distinct from a text that
    // already held a backslash.
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}
