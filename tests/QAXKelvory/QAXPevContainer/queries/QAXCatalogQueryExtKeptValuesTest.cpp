// A chapter keeps what one query read for the next while nothing changed: every change between two
// queries must show in the second answer, whichever query operation asks.
#include <functional>

#include "QAXCatalogQueryMode.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIInstance.h"
#include "QAXParmDictionary.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

// Asks a chapter the same question before and after a change, so that an outdated answer from kept
// values would show. Each row of kChanges brings a query text, the names expected on both sides
// and a function making the change; the parameterized test runs one row on a fresh fixture. Those
// functions stand outside the class, which is why the helpers they call are public here. The
// remaining tests mix query operations on one chapter and search several end chapters from their
// parent.
class KeptValuesTest : public QueriesTest {
public:
  Ref<QAXICatalogDescription> Screw(const char* iName) { return DescriptionNamed(*_screws, iName); }
  QAXICatalogChapter& Screws() { return *_screws; }
  QAXICatalogChapter& Fasteners() { return *_fasteners; }
  Ref<QAXICatalogDescription> NewScrew(const char* iName) {
    return AddDescription(*_screws, iName);
  }
  // Empty when the chapter has no such keyword; the changes below check this before using it.
  Ref<QAXICatalogKeyword> Keyword(const char* iName) {
    return Ref<QAXICatalogKeyword>(_screws->FindKeyword(iName));
  }
  using QueriesTest::QueryOf;
  // A volatile integer's value object.
  QAXIValue_var IntegerValue(int iValue) {
    QAXBaseUnknown* volatiles = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    QAXIFepParmFactory_var factory(volatiles);
    // The factory variable holds a reference of its own, so the one that came with the raw pointer
    // is given back.
    volatiles->Release();
    Ref<QAXIFepParm> parm(factory->CreateInteger("", iValue));
    QAXIValue* made = parm ? parm->GetValue() : nullptr;
    // Adds a reference to the value, so the one from GetValue is released below. The returned
    // variable then keeps the value alive after its parameter is gone.
    QAXIValue_var value(made);
    if (made)
      made->Release();
    return value;
  }
};

// One case of the table. The text in what names it in failure messages, since the test itself is
// known only by an index.
struct Change {
  const char* what;
  const char* query;
  Names before, after; // mode 0 on Screws
  std::function<void(KeptValuesTest&)> apply;
};

const char* kAtLeastFive = "(x.\"Size\">=5)";

// Rows do not build on each other; each starts from sizes 3, 4, 5 and 6 for M3, M4, M5 and M6
// nylon, and Blank without a size. Size>=5 therefore gives M5 and M6 nylon before the change.
const Change kChanges[] = {
    {"a value changed",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M4", "M5", "M6 nylon"},
     [](KeptValuesTest& t) { EXPECT_EQ(t.Screw("M4")->SetInteger("Size", 5), S_OK); }},
    {"a string value changed",
     "(x.\"Material\"==\"Steel\")",
     {"M3", "M5"},
     {"M5"},
     [](KeptValuesTest& t) { EXPECT_EQ(t.Screw("M3")->SetString("Material", "Brass"), S_OK); }},
    {"a value unset",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M6 nylon"},
     [](KeptValuesTest& t) { EXPECT_EQ(t.Screw("M5")->UnsetKeyword("Size"), S_OK); }},
    {"a description added",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M5", "M6 nylon", "M8"},
     [](KeptValuesTest& t) {
       Ref<QAXICatalogDescription> added = t.NewScrew("M8");
       // A failing ASSERT leaves only this function. The test goes on to its queries, with the
       // failure recorded.
       ASSERT_TRUE(added);
       // Without a size M8 would not match, so the addition shows in the answer only once this is
       // set.
       EXPECT_EQ(added->SetInteger("Size", 8), S_OK);
     }},
    {"a description removed",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M6 nylon"},
     [](KeptValuesTest& t) {
       Ref<QAXICatalogDescription> removed = t.Screw("M5");
       EXPECT_EQ(t.Screws().RemoveDescription(removed.get()), S_OK);
     }},
    // The description without a value of its own reads the chapter's default.
    {"a default value set",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M5", "M6 nylon", "Blank"},
     [](KeptValuesTest& t) { EXPECT_EQ(t.Screws().SetDefaultValue("Size", 7), S_OK); }},
    {"a keyword renamed",
     "(x.\"Grade\">=5)",
     {},
     {"M5", "M6 nylon"},
     [](KeptValuesTest& t) {
       Ref<QAXICatalogKeyword> size = t.Keyword("Size");
       ASSERT_TRUE(size);
       // The values stay with the renamed keyword, so 5 and 6 now answer to Grade, a name that
       // found nothing before.
       EXPECT_EQ(t.Screws().RenameKeyword(size.get(), "Grade"), S_OK);
     }},
    {"a keyword removed",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {},
     [](KeptValuesTest& t) {
       Ref<QAXICatalogKeyword> size = t.Keyword("Size");
       ASSERT_TRUE(size);
       // The query text now names a keyword the chapter lacks, and the answer is empty.
       EXPECT_EQ(t.Screws().RemoveKeyword(size.get()), S_OK);
     }},
    // Written through the chapter's own knowledge instance, at its cursor.
    {"a value set through the instance",
     kAtLeastFive,
     {"M5", "M6 nylon"},
     {"M3", "M5", "M6 nylon"},
     [](KeptValuesTest& t) {
       Ref<QAXICatalogQuery> query = t.QueryOf(&t.Screws());
       Ref<QAXICatalogDescription> m3 = t.Screw("M3");
       unsigned char match = 0;
       // Leaves the cursor on M3.
       ASSERT_EQ(query->IsDescriptionMatching(match, m3.get(), "(x.\"Size\"==3)"), S_OK);
       EXPECT_EQ(match, 1);
       void* found = nullptr;
       ASSERT_EQ(t.Screws().QueryInterface(IID_QAXIInstance, &found), S_OK);
       Ref<QAXIInstance> instance(static_cast<QAXIInstance*>(found));
       // Turns the 3 of M3 into 7 without going through the description's own setter. As 7>=5, M3
       // joins the answer, ahead of M5 in chapter order.
       EXPECT_EQ(instance->SetValue("Size", t.IntegerValue(7)), S_OK);
     }},
};

