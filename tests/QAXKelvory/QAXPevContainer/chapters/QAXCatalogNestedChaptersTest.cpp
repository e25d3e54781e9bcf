// A catalog with a root chapter, nested chapters and keywords of every kind, saved and reopened.
#include <memory>
#include <string>
#include <vector>

#include "ChapterFactoryFixture.h"
#include "QAXICatalogDescription.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXILinkableObject.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"

namespace kelvory::test::factory {
namespace {

// Builds small trees of chapters through the catalog's chapter factory and checks what saving,
// finding and removing do to them. One chapter leads to another through a description that Nest
// points at it, and SubChapters reads those links back as names. The keyword table serves twice:
// its rows are given to AddKeyword and also spell out the strings that Signature must read back,
// before and after reopening. The removal tests reuse the same helpers to show that RemoveChapter
// follows these links, copes with loops and stops at the catalog's border.
struct KeywordRow {
  const char* name;
  const char* type;        // as given to AddKeyword
  const char* displayUnit; // the unit its parameter is kept in, "" for none
  const char* typeName;    // the knowledge type it reads back
  const char* unit;        // "" when the keyword has no unit
};

// Diameter and Length share a type and differ in the display unit: with "mm" set, the first reads
// back as "Diameter:Length:mm", while the second, left alone, reads "Length:Length:m".
const std::vector<KeywordRow>& Keywords() {
  static const std::vector<KeywordRow> rows = {
      {"Size", "Integer", "", "IntegerType", ""},   {"Weight", "Real", "", "RealType", ""},
      {"Coated", "Boolean", "", "BooleanType", ""}, {"Material", "String", "", "StringType", ""},
      {"Diameter", "Length", "mm", "Length", "mm"}, {"Length", "Length", "", "Length", "m"},
      {"Load", "Force", "", "Force", "N"},
  };
  return rows;
}

// "name:type:unit" of each keyword of the chapter, in list order.
std::vector<std::string> Signature(QAXICatalogChapter& iChapter) {
  std::vector<std::string> rows;
  // ListKeywords returns a list the caller deletes. A null list is accepted and gives no rows, the
  // same answer as an empty one.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
  // The library's lists count from 1 up to and including Size().
  for (int i = 1; keywords && i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    Ref<QAXIFepType> type(keyword->GetType());
    Ref<QAXIFepUnit> unit(keyword->GetUnit());
    // A missing type shows as "?" so that the row can't match an expected one, while a missing
    // unit is normal and leaves the end blank, as in "Size:IntegerType:".
    rows.push_back(Text(keyword->GetDisplayName()) + ":" + (type ? Text(type->GetName()) : "?") +
                   ":" + (unit ? Text(unit->GetName()) : ""));
  }
  return rows;
}

class NestedChaptersTest : public ChapterFactoryTest {
protected:
  // A description of iParent leading to iChild, named after it.
  void Nest(QAXICatalogChapter& iParent, QAXICatalogChapter& iChild) {
    // The ASSERT macros here leave only Nest, not the test that called it, so a failed link is
    // reported and the test runs on.
    QAXICatalogDescription* description = nullptr;
    ASSERT_EQ(iParent.AddDescription(description, nullptr), S_OK);
    Ref<QAXICatalogDescription> held(description);
    // SetObject takes the linkable side of the chapter, not the chapter interface itself.
    Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(&iChild, IID_QAXILinkableObject);
    ASSERT_TRUE(linkable);
    ASSERT_EQ(description->SetObject(linkable.get()), S_OK);
    EXPECT_EQ(description->IsObjectASubchapter(), 1);
  }

  // Uses EXPECT because a fatal assertion can't stand in a function that returns a value. A failed
  // search can therefore give a null handle, which callers check before using it.
  Ref<QAXICatalogChapter> Find(const char* iName) {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(_factory->FindChapter(QAXUnicodeString(iName), chapter), S_OK) << iName;
    return Ref<QAXICatalogChapter>(chapter);
  }

