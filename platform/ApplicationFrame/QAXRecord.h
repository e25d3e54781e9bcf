// The session's record and replay service. It never captures or replays by itself: tests switch
// the states. Software record levels are kept by name for the life of the process.
#pragma once

#include <map>
#include <string>

#include "QAXSysTypes.h"

class QAXRecord {
public:
  // The process-wide service; never null in the platform.
  static QAXRecord* GetMain();

  int IsReplaying() const { return _replaying; }
  int IsCapturing() const { return _capturing; }
  void SetReplaying(int iState) { _replaying = iState ? 1 : 0; }
  void SetCapturing(int iState) { _capturing = iState ? 1 : 0; }

  // S_OK with the level kept under iName; E_FAIL, oLevel untouched, when none was set.
  HRESULT GetSoftwareRecordLevel(const char* iName, int& oLevel) const;
  // Keeps iLevel under iName; E_INVALIDARG for a null or empty name.
  HRESULT SetSoftwareRecordLevel(const char* iName, int iLevel);

  // Back to no capture, no replay and no levels (tests).
  void ResetForTests();

private:
  int _replaying = 0;
  int _capturing = 0;
  std::map<std::string, int> _levels;
};

// The main service's replaying state.
int QAXScriptIsReplaying();
