// Where the common reporter's error log goes: the directory part of QAXErrorLog, else the
// current directory; a directory that cannot hold it only skips the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EditorServiceDoubles.h"
#include "EditorServicesFixture.h"

namespace {

using namespace kelvory::test;

// Provokes one logged failure of GetSubChapter under different values of QAXErrorLog and looks
// where the log file turns up. The fixture makes a second temporary directory the current one, so
// a log written there is kept apart from one in the fixture's own _dir. Each row then replaces the
// variable before the service runs.
const char* const kNotAResult = "The description does not point to the descriptions of a chapter.";

enum class Variable { Unset, BareName, MissingDirectory };

struct PlacementCase {
  const char* what;
  Variable variable;
  bool inCurrentDirectory; // else nowhere
};

class ErrorLogPlacementTest : public EditorServicesTest,
                              public ::testing::WithParamInterface<PlacementCase> {
protected:
  void SetUp() override {
    EditorServicesTest::SetUp();
    // Kept so that TearDown can leave _cwd again before that member is destroyed; the current
    // directory belongs to the whole process and would otherwise affect later tests.
    _previousDirectory = std::filesystem::current_path();
    // The current directory of the test is a private one.
    std::filesystem::current_path(_cwd.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(_previousDirectory);
    EditorServicesTest::TearDown();
  }

  TempDir _cwd;
  std::filesystem::path _previousDirectory;
};

TEST_P(ErrorLogPlacementTest, TheLogGoesWhereTheVariableSays) {
  const PlacementCase& row = GetParam();
  switch (row.variable) {
  case Variable::Unset:
    unsetenv("QAXErrorLog");
    break;
  case Variable::BareName:
    // No directory part, so the log belongs in the current directory, and under its fixed name,
    // not as errors.txt.
    setenv("QAXErrorLog", "errors.txt", 1);
    break;
  case Variable::MissingDirectory:
    setenv("QAXErrorLog", _dir.File("missing/errors.txt").c_str(), 1);
    break;
  }
  PointingDescription::Pointing pointing;
  // A chapter is not a query result, which makes the service fail with the message in kNotAResult.
  pointing.pointed = new ChapterDouble("not a result");
  QAXICatalogDescription* description = new PointingDescription(pointing);
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(GetSubChapterFn()(description, chapter), E_FAIL) << row.what;
  description->Release();
  pointing.pointed->Release();

  const std::string here = _cwd.File("QAXCatalogErrorLog.error");
  EXPECT_EQ(std::filesystem::exists(here), row.inCurrentDirectory) << row.what;
  if (row.inCurrentDirectory) {
    EXPECT_EQ(ReadFile(here), kNotAResult) << row.what;
  }
  // The log must not fall back to _dir, and the missing directory must not be created for it.
  EXPECT_FALSE(HasLog()) << row.what;
  EXPECT_FALSE(std::filesystem::exists(_dir.File("missing"))) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Variables, ErrorLogPlacementTest,
                         ::testing::Values(PlacementCase{"unset", Variable::Unset, true},
                                           PlacementCase{"bare file name", Variable::BareName,
                                                         true},
                                           PlacementCase{"directory that does not exist",
                                                         Variable::MissingDirectory, false}));

} // namespace
