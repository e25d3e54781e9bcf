// A frame: a dialog that only holds and lays out its children (styles 0x80000, 0x80001 ...).
#pragma once

#include "QAXDialog.h"

class QAXDlgFrame : public QAXDialog {
  QAXDeclareClass;

public:
  QAXDlgFrame(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXDlgFrame"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgFrame() override;
};
