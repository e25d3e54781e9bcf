// The record state is computed once per process, so each case runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EditorServicesFixture.h"
#include "QAXRecord.h"

namespace {

using namespace kelvory::test;

struct RecordCase {
  const char* what;
  int capturing;
  int replaying;
  const char* levelText; // "CATALOG_REC_LEVEL"; null: unset
  int storedBefore;      // "CATALOGRecordLevel" kept by the service first; -1: none
  int recording;
  int level;
  int storedAfter; // -1: none
};

// Exit code: recording * 100 + level, or 99 when the stored level is not the expected one.
[[noreturn]] void RunInChild(const RecordCase& iCase) {
  QAXRecord* record = QAXRecord::GetMain();
  record->ResetForTests();
  record->SetCapturing(iCase.capturing);
  record->SetReplaying(iCase.replaying);
  if (iCase.storedBefore >= 0)
    record->SetSoftwareRecordLevel("CATALOGRecordLevel", iCase.storedBefore);
  if (iCase.levelText)
    setenv("CATALOG_REC_LEVEL", iCase.levelText, 1);
  else
    unsetenv("CATALOG_REC_LEVEL");
  unsigned char recording = 7;
  int level = -5;
  GetRecordLevelFn()(recording, level);
  // A later change of the service is not seen.
  record->SetCapturing(!iCase.capturing);
  unsigned char again = 7;
  int againLevel = -5;
  GetRecordLevelFn()(again, againLevel);
  int stored = -1;
  record->GetSoftwareRecordLevel("CATALOGRecordLevel", stored);
  if (again != recording || againLevel != level || stored != iCase.storedAfter)
    std::_Exit(99);
  const bool up = IsRecordUpLevelFn()(level) == recording && IsRecordUpLevelFn()(level + 1) == 0;
  std::_Exit(up ? recording * 100 + level : 98);
}

class RecordLevelTest : public EditorServicesTest {};

TEST_F(RecordLevelTest, TheStateFollowsTheServiceAndTheEnvironment) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const RecordCase cases[] = {
      {"capturing", 1, 0, nullptr, -1, 1, 18, 18},
      {"replaying that capture", 0, 1, nullptr, 18, 1, 18, 18},
      {"replaying without a level", 0, 1, nullptr, -1, 1, 0, -1},
      {"capturing at 20", 1, 0, "20", -1, 1, 20, 20},
      {"replaying at 20", 0, 1, "20", 18, 1, 20, 18},
      {"neither", 0, 0, "20", 18, 0, 0, 18},
  };
  for (const RecordCase& c : cases)
    EXPECT_EXIT(RunInChild(c), ::testing::ExitedWithCode(c.recording * 100 + c.level), "")
        << c.what;
}

} // namespace