class KeptValuesChangeTest : public KeptValuesTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeptValuesChangeTest, TheNextQueryAnswersForTheChangedCatalog) {
  const Change& c = kChanges[GetParam()];
  // Twice before: the second answer comes from what the first kept.
  for (int round = 0; round < 2; ++round)
    ASSERT_EQ(Run(_screws.get(), c.query, CatalogQueryOnChapter), c.before) << c.what;
  c.apply(*this);
  EXPECT_EQ(Run(_screws.get(), c.query, CatalogQueryOnChapter), c.after) << c.what;
  // The first query after the change has to read anew; this one may answer from what that one
  // kept, which must be just as current.
  EXPECT_EQ(Run(_screws.get(), c.query, CatalogQueryOnChapter), c.after) << c.what;
}

// The end of the range is left out, so nine rows give the indexes 0 to 8. A row added to the table
// is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Changes, KeptValuesChangeTest,
                         ::testing::Range(0, (int)std::size(kChanges)));

TEST_F(KeptValuesTest, EveryQueryOperationSeesAChangeMadeAfterAnother) {
  Ref<QAXICatalogQuery> query = QueryOf(_screws.get());
  ASSERT_TRUE(query);
  Ref<QAXICatalogDescription> m3 = Screw("M3");
  EXPECT_EQ(NameOf(query->FindFirstDescription(kAtLeastFive)), "M5");
  // Starts at the opposite of the expected answer, so the call must be seen to write it.
  unsigned char match = 1;
  EXPECT_EQ(query->IsDescriptionMatching(match, m3.get(), kAtLeastFive), S_OK);
  EXPECT_EQ(match, 0);

  EXPECT_EQ(m3->SetInteger("Size", 9), S_OK);
  // The same query object is asked again. M3 now has 9 and stands before M5 in the chapter, so it
  // becomes the first match.
  EXPECT_EQ(NameOf(query->FindFirstDescription(kAtLeastFive)), "M3");
  EXPECT_EQ(query->IsDescriptionMatching(match, m3.get(), kAtLeastFive), S_OK);
  EXPECT_EQ(match, 1);
  EXPECT_EQ(Run(_screws.get(), kAtLeastFive, CatalogQueryOnChapter),
            (Names{"M3", "M5", "M6 nylon"}));
}

TEST_F(KeptValuesTest, EndChapterWalksSeeAChangeInOneOfThem) {
  const char* text = "(x.\"Size\">=5)";
  EXPECT_EQ(Run(_fasteners.get(), text, CatalogQueryOnEndChapters),
            (Names{"M5", "M6 nylon", "N8"}));
  Ref<QAXICatalogDescription> n2 = DescriptionNamed(*_nuts, "N2");
  ASSERT_TRUE(n2);
  // Only the nuts change. The screws' part of the answer must stay as it was, while N2 with 6 now
  // passes and follows N8.
  EXPECT_EQ(n2->SetInteger("Size", 6), S_OK);
  EXPECT_EQ(Run(_fasteners.get(), text, CatalogQueryOnEndChapters),
            (Names{"M5", "M6 nylon", "N8", "N2"}));
}

} // namespace
} // namespace kelvory::test::queries
