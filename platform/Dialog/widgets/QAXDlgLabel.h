// A label: a title (set, or from the message catalogs) and nothing else.
#pragma once

#include "QAXDialog.h"

class QAXDlgLabel : public QAXDialog {
public:
  QAXDlgLabel(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXDlgLabel"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgLabel() override;
};
