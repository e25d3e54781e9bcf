// The text of the current workshop that the host prints with its windows: with a catalog opened
// for editing, its toolbars and insert menu with each header's title and sensitivity, which
// follows the chapter the window made UI-active.
#include <sstream>

#include "QAXFrmWindow.h"
#include "WorkshopFixture.h"

namespace kelvory::test::workshop {
namespace {

std::vector<std::string> Lines(const std::string& iText) {
  std::vector<std::string> lines;
  std::istringstream in(iText);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The line of the starter of that name in the toolbars (the menu's come after).
std::string StarterLine(const std::string& iName) {
  for (const std::string& line : Lines(QAXWorkshopManager::Snapshot()))
    if (line.find("starter " + iName + " ") != std::string::npos)
      return line.substr(line.find_first_not_of(' '));
  return "";
}

class WorkshopSnapshotTest : public WorkshopTest {};

TEST_F(WorkshopSnapshotTest, TheCatalogWorkshopShowsItsHeadersForTheChapterOfTheWindow) {
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  ASSERT_NE(Frame()->OpenForEditing(_doc), nullptr); // the root chapter becomes UI-active
  const std::vector<std::string> lines = Lines(QAXWorkshopManager::Snapshot());
  const std::vector<std::string> head = {
      "workshop CATALOGWorkshop",
      "  container CatalogToolBarSelect",
      "    starter Select header=SelectHeader title=\"Select\" sensitive",
      "  container CatalogToolBarChapter",
      "    starter AddChapterFolder header=AddChapter title=\"Add Chapter\" sensitive",
      "    starter AddExternalFolder header=AddExternalChapter title=\"Add Link to Other Catalog\" "
      "sensitive",
      "    starter AddDescriptionFolder header=AddFamily title=\"Add Family\" sensitive",
      "    starter AddDesignTableChapter header=AddPartsFamily title=\"Add Part Family\" sensitive",
      "  container CatalogToolBarDescription",
      "    starter ChapterKeywords header=AddKeyword title=\"Add Keyword\" sensitive",
      "    starter AddDescription header=AddDescription title=\"Add Component\" insensitive"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[16], "  menu MyMenu");
  EXPECT_EQ(lines.back(), "      starter ComponentNameUpdateItem header=DescriptionUpdName "
                          "title=\"Update Component Names\" sensitive");

  Ref<QAXICatalogChapter> family = NewChapter("Bolts", true);
  StoreEndFlag(family.get(), true);
  MakeUIActive({family.get()});
  EXPECT_EQ(StarterLine("AddChapterFolder"),
            "starter AddChapterFolder header=AddChapter title=\"Add Chapter\" insensitive");
  EXPECT_EQ(StarterLine("AddDescription"),
            "starter AddDescription header=AddDescription title=\"Add Component\" sensitive");
}

} // namespace
} // namespace kelvory::test::workshop
