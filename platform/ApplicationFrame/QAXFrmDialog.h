// A dialog window of the application frame (style 0x1001c00, made under the main window): a
// dialog box with OK, Cancel and window close, made hidden; its maker shows it and it goes by its
// own delayed destruction.
#pragma once

#include "QAXDlgDialog.h"

class QAXFrmDialog : public QAXDlgDialog {
public:
  QAXFrmDialog(QAXDialog* iFather, const QAXString& iName, long iStyle);

  const char* IsA() const override { return "QAXFrmDialog"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXFrmDialog() override;
};
