// The catalog window as built: its dialog tree at the current user-interface level and below
// level 7, its texts, its tree depth, and how it is taken down.
#include <gtest/gtest.h>

#include "CatalogWindowFixture.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

class WindowLayoutTest : public CatalogWindowTest {
protected:
  // The names of the result pages, in order, and the selected one.
  static std::string Pages() {
    auto* tabs = dynamic_cast<QAXDlgTabContainer*>(QAXDlgDriver::Find(kTabs));
    if (!tabs)
      return "<none>";
    std::string names;
    for (QAXDlgTabPage* page : tabs->GetPages())
      names += std::string(names.empty() ? "" : " ") + page->GetName().CastToCharPtr() +
               (page == tabs->GetSelectedPage() ? "*" : "");
    return names;
  }
};

TEST_F(WindowLayoutTest, TheCurrentLevelHasTheFilterAndFourResultPages) {
  ASSERT_TRUE(Open());
  const std::string snapshot = QAXDlgDriver::Snapshot("catalogWindow");
  // Titled frames take their label under their own name.
  EXPECT_NE(snapshot.find("QAXDlgLabel \"title\" style=0x0 title=\"Results\""), std::string::npos)
      << snapshot;
  EXPECT_NE(snapshot.find("QAXDlgFrame \"SearchFrame\" style=0x80000 attach=[h0:1:\"Label\",h0:5:"
                          "\"Filter\",h1:4:\"Filter\"]"),
            std::string::npos)
      << snapshot;
  // Only the result frame is bound below.
  EXPECT_NE(snapshot.find("v4:4:\"ResultFrame\""), std::string::npos);
  EXPECT_EQ(Pages(), "ReferenceResultTabPage TableResultTabPage* IconsResultTabPage "
                     "GenerativeResultTabPage");
  EXPECT_TRUE(QAXDlgDriver::Find(kFilter));
  EXPECT_FALSE(QAXDlgDriver::FindAny("SearchTabContainer"));
}

// Levels below 7, and a level that is no number (level 0).
class OlderLayoutTest : public WindowLayoutTest,
                        public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Levels, OlderLayoutTest, ::testing::Values("6", "abc"));

TEST_P(OlderLayoutTest, TheSearchIsTheStandardPageAndFiltersNothing) {
  EnvironmentVariable level("CATALOG_UI_LEVEL", GetParam());
  Ref<QAXICatalogChapter> root = NewChapter("Root", false);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Pages(), "TableResultTabPage* IconsResultTabPage");
  EXPECT_FALSE(QAXDlgDriver::FindAny("Filter"));
  const char* const editor = "catalogWindow/GlobalFrame/splitter/RightFrame/SearchFrame/"
                             "SearchTabContainer/StandardSearchTabPage/StandardSearchEditor";
  ASSERT_TRUE(QAXDlgDriver::Find(editor));
  QAXICatalogQueryResult* shown = Current();
  ASSERT_TRUE(shown);
  ASSERT_EQ(QAXDlgDriver::TypeAndValidate(editor, "(x.\"Name\"==\"none\")"), S_OK);
  EXPECT_EQ(Current(), shown);
}

TEST_F(WindowLayoutTest, TheWindowsTextsComeFromItsOwnCatalogThenTheBaseWindows) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(_window->GetResourceFilename(0), "QAXCatalogWindow");
  EXPECT_EQ(_window->GetResourceFilename(-3), "QAXCatalogWindow");
  EXPECT_EQ(_window->GetResourceFilename(1), "QAXFrmWindow");
  EXPECT_EQ(_window->GetResourceFilename(2), "");
  EXPECT_EQ(_window->GetImmersiveUIGranted(), 0);
  EXPECT_EQ(_window->GetSettingsReadCount(), 1);
  EXPECT_TRUE(_window->IsAKindOf("QAXFrmWindow"));
  const QAXMetaClass* meta = fct_FindMetaObject("QAXCatalogWindow");
  ASSERT_TRUE(meta);
}

} // namespace
