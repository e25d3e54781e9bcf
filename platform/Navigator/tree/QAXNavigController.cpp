/*
 * Raises a depth below 1 to 1 and tells the graph only when the stored value changes.
 */
#include "QAXNavigController.h"

#include "QAXGraph.h"

void QAXNavigController::SetDepth(int iDepth) {
  const int depth = iDepth < 1 ? 1 : iDepth;
  if (depth == _depth)
    return;
  _depth = depth;
  if (_graph)
    _graph->DepthChanged();
}
