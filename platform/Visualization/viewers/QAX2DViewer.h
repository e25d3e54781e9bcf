// A viewer of the plane, which can show a chosen model window.
#pragma once

#include "QAXViewer.h"

class QAX2DViewer : public QAXViewer {
public:
  using QAXViewer::QAXViewer;

  // Shows x from iX0 to iX1 and y from iY0 to iY1.
  void ReframeOn(float iX0, float iX1, float iY0, float iY1) { SetModelWindow(iX0, iX1, iY0, iY1); }

  const char* IsA() const override { return "QAX2DViewer"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAX2DViewer() override = default;
};
