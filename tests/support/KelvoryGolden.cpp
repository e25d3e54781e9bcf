/*
 * Finds the golden file by name, then rewrites it or compares it byte for byte; failures are
 * non-fatal, so the calling test goes on.
 */
#include "KelvoryGolden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "KelvoryTestSupport.h"

namespace kelvory::test {

void ExpectGolden(const std::string& iText, const std::string& iGoldenFile) {
  const std::filesystem::path path =
      std::filesystem::path(KELVORY_TEST_DATA_DIR) / "golden" / iGoldenFile;
  // Presence alone counts: even a value of 0 rewrites the file and skips the comparison.
  if (std::getenv("KELVORY_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path.string(), iText);
    return;
  }
  if (!std::filesystem::exists(path)) {
    ADD_FAILURE() << "no golden file " << path << "; the text is:\n" << iText;
    return;
  }
  EXPECT_EQ(iText, ReadFile(path.string())) << "golden file " << path;
}

} // namespace kelvory::test
