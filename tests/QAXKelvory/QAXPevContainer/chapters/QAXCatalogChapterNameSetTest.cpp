// The set of description names that the uniqueness test of a description's name asks: read on
// first use, kept in step by adding, removing and renaming through the chapter, dropped with the
// keyword cache. Names compare exactly, with case; a name may be borne twice (naming check off).
#include "ChapterContentsFixture.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::chaptercontents {
namespace {

class QAXCatalogChapterNameSetTest : public ChapterContentsTest {
protected:
  void Rename(QAXICatalogChapter& iChapter, QAXBaseUnknown* iDescription, const char* iOld,
              const char* iNew) {
    SetString(iDescription, "Name", iNew);
    NoteRenamed(iChapter, iDescription, iOld, iNew);
  }
};

TEST_F(QAXCatalogChapterNameSetTest, TheNamesInTheModelAreReadOnFirstUse) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Bolts");
  Ref<QAXICatalogDescription> a = AddDescription(*chapter, "M6x20");
  Ref<QAXICatalogDescription> b = AddDescription(*chapter, "M8x20");
  Ref<QAXICatalogDescription> unnamed = AddDescription(*chapter);
  const struct {
    const char* name;
    QAXBaseUnknown* except;
    bool used;
  } rows[] = {{"M6x20", nullptr, true},   {"M8x20", nullptr, true},  {"m6x20", nullptr, false},
              {"M6x20 ", nullptr, false}, {"M6x20", a.get(), false}, {"M6x20", b.get(), true},
              {"M10", nullptr, false}};
  for (const auto& row : rows)
    EXPECT_EQ(NameUsed(*chapter, row.name, row.except), row.used) << row.name;
  // Without a "Name", a description goes under its feature name.
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(unnamed.get(), IID_QAXISpecObject);
  EXPECT_TRUE(NameUsed(*chapter, Text(feature->GetName()).c_str()));
}

TEST_F(QAXCatalogChapterNameSetTest, AddRemoveAndRenameKeepTheSetInStep) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Nuts");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "M6");
  ASSERT_TRUE(NameUsed(*chapter, "M6"));
  // Added after first use: under its feature name until it is named.
  Ref<QAXICatalogDescription> second = AddDescription(*chapter);
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(second.get(), IID_QAXISpecObject);
  const std::string featureName = Text(feature->GetName());
  EXPECT_TRUE(NameUsed(*chapter, featureName.c_str()));
  Rename(*chapter, second.get(), featureName.c_str(), "M8");
  EXPECT_TRUE(NameUsed(*chapter, "M8"));
  EXPECT_FALSE(NameUsed(*chapter, featureName.c_str()));
  EXPECT_FALSE(NameUsed(*chapter, "M8", second.get()));

  EXPECT_EQ(chapter->RemoveDescription(first.get()), S_OK);
  EXPECT_FALSE(NameUsed(*chapter, "M6"));
  EXPECT_TRUE(NameUsed(*chapter, "M8"));
}

// The description added last is named in the set only when another's name is asked: the
// answers are those of a set that named it at once.
TEST_F(QAXCatalogChapterNameSetTest, TheDescriptionAddedLastCountsOnceAnotherNameIsAsked) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Studs");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "S6");
  ASSERT_TRUE(NameUsed(*chapter, "S6"));
  Ref<QAXICatalogDescription> second = AddDescription(*chapter);
  Ref<QAXICatalogDescription> third = AddDescription(*chapter);
  Ref<QAXICatalogDescription> fourth = AddDescription(*chapter);
  auto name = [&](QAXICatalogDescription* iDescription) {
    return Text(Ask<QAXISpecObject>(iDescription, IID_QAXISpecObject)->GetName());
  };
  const std::string two = name(second.get()), three = name(third.get()), four = name(fourth.get());
  const struct {
    std::string name;
    QAXBaseUnknown* except;
    bool used;
  } rows[] = {{four, fourth.get(), false}, {three, fourth.get(), true}, {two, nullptr, true},
              {four, first.get(), true},   {four, fourth.get(), false}, {"S6", nullptr, true}};
  for (const auto& row : rows)
    EXPECT_EQ(NameUsed(*chapter, row.name.c_str(), row.except), row.used) << row.name;

  // Removed or renamed before its name was asked, it leaves no trace of its first name.
  Ref<QAXICatalogDescription> fifth = AddDescription(*chapter);
  const std::string five = name(fifth.get());
  EXPECT_EQ(chapter->RemoveDescription(fifth.get()), S_OK);
  EXPECT_FALSE(NameUsed(*chapter, five.c_str()));
  Ref<QAXICatalogDescription> sixth = AddDescription(*chapter);
  const std::string six = name(sixth.get());
  Rename(*chapter, sixth.get(), six.c_str(), "S8");
  EXPECT_FALSE(NameUsed(*chapter, six.c_str()));
  EXPECT_TRUE(NameUsed(*chapter, "S8"));
  EXPECT_FALSE(NameUsed(*chapter, "S8", sixth.get()));
}

