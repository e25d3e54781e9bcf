// With CATALOG_PREVIEW defined, every member made for a row gets its preview at once, a
// 130 x 110 image of the part it points to. A program of its own: the variable is read once.
#include <cstdlib>

#include "QAXPixelImage.h"
#include "ResolvedPartsFixture.h"

namespace kelvory::test::families {
namespace {

class FamilyPreviewTest : public ResolvedPartsTest {};

TEST_F(FamilyPreviewTest, MembersTakeThePreviewOfTheirPartWhenMade) {
  setenv("CATALOG_PREVIEW", "", 1);
  // The part, with its preview, saved before the family is made of it.
  _part = kelvory::test::NewPart({{"String", "PartNumber", ""}});
  QAXPixelImage* image = QAXPixelImage::Create(52, 44, 2);
  _part->SetPreviewImage(image);
  image->Release();
  QAXIDesignTable* table = AddTable(_part, _dir, "bolts.txt", "PartNumber\nB-1\nB-2\n");
  ASSERT_NE(table, nullptr);
  _table = table;
  table->Release();
  ASSERT_EQ(SavePart(_part, _dir, "bolt.QAXPart"), S_OK);
  _chapter = NewChapter("Bolts");
  QAXUnicodeString message;
  ASSERT_EQ(PrivateOf(_chapter.get())
                ->CreateFamilyFromDesignTable(_table, message, nullptr, ResolutionDefault, 0),
            S_OK);
  for (const char* name : {"B-1", "B-2"}) {
    SCOPED_TRACE(name);
    QAXPixelImage* preview = nullptr;
    ASSERT_EQ(Member(name)->GetPreview(&preview), S_OK);
    ASSERT_NE(preview, nullptr);
    int width = 0, height = 0;
    preview->GetSize(width, height);
    EXPECT_EQ(width, 130);
    EXPECT_EQ(height, 110);
    preview->Release();
  }
}

} // namespace
} // namespace kelvory::test::families
