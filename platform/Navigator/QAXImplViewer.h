// The viewer implementation of a navigation tree's container: the graph (the tree) it holds,
// whose associated viewer is the widget that shows it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXGraph;

extern const IID IID_QAXImplViewer;

class QAXImplViewer : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Without ownership; null once the container was cleaned for good.
  virtual QAXGraph* GetGraph() = 0;

protected:
  ~QAXImplViewer() override;
};

typedef QAX_var<QAXImplViewer> QAXImplViewer_var;
