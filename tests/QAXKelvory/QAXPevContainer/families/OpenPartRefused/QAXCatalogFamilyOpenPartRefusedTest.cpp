// With KESTRO_CATALOG_TN6_LA_DEACTIVATED set (read once per process, hence a program of its own),
// an open reference part always refuses the building of a family.
#include <cstdlib>

#include "FamiliesFixture.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXICatalogFamily.h"

namespace kelvory::test::families {
namespace {

class OpenPartRefusedTest : public FamiliesTest {
protected:
  void SetUp() override {
    ASSERT_EQ(setenv("KESTRO_CATALOG_TN6_LA_DEACTIVATED", "1", 1), 0);
    FamiliesTest::SetUp();
  }
};

TEST_F(OpenPartRefusedTest, AnOpenReferencePartRefusesEvenWhenItCouldClose) {
  QAXIDesignTable_var table = Table("Opened", "PartNumber\nP-1\n");
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_part); // kept by this test: no frame
  Ref<QAXICatalogChapter> chapter = NewChapter("Refused");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  const std::string refused =
      Msg("QAXCatalogEditor_msg", "RefPartInFamilyOpened_Creation.WarningMessage");
  QAXUnicodeString message;
  EXPECT_EQ(side->CreateFamilyFromDesignTable(table, message, nullptr, ResolutionDefault, 0),
            E_ABORT);
  EXPECT_EQ(Text(message), refused);
  QAXICatalogFamily* family = reinterpret_cast<QAXICatalogFamily*>(&family);
  message = QAXUnicodeString();
  EXPECT_EQ(side->CreateFamily(table, family, message), E_ABORT);
  EXPECT_EQ(Text(message), refused);
  EXPECT_EQ(family, reinterpret_cast<QAXICatalogFamily*>(&family)) << "left as given";
  EXPECT_EQ(editor->IsClosed(), 0);
  EXPECT_LE(ListSize(chapter.get(), "ListDefaultValues"), 0) << "nothing changed";
  Ref<QAXICatalogKeyword> keyword(chapter->FindKeyword("PartNumber"));
  EXPECT_FALSE(keyword);
  EXPECT_TRUE(Members(*chapter).empty());
  EXPECT_EQ(editor->Close(), S_OK);
  editor->Release();
}

} // namespace
} // namespace kelvory::test::families