  // Names of the chapters that iChapter's descriptions lead to, in description order.
  std::vector<std::string> SubChapters(QAXICatalogChapter& iChapter) {
    std::vector<std::string> names;
    QAXListValQAXICatalogDescription_var* list = nullptr;
    iChapter.ListDescriptions(list);
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(list);
    for (int i = 1; list && i <= list->Size(); ++i) {
      QAXICatalogDescription* description = (*list)[i];
      QAXICatalogChapter* sub = nullptr;
      // A description that leads to no chapter is passed over, so a broken link shortens the
      // result instead of failing the test.
      if (SUCCEEDED(description->GetSubChapter(sub)) && sub) {
        names.push_back(Text(sub->GetName()));
        // GetSubChapter hands over a reference; it is let go by hand once the name is copied.
        sub->Release();
      }
    }
    return names;
  }
};

TEST_F(NestedChaptersTest, ChaptersAndTheirKeywordsSurviveSaveAndReopen) {
  // The last argument comes back from IsEndChapter after reopening: 0 for a chapter that leads to
  // others, 1 for one that ends the branch. Here the keywords go to the end chapters only.
  Ref<QAXICatalogChapter> root = NewChapter("Fasteners", 0);
  Ref<QAXICatalogChapter> screws = NewChapter("Screws", 0);
  Ref<QAXICatalogChapter> metric = NewChapter("Metric screws", 1);
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts", 1);
  Nest(*root, *screws);
  Nest(*root, *nuts);
  Nest(*screws, *metric);
  for (QAXICatalogChapter* chapter : {metric.get(), nuts.get()})
    for (const KeywordRow& row : Keywords()) {
      QAXICatalogKeyword* keyword = nullptr;
      ASSERT_EQ(
          chapter->AddKeyword(QAXUnicodeString(row.name), QAXUnicodeString(row.type), keyword),
          S_OK)
          << row.name;
      // Only the Diameter row comes in here. The unit is set on the parameter behind the keyword,
      // and it is this choice that must survive the save.
      if (*row.displayUnit) {
        Ref<QAXIFepUnit> unit(
            QAXGlobalFunctions::GetTypeDictionary()->FindUnit(QAXUnicodeString(row.displayUnit)));
        Ref<QAXIFepParm> parameter = Ask<QAXIFepParm>(keyword, IID_QAXIFepParm);
        ASSERT_TRUE(unit && parameter);
        EXPECT_EQ(parameter->SetDisplayUnit(unit.get()), S_OK);
      }
      keyword->Release();
    }
  std::vector<std::string> expected;
  for (const KeywordRow& row : Keywords())
    expected.push_back(std::string(row.name) + ":" + row.typeName + ":" + row.unit);
  // Checked before saving too, so that a difference found after reopening points to the save and
  // not to AddKeyword.
  ASSERT_EQ(Signature(*metric), expected);
  // These handles belong to the document as it was built; they are let go so that none is held
  // across the reopening.
  root.reset();
  screws.reset();
  metric.reset();
  nuts.reset();

  SaveAndReopen("fasteners.catalog");

  EXPECT_EQ(Listed(), (std::vector<std::string>{"Fasteners", "Screws", "Metric screws", "Nuts"}));
  QAXICatalogChapter* first = nullptr;
  ASSERT_EQ(_factory->GetRootChapter(first), S_OK);
  Ref<QAXICatalogChapter> reopenedRoot(first);
  EXPECT_EQ(Text(first->GetName()), "Fasteners");
  EXPECT_EQ(first->IsEndChapter(), 0);
  EXPECT_EQ(SubChapters(*first), (std::vector<std::string>{"Screws", "Nuts"}));

  Ref<QAXICatalogChapter> reopenedScrews = Find("Screws");
  ASSERT_TRUE(reopenedScrews);
  EXPECT_EQ(SubChapters(*reopenedScrews), std::vector<std::string>{"Metric screws"});
  // Screws was given no keywords, so none may have strayed to it from its sub-chapter.
  EXPECT_TRUE(Signature(*reopenedScrews).empty());
  for (const char* name : {"Metric screws", "Nuts"}) {
    SCOPED_TRACE(name);
    Ref<QAXICatalogChapter> chapter = Find(name);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->IsEndChapter(), 1);
    EXPECT_EQ(Signature(*chapter), expected);
  }
}

TEST_F(NestedChaptersTest, FindChapterTakesTheLastOfEqualNamesAndFindChaptersAppendsAll) {
  Ref<QAXICatalogChapter> earlier = NewChapter("A");
  Ref<QAXICatalogChapter> other = NewChapter("B");
  Ref<QAXICatalogChapter> later = NewChapter("A");
  Ref<QAXICatalogChapter> found = Find("A");
  EXPECT_TRUE(SameObject(found.get(), later.get()));

  QAXListValQAXICatalogChapter_var list;
  // The list starts with "B" in it to show that FindChapters appends: the two chapters named "A"
  // land at 2 and 3, in the order they were created.
  list.Append(QAXICatalogChapter_var(other.get()));
  ASSERT_EQ(_factory->FindChapters(QAXUnicodeString("A"), list), S_OK);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_TRUE(SameObject(list[2], earlier.get()));
  EXPECT_TRUE(SameObject(list[3], later.get()));
  EXPECT_EQ(_factory->FindChapters(QAXUnicodeString("a"), list), E_FAIL) << "case counts";
  // A search without a match leaves the list as it was.
  EXPECT_EQ(list.Size(), 3);
}

} // namespace
} // namespace kelvory::test::factory