// Two descriptions of one name: each removal or rename takes away only its own.
TEST_F(QAXCatalogChapterNameSetTest, ARepeatedNameStaysUsedUntilItsLastBearerGoes) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Washers");
  Ref<QAXICatalogDescription> one = AddDescription(*chapter, "W6");
  Ref<QAXICatalogDescription> two = AddDescription(*chapter, "W6");
  Ref<QAXICatalogDescription> three = AddDescription(*chapter, "W6");
  EXPECT_TRUE(NameUsed(*chapter, "W6", one.get()));
  Rename(*chapter, one.get(), "W6", "W8");
  EXPECT_TRUE(NameUsed(*chapter, "W6", two.get()));
  EXPECT_EQ(chapter->RemoveDescription(two.get()), S_OK);
  EXPECT_TRUE(NameUsed(*chapter, "W6"));
  EXPECT_FALSE(NameUsed(*chapter, "W6", three.get()));
  EXPECT_EQ(chapter->RemoveDescription(three.get()), S_OK);
  EXPECT_FALSE(NameUsed(*chapter, "W6"));
  EXPECT_TRUE(NameUsed(*chapter, "W8"));
}

TEST_F(QAXCatalogChapterNameSetTest, ANoteOutOfStepOrAListChangedBehindItsBackReadTheModelAgain) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pins");
  Ref<QAXICatalogDescription> pin = AddDescription(*chapter, "P1");
  ASSERT_TRUE(NameUsed(*chapter, "P1"));
  // Renamed in the model behind the chapter's back: the set still holds the old name, also
  // after the keyword cache is reset (document events reset it at every change of a
  // description, and reading every name again each time would make naming quadratic).
  SetString(pin.get(), "Name", "P2");
  EXPECT_TRUE(NameUsed(*chapter, "P1"));
  ResetCache(*chapter);
  EXPECT_TRUE(NameUsed(*chapter, "P1"));
  // A description appended behind the chapter's back (as a family's members are) joins the set;
  // the names it holds already stay as they are.
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecObject> extra(values->Instanciate(QAXUnicodeString(""), _container.get()));
  SetString(extra.get(), "Name", "P5");
  SetFeature(chapter.get(), "Descriptions", extra.get());
  EXPECT_TRUE(NameUsed(*chapter, "P5"));
  EXPECT_TRUE(NameUsed(*chapter, "P1"));
  // A note whose old name the set does not hold: the set is read again.
  SetString(pin.get(), "Name", "P3");
  NoteRenamed(*chapter, pin.get(), "P9", "P3");
  EXPECT_TRUE(NameUsed(*chapter, "P3"));
  EXPECT_FALSE(NameUsed(*chapter, "P2"));
}

TEST_F(QAXCatalogChapterNameSetTest, StoredResultsRemovedWithTheirQueryLeaveTheSet) {
  StandInQueries queries;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Flanges");
  Ref<QAXISpecObject> query = MakeStoredQuery(*chapter, 2);
  std::vector<Ref<QAXISpecObject>> results = FeaturesOf(chapter.get(), "Descriptions");
  ASSERT_EQ(results.size(), 2u);
  SetString(results[0].get(), "Name", "F1");
  SetString(results[1].get(), "Name", "F2");
  ASSERT_TRUE(NameUsed(*chapter, "F1"));
  Ref<QAXICatalogPersistentQuery> persistent =
      Ask<QAXICatalogPersistentQuery>(query.get(), *_queryIID);
  ASSERT_EQ(chapter->RemovePersistentQuery(persistent.get(), 1), S_OK);
  EXPECT_FALSE(NameUsed(*chapter, "F1"));
  EXPECT_FALSE(NameUsed(*chapter, "F2"));
}

// A build lets the set go before its save: the next question reads the model again, renames made
// meanwhile included.
TEST_F(QAXCatalogChapterNameSetTest, ADroppedSetIsReadAgainOnNextUse) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Washers");
  Ref<QAXICatalogDescription> a = AddDescription(*chapter, "W6");
  Ref<QAXICatalogDescription> b = AddDescription(*chapter, "W8");
  ASSERT_TRUE(NameUsed(*chapter, "W6"));
  Ref<QAXICatalogDescription> last = AddDescription(*chapter); // not yet named in the set
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(last.get(), IID_QAXISpecObject);
  const std::string featureName = Text(feature->GetName());
  DropNames(*chapter);
  Rename(*chapter, last.get(), featureName.c_str(), "W10");
  Rename(*chapter, a.get(), "W6", "W5");
  const struct {
    const char* name;
    QAXBaseUnknown* except;
    bool used;
  } rows[] = {{"W5", nullptr, true},  {"W6", nullptr, false},
              {"W8", nullptr, true},  {"W10", nullptr, true},
              {"W8", b.get(), false}, {featureName.c_str(), nullptr, false}};
  for (const auto& row : rows)
    EXPECT_EQ(NameUsed(*chapter, row.name, row.except), row.used) << row.name;
  DropNames(*chapter); // twice, or with nothing kept: nothing to let go
  DropNames(*chapter);
  EXPECT_TRUE(NameUsed(*chapter, "W10"));
}

TEST_F(QAXCatalogChapterNameSetTest, AChapterWithoutDescriptionListFails) {
  Ref<QAXISpecObject> feature(QAXSpecObjServices::CreateFreeFeature(
      _container.get(), "QAXCatalogChapter", QAXUnicodeString("QAXSU_Bare")));
  Ref<QAXICatalogChapter> chapter = Chapter(feature.get());
  ASSERT_TRUE(chapter);
  unsigned char used = 0xAA;
  EXPECT_EQ(IsNameUsed(*chapter, "X", nullptr, used), E_FAIL);
  EXPECT_EQ(used, 0);
}

} // namespace
} // namespace kelvory::test::chaptercontents
