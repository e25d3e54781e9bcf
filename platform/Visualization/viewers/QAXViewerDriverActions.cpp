// The driver's actions on viewers: they live with the viewers, the driver only declares them.
#include "QAX2DIndicator.h"
#include "QAX2DRep.h"
#include "QAXContext.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDelivery.h"
#include "QAXDlgDriver.h"
#include "QAXPathElement.h"
#include "QAXViewer.h"
#include "QAXViewpoint.h"
#include "QAXVisManager.h"

namespace {

QAXViewer* ReachableViewer(const char* iPath) {
  // The cast turns both an unknown path and a path to another kind of widget into null.
  auto* viewer = dynamic_cast<QAXViewer*>(QAXDlgDriver::Find(iPath));
  return viewer && viewer->IsReachable() ? viewer : nullptr;
}

} // namespace

HRESULT QAXDlgDriver::ContextClick(const char* iViewerPath, QAXBaseUnknown* iPicked) {
  QAXViewer* viewer = ReachableViewer(iViewerPath);
  if (!viewer || !viewer->GetIndicator())
    return E_FAIL;
  QAXVisManager* manager = QAXVisManager::GetVisManager();
  QAXViewpoint* viewpoint = viewer->GetMain2DViewpoint();
  QAXRep* rep = dynamic_cast<QAXRep*>(iPicked);
  // A pick that is not itself a representation is taken as a model object and searched for on the
  // viewpoint. A null pick skips the search and leaves the path null, which is still a valid
  // click.
  if (iPicked && !rep)
    rep = manager->FindRepOfObject(viewpoint, iPicked);
  QAXPathElement* path = rep ? manager->BuildPickedPath(viewpoint, rep) : nullptr;
  if (iPicked && !path)
    return E_FAIL; // nothing of that is shown
  HRESULT hr = QAXDlgDelivery::RunUserAction([&] {
    QAXDlgContextualMenu* menu = viewer->GetContextualMenu();
    auto* context = new QAXContext();
    context->SetObject(path);
    context->SetContextualMenu(menu);
    QAX2DIndicator* indicator = viewer->GetIndicator();
    // The context carries the menu to the indicator's receivers before Show, so what they change
    // in it is in place when it is shown.
    indicator->SendNotification(indicator, context);
    context->Release();
    menu->Show();
  });
  // The reference from BuildPickedPath is kept until the action has run.
  if (path)
    path->Release();
  return hr;
}

HRESULT QAXDlgDriver::ResizeViewer(const char* iPath, int iWidth, int iHeight) {
  QAXViewer* viewer = ReachableViewer(iPath);
  if (!viewer || iWidth <= 0 || iHeight <= 0)
    return E_FAIL;
  return QAXDlgDelivery::RunUserAction(
      [&] { viewer->SetGraphicSize((float)iWidth, (float)iHeight); });
}

HRESULT QAXDlgDriver::SaveViewerImage(const char* iPath, const char* iFile) {
  // Unlike the two actions above, saving accepts a viewer that is not reachable, and it runs
  // outside RunUserAction.
  auto* viewer = dynamic_cast<QAXViewer*>(Find(iPath));
  return viewer ? viewer->SaveImage(iFile) : E_FAIL;
}
