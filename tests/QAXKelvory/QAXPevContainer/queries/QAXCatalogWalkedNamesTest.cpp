// The descriptions a query hands out answer GetName by the same rule as before the query: their
// stored "Name", or their feature name when that text is empty or blank.
#include <string>

#include "QAXCatalogQueryMode.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

class WalkedNamesTest : public QueriesTest {};

TEST_F(WalkedNamesTest, AQueriedDescriptionKeepsItsNameRule) {
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  ASSERT_TRUE(m4);
  struct Case {
    const char* stored;
    bool fromFeatureName;
  };
  const Case cases[] = {{"", true}, {" ", true}, {"Vis \xC3\xA0 vis", false}, {" M4 ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    SetString(m4.get(), "Name", c.stored);
    const std::string before = NameOf(*m4);
    if (c.fromFeatureName)
      EXPECT_FALSE(before.empty() || before == " ");
    else
      EXPECT_EQ(before, c.stored);
    // Reading the last keyword verifies every value position of the rows it walks.
    EXPECT_EQ(Run(_screws.get(), R"((x."Size"==4) AND (x."Diameter">=1mm))", CatalogQueryOnChapter),
              Names{before});
    EXPECT_EQ(NameOf(*m4), before);
  }
}

} // namespace
} // namespace kelvory::test::queries
