// Redraw requests of a model object: the navigation trees showing the object rebuild its nodes.
// Redraw (the usual request) and RedrawHierarchy rebuild every node of the object, the second
// also its whole subtree. Every call answers S_OK and goes through QAXRedrawEventLog with its slot
// number (1 BeginRedraw ... 9 RedrawHierarchy), which keeps it while recording is on.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIRedrawEvent;

class QAXIRedrawEvent : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT BeginRedraw() = 0;
  virtual HRESULT EndRedraw() = 0;
  virtual HRESULT RedrawAll() = 0;
  virtual HRESULT RedrawChildren() = 0;
  virtual HRESULT RedrawNode() = 0;
  virtual HRESULT Redraw() = 0;
  virtual HRESULT RedrawFather() = 0;
  virtual HRESULT RedrawLabel() = 0;
  virtual HRESULT RedrawHierarchy() = 0;

protected:
  ~QAXIRedrawEvent() override;
};

typedef QAX_var<QAXIRedrawEvent> QAXIRedrawEvent_var;
