// A description as what other descriptions copy from, and a sub-chapter link cut by re-pointing
// it to nothing.
#include <string>

#include "IntegrationFixture.h"
#include "QAXICatalogSynchronize.h"
#include "QAXIExternalLinkValuate.h"

namespace kelvory::test::integration {
namespace {

// Reads a description through the interface from which others copy values, and cuts a sub-chapter
// link by valuating it with null. The first test sets keyword values on fixture descriptions and
// reads them back by type, including reads that must fail. The second checks that a cut link loses
// its chapter but keeps its sub-chapter nature, so it can be pointed again.
class DescriptionSourceTest : public IntegrationTest {};

TEST_F(DescriptionSourceTest, TheSourceHandsOutTheValuesItHoldsByType) {
  AddKeyword(*_screws, "Coated", "Boolean");
  // Length becomes a keyword of the chapter but gets no value on M3; the E_FAIL expected from
  // GetDouble below depends on that.
  AddKeyword(*_screws, "Length", "Real");
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  ASSERT_TRUE(m3 && m4);
  ASSERT_EQ(m3->SetBoolean("Coated", 1), S_OK);
  // Zero is stored explicitly, so M4 holds a false value. Without this line the test would be
  // asking for a missing value instead.
  ASSERT_EQ(m4->SetBoolean("Coated", 0), S_OK);
  Ref<QAXICatalogSynchronize> source =
      Ask<QAXICatalogSynchronize>(m3.get(), "IID_QAXICatalogSynchronize");
  ASSERT_TRUE(source);

  QAXUnicodeString name;
  EXPECT_EQ(source->GetName(name), S_OK);
  EXPECT_EQ(name.ToUTF8(), "M3");
  int size = 0;
  EXPECT_EQ(source->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 3);
  QAXUnicodeString material;
  EXPECT_EQ(source->GetString("Material", material), S_OK);
  EXPECT_EQ(material.ToUTF8(), "Steel");
  double weight = 0.0, length = -1.0;
  EXPECT_EQ(source->GetDouble("Weight", nullptr, weight), S_OK);
  EXPECT_DOUBLE_EQ(weight, 1.5);
  // A keyword the source holds no value for, and one that is no keyword at all.
  EXPECT_EQ(source->GetDouble("Length", nullptr, length), E_FAIL);
  EXPECT_EQ(source->GetDouble("Colour", nullptr, length), E_FAIL);

  struct Case {
    QAXICatalogDescription* description;
    QAXFep::Boolean expected;
  };
  for (const Case& c : {Case{m3.get(), QAXFep::True}, Case{m4.get(), QAXFep::False}}) {
    Ref<QAXICatalogSynchronize> s =
        Ask<QAXICatalogSynchronize>(c.description, "IID_QAXICatalogSynchronize");
    ASSERT_TRUE(s);
    // Starts from the opposite of the expected value, so a GetBoolean that returns S_OK without
    // writing its result is caught. For M3, which expects True, coated starts as False.
    QAXFep::Boolean coated = c.expected == QAXFep::True ? QAXFep::False : QAXFep::True;
    EXPECT_EQ(s->GetBoolean("Coated", coated), S_OK) << NameOf(*c.description);
    EXPECT_EQ(coated, c.expected) << NameOf(*c.description);
  }
}

TEST_F(DescriptionSourceTest, RepointingASubChapterLinkToNothingCutsOnlyTheLink) {
  Ref<QAXICatalogChapter> folder = NewChapter("Folder");
  Ref<QAXICatalogDescription> sub = AddDescription(*folder, "Screws", _screws.get());
  ASSERT_TRUE(sub);
  Ref<QAXIExternalLinkValuate> valuate =
      Ask<QAXIExternalLinkValuate>(sub.get(), IID_QAXIExternalLinkValuate);
  ASSERT_TRUE(valuate);
  EXPECT_EQ(valuate->Valuate(nullptr), S_OK);
  Ref<QAXICatalogChapter> pointed(sub->GetSubChapter());
  EXPECT_FALSE(pointed);
  // With the pointed chapter gone, the description must still report itself as a sub-chapter; that
  // is what sets it apart from a description that never had a target, whose CanBeValuated answers
  // E_FAIL.
  EXPECT_EQ(sub->IsObjectASubchapter(), 1);
  // Still a sub-chapter link: it may be pointed again.
  QAXUnicodeString message;
  EXPECT_EQ(valuate->CanBeValuated(message), S_OK);
}

} // namespace
} // namespace kelvory::test::integration
