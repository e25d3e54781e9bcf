// A separator between the entries of a contextual menu.
#pragma once

#include "QAXDialog.h"

class QAXDlgSeparatorItem : public QAXDialog {
public:
  QAXDlgSeparatorItem(QAXDialog* iMenu, const QAXString& iIdentifier);

  // separator "<identifier>"
  std::string DescribeLine() const override;
  const char* IsA() const override { return "QAXDlgSeparatorItem"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgSeparatorItem() override;
};
