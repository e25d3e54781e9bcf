// The driver's actions on navigation trees: they live with the trees, the driver only declares
// them.
#include "QAXDlgDelivery.h"
#include "QAXDlgDriver.h"
#include "QAXGraph.h"
#include "QAXNavigInstance.h"
#include "QAXNavigViewer.h"

namespace {

enum class Refuse { Never, CycleLeaf, NoContextHook };

// Finds the first tree viewer at or below the dialog at iTreePath, then the node at iLabelPath,
// and runs iAction on it as a user action. A missing viewer, graph or node, an unreachable viewer
// or a null label path gives E_FAIL.
HRESULT OnNode(const char* iTreePath, const char* iLabelPath,
               HRESULT (QAXGraph::*iAction)(QAXNavigInstance*), Refuse iRefuse = Refuse::Never) {
  QAXNavigViewer* viewer = QAXNavigViewer::FindIn(QAXDlgDriver::Find(iTreePath));
  QAXGraph* graph = viewer ? viewer->GetGraph() : nullptr;
  if (!graph || !viewer->IsReachable() || !iLabelPath)
    return E_FAIL;
  QAXNavigInstance* node = graph->Find(iLabelPath);
  // Refusals are tested before delivery, so a refused action never reaches RunUserAction.
  if (!node || (iRefuse == Refuse::CycleLeaf && node->IsCycleLeaf()) ||
      (iRefuse == Refuse::NoContextHook && !graph->HasContextHook()))
    return E_FAIL;
  HRESULT result = S_OK;
  // The lambda writes to locals by reference, so it has to run before RunUserAction returns.
  const HRESULT delivered =
      QAXDlgDelivery::RunUserAction([&] { result = (graph->*iAction)(node); });
  // A failed delivery hides the action's own result, which may still be the initial S_OK.
  return FAILED(delivered) ? delivered : result;
}

} // namespace

HRESULT QAXDlgDriver::ExpandNode(const char* iTreePath, const char* iLabelPath) {
  return OnNode(iTreePath, iLabelPath, &QAXGraph::Expand, Refuse::CycleLeaf);
}

HRESULT QAXDlgDriver::CollapseNode(const char* iTreePath, const char* iLabelPath) {
  return OnNode(iTreePath, iLabelPath, &QAXGraph::Collapse);
}

HRESULT QAXDlgDriver::SelectNode(const char* iTreePath, const char* iLabelPath) {
  return OnNode(iTreePath, iLabelPath, &QAXGraph::Select);
}

HRESULT QAXDlgDriver::ActivateNode(const char* iTreePath, const char* iLabelPath) {
  return OnNode(iTreePath, iLabelPath, &QAXGraph::Activate);
}

HRESULT QAXDlgDriver::RightClickNode(const char* iTreePath, const char* iLabelPath) {
  return OnNode(iTreePath, iLabelPath, &QAXGraph::RightClick, Refuse::NoContextHook);
}
