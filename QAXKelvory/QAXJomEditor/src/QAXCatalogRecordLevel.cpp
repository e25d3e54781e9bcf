// The record state of the session, computed once for the process.
#include <cstdlib>

#include "QAXCatalogInternalServices.h"
#include "QAXEnvironment.h"
#include "QAXRecord.h"

namespace {

constexpr const char* kRecordLevelName = "CATALOGRecordLevel";

struct RecordState {
  unsigned char recording = 0;
  int level = 0;
};

const char* LevelText() {
  // The function-local static keeps the first read, so a change to the variable later in the
  // process is not seen.
  static const char* const text = QAXGetEnv("CATALOG_REC_LEVEL");
  return text;
}

// A level in the environment wins over the others, even during a replay; without one a capture
// takes 18 and a replay asks the record.
RecordState ComputeRecordState() {
  RecordState state;
  QAXRecord* record = QAXRecord::GetMain();
  if (!record)
    return state;
  const bool capturing = record->IsCapturing() != 0;
  if (!capturing && !record->IsReplaying())
    return state;
  state.recording = 1;
  // std::atoi gives 0 for text that does not start with a number.
  if (const char* text = LevelText())
    state.level = std::atoi(text);
  else if (capturing)
    state.level = 18;
  else
    record->GetSoftwareRecordLevel(kRecordLevelName, state.level);
  // The replay of this capture reads the level back.
  if (capturing)
    record->SetSoftwareRecordLevel(kRecordLevelName, state.level);
  return state;
}

} // namespace

void GetRecordLevel(unsigned char& oRecording, int& oLevel) {
  static const RecordState state = ComputeRecordState();
  oRecording = state.recording;
  oLevel = state.level;
}

unsigned char IsRecordUpLevel(int iLevel) {
  unsigned char recording = 0;
  int level = 0;
  GetRecordLevel(recording, level);
  // With a recorded level of 18, asking for 18 answers 1 and asking for 19 answers 0. Outside a
  // capture or replay the answer is 0 even for iLevel 0, because recording is tested first.
  return recording == 1 && level >= iLevel ? 1 : 0;
}
