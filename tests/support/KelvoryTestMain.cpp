#include <cstdlib>

#include <gtest/gtest.h>

#include "QAXModelEventLog.h"
#include "QAXRedrawEventLog.h"

int main(int argc, char** argv) {
  // The library and the resources of this build, unless the caller chose others.
  setenv("QAXLibraryPath", KELVORY_BUILD_LIB_DIR, 0);
  setenv("QAXResourcePath", KELVORY_TEST_RESOURCE_DIR, 0);
  // Tests read what the events of their session did; the host and the benches keep no log.
  QAXModelEventLog::SetRecording(true);
  QAXRedrawEventLog::SetRecording(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
