// The transaction lock of an editor: while it is locked, user commands are kept out. Locks are
// counted; each LockTransactions needs its UnlockTransactions. Unlocking an unlocked engine is a
// soft check and changes nothing.
#pragma once

class QAXDiaNoEngine {
public:
  QAXDiaNoEngine() = default;
  QAXDiaNoEngine(const QAXDiaNoEngine&) = delete;
  QAXDiaNoEngine& operator=(const QAXDiaNoEngine&) = delete;

  // iMode is recorded only (the last one given).
  void LockTransactions(int iMode);
  void UnlockTransactions();
  int IsLocked() const { return _locks > 0 ? 1 : 0; }
  int GetLockCount() const { return _locks; }
  int GetLastLockMode() const { return _lastMode; }

private:
  int _locks = 0;
  int _lastMode = 0;
};
