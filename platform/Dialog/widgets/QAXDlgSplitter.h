// A splitter: its panes are its first and second child frames.
#pragma once

#include "QAXDialog.h"

class QAXDlgSplitter : public QAXDialog {
public:
  QAXDlgSplitter(QAXDialog* iFather, const QAXString& iName, long iStyle);
  // The first child frame; null when none.
  QAXDialog* GetFirstPane() const;
  // The second child frame; null when none.
  QAXDialog* GetSecondPane() const;

  const char* IsA() const override { return "QAXDlgSplitter"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgSplitter() override;
};
