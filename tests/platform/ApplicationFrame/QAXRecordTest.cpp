// The record service keeps its states and its software levels by name.
#include <gtest/gtest.h>

#include "QAXRecord.h"

namespace {

// The fixture resets the one shared record before and after each test, so states and levels set in
// one are not seen in another. Capturing and replaying are separate flags, and levels are kept by
// name.
class QAXRecordTest : public ::testing::Test {
protected:
  void SetUp() override { QAXRecord::GetMain()->ResetForTests(); }
  void TearDown() override { QAXRecord::GetMain()->ResetForTests(); }
};

TEST_F(QAXRecordTest, StatesAreOffUntilSetAndIndependent) {
  QAXRecord* record = QAXRecord::GetMain();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->IsReplaying(), 0);
  EXPECT_EQ(record->IsCapturing(), 0);
  // A value other than zero is kept as a plain yes: 5 reads back as 1.
  record->SetCapturing(5);
  record->SetReplaying(1);
  EXPECT_EQ(record->IsCapturing(), 1);
  EXPECT_EQ(QAXScriptIsReplaying(), 1);
  record->SetReplaying(0);
  EXPECT_EQ(record->IsCapturing(), 1);
  EXPECT_EQ(QAXScriptIsReplaying(), 0);
}

TEST_F(QAXRecordTest, ALevelNeverSetLeavesTheOutputUntouched) {
  QAXRecord* record = QAXRecord::GetMain();
  int level = 42;
  EXPECT_EQ(record->GetSoftwareRecordLevel("CATALOGRecordLevel", level), E_FAIL);
  // 42 was put in beforehand to show that a failed read leaves the caller's value alone.
  EXPECT_EQ(level, 42);
  // An empty name is refused.
  EXPECT_EQ(record->SetSoftwareRecordLevel("", 3), E_INVALIDARG);
  EXPECT_EQ(record->SetSoftwareRecordLevel("CATALOGRecordLevel", 18), S_OK);
  EXPECT_EQ(record->SetSoftwareRecordLevel("Other", 2), S_OK);
  EXPECT_EQ(record->GetSoftwareRecordLevel("CATALOGRecordLevel", level), S_OK);
  // Setting "Other" to 2 did not touch this level.
  EXPECT_EQ(level, 18);
}

} // namespace
