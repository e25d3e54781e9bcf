// The naming rule switched off by the environment: the switch is read once per process, so this
// program sets it before anything reads it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DescriptionsFixture.h"

namespace kelvory::test::desc {
namespace {

class QAXCatalogDescriptionNamingOffTest : public DescriptionsTest {
protected:
  void SetUp() override {
    // Set, even to an empty value, switches the rule off.
    ASSERT_EQ(setenv("CATALOG_NAMINGCHECK_DEACTIVATED", "", 1), 0);
    DescriptionsTest::SetUp();
  }
};

TEST_F(QAXCatalogDescriptionNamingOffTest, TwoDescriptionsMayBearOneName) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "M8");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "M10");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->SetName(U("M8")), S_OK);
  EXPECT_EQ(NameOf(*first), "M8");
  EXPECT_EQ(NameOf(*second), "M8");
  EXPECT_EQ(second->SetString(U("Name"), U("M8")), S_OK);
}

} // namespace
} // namespace kelvory::test::desc