namespace kelvory::test::factory {
namespace {

// Adds removal to the helpers of NestedChaptersTest. The message is passed because RemoveChapter
// takes one; the tests judge by the result code and by what the catalog still holds.
class RemoveNestedChaptersTest : public NestedChaptersTest {
protected:
  HRESULT Remove(QAXICatalogChapter* iChapter) {
    QAXUnicodeString message;
    return _factory->RemoveChapter(iChapter, message, 0);
  }
};

TEST_F(RemoveNestedChaptersTest, RemovingAChapterRemovesTheChaptersItLeadsTo) {
  Ref<QAXICatalogChapter> root = NewChapter("Fasteners", 0);
  Ref<QAXICatalogChapter> screws = NewChapter("Screws", 0);
  Ref<QAXICatalogChapter> metric = NewChapter("Metric screws", 1);
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts", 1);
  Nest(*root, *screws);
  Nest(*screws, *metric);
  QAXICatalogKeyword* keyword = nullptr;
  ASSERT_EQ(metric->AddKeyword(QAXUnicodeString("Size"), QAXUnicodeString("Integer"), keyword),
            S_OK);
  keyword->Release();
  // Counted with the keyword in place and compared as a difference, so other members that answer
  // the same interface don't matter.
  const int literals = MembersAnswering("QAXIFepParm");

  ASSERT_EQ(Remove(screws.get()), S_OK);
  // "Metric screws" goes with "Screws", which leads to it. "Nuts" was never nested, and
  // "Fasteners" leads to the removed chapter but isn't led to by it, so both stay.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Fasteners", "Nuts"}));
  EXPECT_EQ(MembersAnswering("QAXIFepParm"), literals - 1) << "the sub-chapter's keyword";
  EXPECT_EQ(SubChapters(*root), std::vector<std::string>{}) << "a broken link stays broken";
}

// A leads to B and B back to A, while "Self" leads to itself. Following the links without noting
// the chapters already met would never end.
TEST_F(RemoveNestedChaptersTest, ChaptersLeadingToEachOtherAreRemovedOnce) {
  Ref<QAXICatalogChapter> first = NewChapter("A", 0);
  Ref<QAXICatalogChapter> second = NewChapter("B", 0);
  Ref<QAXICatalogChapter> self = NewChapter("Self", 0);
  Ref<QAXICatalogChapter> kept = NewChapter("Kept", 1);
  Nest(*first, *second);
  Nest(*second, *first);
  Nest(*self, *self);
  // This one call must take both A and B; the next one has only "Self" left to remove.
  EXPECT_EQ(Remove(first.get()), S_OK);
  EXPECT_EQ(Remove(self.get()), S_OK);
  EXPECT_EQ(Listed(), std::vector<std::string>{"Kept"});
}

TEST_F(RemoveNestedChaptersTest, AChapterOfAnotherCatalogIsNotTouched) {
  QAXDocument* otherDoc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", otherDoc), S_OK);
  QAXInit_var otherInit(static_cast<QAXBaseUnknown*>(otherDoc));
  Ref<QAXBaseUnknown> otherContainer(otherInit->GetRootContainer("QAXIContainer"));
  // A second factory, working on the other document's container, so that each catalog can be
  // listed separately.
  Ref<QAXICatalogChapterFactory> otherFactory = Ask<QAXICatalogChapterFactory>(
      otherContainer.get(), LibraryIID("IID_QAXICatalogChapterFactory"));
  ASSERT_TRUE(otherFactory);
  QAXICatalogChapter* made = nullptr;
  ASSERT_EQ(otherFactory->CreateChapter(QAXUnicodeString("Washers"), 1, made), S_OK);
  Ref<QAXICatalogChapter> washers(made);
  ASSERT_EQ(
      QAXDocumentServices::SaveAs(otherDoc, QAXUnicodeString(_dir.File("washers.catalog").c_str())),
      S_OK);

  Ref<QAXICatalogChapter> root = NewChapter("Fasteners", 0);
  Nest(*root, *washers);
  // Makes sure that the link across catalogs works before the removal; otherwise "Washers" would
  // survive merely because nothing led to it.
  ASSERT_EQ(SubChapters(*root), std::vector<std::string>{"Washers"});
  ASSERT_EQ(Remove(root.get()), S_OK);
  // With its only chapter gone, the catalog answers null and not an empty list.
  EXPECT_EQ(_factory->ListChapters(), nullptr);
  std::unique_ptr<QAXListValQAXICatalogChapter_var> others(otherFactory->ListChapters());
  ASSERT_TRUE(others);
  EXPECT_EQ(others->Size(), 1);
}

} // namespace
} // namespace kelvory::test::factory
