// A manipulator on a viewer's viewpoint that receives the viewer's context clicks and sends its
// context notification (QAXContext) to whoever subscribed to it.
#pragma once

#include "QAXManipulator.h"

class QAXViewpoint;
class QAXNotification;

class QAX2DIndicator : public QAXManipulator {
public:
  QAX2DIndicator(QAXCommand* iFather, const char* iName, QAXViewpoint* iViewpoint, int iStyle1,
                 int iStyle2);

  // The kind object to subscribe to; it belongs to the indicator.
  QAXNotification* GetContextNotification();
  QAXViewpoint* GetViewpoint() const { return _viewpoint; }

  // Leaves the viewer it is the indicator of, then goes as every manipulator.
  void Destroy() override;
  // Its viewer is going.
  void ForgetViewpoint() { _viewpoint = nullptr; }

  const char* IsA() const override { return "QAX2DIndicator"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAX2DIndicator() override;

private:
  void LeaveViewer();

  QAXViewpoint* _viewpoint;
  int _styles[2];
  QAXNotification* _kind = nullptr;
};
