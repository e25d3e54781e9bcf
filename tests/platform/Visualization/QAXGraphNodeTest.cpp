// Icons known by name: along QAXIconPath, ".png" before ".jpg"; bad names name nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KelvoryTestSupport.h"
#include "QAXGraphNode.h"

namespace {

class GraphNodeIconTest : public ::testing::Test {
protected:
  // I_Both exists in both directories and, in the first, in both formats, so one name checks the
  // order of directories and of extensions. The others each have a single match.
  void SetUp() override {
    kelvory::test::WriteFile(_first.File("I_Both.png"), "png");
    kelvory::test::WriteFile(_first.File("I_Both.jpg"), "jpg");
    kelvory::test::WriteFile(_first.File("I_Jpeg.jpg"), "jpg");
    kelvory::test::WriteFile(_second.File("I_Second.png"), "png");
    kelvory::test::WriteFile(_second.File("I_Both.png"), "png");
    // The doubled colon leaves an empty entry in the middle, and the second directory must still
    // be reached past it.
    const std::string path = _first.Path().string() + "::" + _second.Path().string();
    setenv("QAXIconPath", path.c_str(), 1);
  }
  void TearDown() override { unsetenv("QAXIconPath"); }

  kelvory::test::TempDir _first, _second;
};

TEST_F(GraphNodeIconTest, IconsAreFoundAlongTheIconPath) {
  struct Case {
    const char* name;
    std::string file;
  };
  // An empty file means no match. Names with a slash of either kind are refused.
  const Case cases[] = {
      {"I_Both", _first.File("I_Both.png")},
      {"I_Jpeg", _first.File("I_Jpeg.jpg")},
      {"I_Second", _second.File("I_Second.png")},
      {"I_Unknown", ""},
      {"", ""},
      {"sub/I_Both", ""},
      {"..\\I_Both", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QAXGraphNode::isPixmapNameValid(QAXString(c.name)).ToUTF8(), c.file);
    // Starts filled to show that a failed search empties it instead of leaving the old text.
    QAXString usable("stale");
    QAXGraphNode::isPixmapNameValid(QAXString(c.name), usable);
    EXPECT_EQ(std::string((const char*)usable), c.file);
  }
}

} // namespace
