// A chapter whose document is missing: the catalog opens all the same, the tree leads to the
// replacement chapter named after the description, and activating it shows an empty chapter.
#include <gtest/gtest.h>

#include <filesystem>

#include "CatalogWindowFixture.h"
#include "QAXDocumentServices.h"
#include "QAXSession.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::window;

const char* const kTree =
    "catalogWindow/GlobalFrame/splitter/LeftFrame/GraphFrame/catalogWindowGraph";

class WindowBrokenChapterTest : public CatalogWindowTest {};

TEST_F(WindowBrokenChapterTest, AMissingChaptersDocumentLeadsToItsBrokenReplacement) {
  // "Bolts" lives in a catalog of its own, which goes away once the main catalog points to it.
  Ref<QAXICatalogChapterFactory> otherFactory;
  QAXDocument* other = NewCatalog(otherFactory);
  ASSERT_TRUE(other && otherFactory);
  Ref<QAXICatalogChapter> bolts = NewChapter(*otherFactory, "Bolts", true);
  const std::string otherPath = _dir.File("bolts.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, U(otherPath), "", 0), S_OK);

  Ref<QAXICatalogChapter> root = NewChapter("Fasteners", false);
  AddKeyword(*root, "Name", "String");
  AddSubChapter(*root, *bolts);
  bolts.reset();
  root.reset();
  otherFactory.reset();
  ASSERT_NO_FATAL_FAILURE(SaveAs("main.catalog"));
  // A new session finds the main catalog without the other one.
  DropDocument();
  QAXSession::ResetForTests();
  std::filesystem::remove(otherPath);
  QAXDocument* reopened = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(U(_path), reopened), S_OK);
  _doc = reopened;
  ASSERT_NO_FATAL_FAILURE(TakeDocument(reopened));

  ASSERT_TRUE(Open());
  EXPECT_TRUE(Current());
  ASSERT_EQ(QAXDlgDriver::ExpandNode(kTree, "main.catalog"), S_OK) << QAXDlgDriver::Snapshot(kTree);
  ASSERT_EQ(QAXDlgDriver::ExpandNode(kTree, "main.catalog/Fasteners"), S_OK)
      << QAXDlgDriver::Snapshot(kTree);
  const std::string tree = QAXDlgDriver::Snapshot(kTree);
  EXPECT_NE(tree.find("Bolts_Broken"), std::string::npos) << tree;
  ASSERT_EQ(QAXDlgDriver::ActivateNode(kTree, "main.catalog/Fasteners/Bolts_Broken"), S_OK) << tree;
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Size(), 0);
  Ref<QAXICatalogChapter> shown(Current()->GetChapter());
  ASSERT_TRUE(shown);
  EXPECT_EQ(Text(shown->GetName()), "Bolts_Broken");
}

} // namespace
