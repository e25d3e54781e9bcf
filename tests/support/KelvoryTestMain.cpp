#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The library and the resources of this build, unless the caller chose others.
  setenv("QAXLibraryPath", KELVORY_BUILD_LIB_DIR, 0);
  setenv("QAXResourcePath", KELVORY_TEST_RESOURCE_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
