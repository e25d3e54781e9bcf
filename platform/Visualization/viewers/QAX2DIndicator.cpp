/*
 * Ties an indicator to its viewpoint and to the live viewers that have it as their current one.
 * The constructor registers it with the viewpoint, and the destructor undoes both links and
 * releases the context notification, which is made on first request.
 */
#include "QAX2DIndicator.h"

#include <cstring>

#include "QAXContext.h"
#include "QAXViewer.h"
#include "QAXViewpoint.h"

void QAXManipulator::Destroy() {
  RequestDelayedDestruction();
}

int QAXManipulator::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXManipulator") == 0)
    return 1;
  return QAXCommand::IsAKindOf(iName);
}

int QAXContext::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXContext") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

QAX2DIndicator::QAX2DIndicator(QAXCommand* iFather, const char* iName, QAXViewpoint* iViewpoint,
                               int iStyle1, int iStyle2)
    : QAXManipulator(iFather, iName ? iName : ""),
      _viewpoint(iViewpoint), _styles{iStyle1, iStyle2} {
  if (_viewpoint)
    _viewpoint->AddIndicator(this);
}

QAX2DIndicator::~QAX2DIndicator() {
  LeaveViewer();
  // Null when the viewpoint went first: its destructor calls ForgetViewpoint on the indicators it
  // still lists.
  if (_viewpoint)
    _viewpoint->RemoveIndicator(this);
  if (_kind)
    _kind->Release();
}

void QAX2DIndicator::LeaveViewer() {
  // Asked of the viewers alive: the viewpoint may have gone before the indicator.
  QAXViewer::ForgetIndicator(this);
}

QAXNotification* QAX2DIndicator::GetContextNotification() {
  if (!_kind)
    _kind = new QAXContext();
  return _kind;
}

void QAX2DIndicator::Destroy() {
  // Done before the delayed destruction is requested, so that no viewer points at the indicator
  // while it waits.
  LeaveViewer();
  QAXManipulator::Destroy();
}

int QAX2DIndicator::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAX2DIndicator") == 0)
    return 1;
  return QAXManipulator::IsAKindOf(iName);
}
