// The platform's QAXIRedrawEvent of features and containers (late types "QAXFeature" and
// "QAXContainer"): each request is handed to the navigation trees (and recorded while recording
// is on) through QAXRedrawEventLog.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXRedrawEventExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT BeginRedraw();
  HRESULT EndRedraw();
  HRESULT RedrawAll();
  HRESULT RedrawChildren();
  HRESULT RedrawNode();
  HRESULT Redraw();
  HRESULT RedrawFather();
  HRESULT RedrawLabel();
  HRESULT RedrawHierarchy();

protected:
  ~QAXRedrawEventExt() override;

private:
  HRESULT Request(int iSlot);
};
