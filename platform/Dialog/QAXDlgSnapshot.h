// The text snapshot of a dialog tree: one line per dialog, depth-first in creation order, two
// spaces of indent per level (QAXDialog::DescribeLine gives each line). Texts are quoted with
// \" and \\ escapes (a line end as \n) so the output is stable for golden files.
#pragma once

#include <string>

class QAXDialog;

class QAXDlgSnapshot {
public:
  // The tree under iDialog, itself included, each line ended by "\n"; "" for null.
  static std::string Of(const QAXDialog* iDialog);
  // iText in double quotes, with " and \ escaped.
  static std::string Quote(const std::string& iText);
};
