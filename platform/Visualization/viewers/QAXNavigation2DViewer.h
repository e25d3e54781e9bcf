// The 2D viewer of the catalog frames; the option (8 and 168 are used) is kept.
#pragma once

#include "QAX2DViewer.h"

class QAXNavigation2DViewer : public QAX2DViewer {
public:
  QAXNavigation2DViewer(QAXDialog* iFather, const char* iName, long iStyle, int iWidth, int iHeight,
                        int iOption);

  int GetOption() const { return _option; }

  const char* IsA() const override { return "QAXNavigation2DViewer"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXNavigation2DViewer() override = default;

private:
  int _option;
};
