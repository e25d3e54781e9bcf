// A window layout: the frame's current one carries the callback manager on which the frame's
// events are published (EDITOR_ACTIVATED, EDITOR_CLOSE_ENDED).
#pragma once

#include "QAXEventPublisher.h"

class QAXFrmLayout {
public:
  QAXFrmLayout() = default;
  QAXFrmLayout(const QAXFrmLayout&) = delete;
  QAXFrmLayout& operator=(const QAXFrmLayout&) = delete;

  // The frame's layout, without ownership; null without a frame.
  static QAXFrmLayout* GetCurrentLayout();
  // Lives as long as the layout; destroying it removes every subscription made to it.
  QAXEventPublisher* GetCallbackManager() { return &_callbacks; }

private:
  QAXEventPublisher _callbacks;
};
