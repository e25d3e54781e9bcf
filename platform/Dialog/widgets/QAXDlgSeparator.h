// A separator line between widgets; it may carry a title.
#pragma once

#include "QAXDialog.h"

class QAXDlgSeparator : public QAXDialog {
public:
  QAXDlgSeparator(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXDlgSeparator"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgSeparator() override;
};
