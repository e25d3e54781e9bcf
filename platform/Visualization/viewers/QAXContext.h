// The context notification of an indicator: sent when the user right-clicks its viewer. It
// carries the picked path (QAXCommand::SendObject("QAXPathElement", ...)), null on the
// background, and the viewer's contextual menu that the receiver fills.
#pragma once

#include "QAXNotification.h"

class QAXDlgContextualMenu;

class QAXContext : public QAXNotification {
public:
  QAXContext() = default;

  void SetContextualMenu(QAXDlgContextualMenu* iMenu) { _menu = iMenu; }
  // No reference.
  QAXDlgContextualMenu* GetContextualMenu() const { return _menu; }

  const char* IsA() const override { return "QAXContext"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXContext() override = default;

private:
  QAXDlgContextualMenu* _menu = nullptr;
};
