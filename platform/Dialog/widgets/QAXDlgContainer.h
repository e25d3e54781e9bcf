// A container: holds its children in an area whose rectangle the program sets.
#pragma once

#include "QAXDialog.h"

class QAXDlgContainer : public QAXDialog {
public:
  QAXDlgContainer(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXDlgContainer"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgContainer() override;
};
