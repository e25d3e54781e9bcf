// A page of a tab container (QAXDlgTabContainer); the container shows one page at a time.
#pragma once

#include "QAXDialog.h"

class QAXDlgTabPage : public QAXDialog {
  QAXDeclareClass;

public:
  QAXDlgTabPage(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXDlgTabPage"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgTabPage() override;
};
