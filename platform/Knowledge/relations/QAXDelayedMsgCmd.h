// The command that shows the messages of knowledge updates once they are done. Nothing is shown
// in the platform: the mode is recorded for tests.
#pragma once

class QAXDelayedMsgCmd {
public:
  void SetNoMultiMsgPanelMode(int iMode) { _noMultiMsgPanelMode = iMode; }
  int GetNoMultiMsgPanelMode() const { return _noMultiMsgPanelMode; }

private:
  int _noMultiMsgPanelMode = 0;
};
