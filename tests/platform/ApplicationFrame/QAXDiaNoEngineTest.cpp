// The editor's transaction lock: counted locks, an unlock below zero is a soft check.
#include <gtest/gtest.h>

#include "QAXDiaNoEngine.h"
#include "QAXSysAssert.h"

// Locks nest by count, the last mode given is kept, and an unlock at zero leaves the count at zero
// but logs a check.
TEST(QAXDiaNoEngineTest, LocksAreCountedAndAnExtraUnlockIsASoftCheck) {
  QAXSysCheckLog::Clear();
  QAXDiaNoEngine engine;
  EXPECT_EQ(engine.IsLocked(), 0);
  engine.LockTransactions(0);
  engine.LockTransactions(1);
  EXPECT_EQ(engine.GetLockCount(), 2);
  EXPECT_EQ(engine.GetLastLockMode(), 1);
  engine.UnlockTransactions();
  // Two locks less one unlock: still locked.
  EXPECT_EQ(engine.IsLocked(), 1);
  engine.UnlockTransactions();
  EXPECT_EQ(engine.IsLocked(), 0);
  EXPECT_TRUE(QAXSysCheckLog::Entries().empty());
  // The log was empty until this third unlock, so the entry found below comes from it.
  engine.UnlockTransactions();
  EXPECT_EQ(engine.GetLockCount(), 0);
  EXPECT_FALSE(QAXSysCheckLog::Entries().empty());
  QAXSysCheckLog::Clear();
}
