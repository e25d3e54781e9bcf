// The migration of old catalogs: keyword values kept as attributes named after the keywords
// become keyword-value features, chapter by chapter.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MigrationFixture.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"

namespace kelvory::test::migration {
namespace {

// Builds chapters in the old storage, runs the migration, and checks both the stored features and
// what chapters and descriptions answer when read. Most tests follow one path: make a chapter, add
// keywords, set defaults, migrate, then look for the version, the old attributes and the
// keyword-value features under the default values. The result of the migration is part of each
// check: S_OK after a conversion, S_FALSE when there was nothing to start on, E_FAIL when a
// chapter could not be converted. Old attributes and new features are inspected directly, because
// a typed read alone would not show which storage answered.
class QAXCatalogMigrationTest : public MigrationTest {
protected:
  // An old chapter whose keywords have one kind each; "Bore" is a length shown in millimetres.
  Ref<QAXICatalogChapter> MakeBolts(const std::string& iName, int iVersion = 5) {
    Ref<QAXICatalogChapter> chapter = MakeChapter(iName, iVersion);
    if (!chapter)
      return nullptr;
    for (const auto& [name, type] :
         std::vector<std::pair<const char*, const char*>>{{"Name", "String"},
                                                          {"Size", "Integer"},
                                                          {"Load", "Real"},
                                                          {"Sealed", "Boolean"},
                                                          {"Bore", "Length"}})
      EXPECT_TRUE(Add(*chapter, name, type)) << name;
    // With this display unit a stored 0.01 reads as the text "10 mm", which the table of expected
    // texts relies on.
    ShowIn(*chapter, "Bore", "mm");
    return chapter;
  }

  // Gives 0 both for a stored zero and for no value, so a caller that expects 0 must look at oSet
  // to tell them apart.
  static int IntegerOf(QAXBaseUnknown* iFeature, const char* iAttr, bool& oSet) {
    Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
    Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
    oSet = key && access->IsValuated(key.get());
    return oSet ? access->GetInteger(key.get()) : 0;
  }
};

struct Entry {
  const char* name;
  std::vector<std::pair<const char*, const char*>> written;
  // What each keyword reads as afterwards, as a text ("<none>": no value).
  std::vector<std::pair<const char*, const char*>> shown;
};

// The texts cover rounding and limits: 12.345678901 reads back as "12.34568", "True" as "true",
// and Size goes down to the smallest int. B3 leaves Load out of its shown list, since 1e308 is
// checked by a typed read further on.
const Entry kEntries[] = {
    {"B1",
     {{"Size", "12"}, {"Load", "12.345678901"}, {"Sealed", "false"}, {"Bore", "12.5mm"}},
     {{"Size", "12"}, {"Load", "12.34568"}, {"Sealed", "false"}, {"Bore", "12.5 mm"}}},
    // Nothing of its own: the default values show through.
    {"B2", {}, {{"Size", "8"}, {"Load", "<none>"}, {"Sealed", "true"}, {"Bore", "10 mm"}}},
    {"B3",
     {{"Size", "-2147483648"}, {"Load", "1e308"}, {"Sealed", "True"}},
     {{"Size", "-2147483648"}, {"Sealed", "true"}, {"Bore", "10 mm"}}},
};

TEST_F(QAXCatalogMigrationTest, OldValuesReadTheSameFromKeywordValuesAfterSaveAndReopen) {
  {
    // The inner block ends the references to the chapter, descriptions and values before the
    // document is saved and reopened.
    Ref<QAXICatalogChapter> chapter = MakeBolts("Bolts");
    ASSERT_TRUE(chapter);
    ASSERT_EQ(chapter->SetDefaultValue(U("Size"), 8), S_OK);
    ASSERT_EQ(chapter->SetDefaultValue(U("Sealed"), static_cast<unsigned char>(1)), S_OK);
    ASSERT_EQ(chapter->SetDefaultValue(U("Bore"), 0.01), S_OK);
    for (const Entry& entry : kEntries) {
      Ref<QAXICatalogDescription> description = AddDescription(*chapter, entry.name);
      ASSERT_TRUE(description);
      for (const auto& [keyword, text] : entry.written)
        ASSERT_EQ(description->SetValue(U(keyword), U(text)), S_OK) << entry.name << keyword;
    }
    Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
    // Confirms the starting point: the value is an attribute and no keyword-value feature exists
    // yet. Without this the checks after the migration could pass on a chapter that was never old.
    ASSERT_TRUE(HasAttribute(values.get(), "Size")) << "an old catalog";
    ASSERT_TRUE(FeaturesOf(values.get(), "KeywordsValues").empty());

    EXPECT_EQ(Migrate(), S_OK);
    EXPECT_EQ(Version(values.get()), 7);
    // One feature for each of the five keywords, including Name and Load, which have no default
    // value.
    EXPECT_EQ(FeaturesOf(values.get(), "KeywordsValues").size(), 5u);
    for (const char* gone : {"Size", "Load", "Sealed", "Bore"})
      EXPECT_FALSE(HasAttribute(values.get(), gone)) << gone;
    EXPECT_TRUE(HasAttribute(values.get(), "Name")) << "the name of old descriptions stays";
    bool set = false;
    // A Boolean is kept as an integer, so the default true is found as 1 in "ValueInteger".
    EXPECT_EQ(IntegerOf(KeywordValue(values.get(), "Sealed").get(), "ValueInteger", set), 1);
    EXPECT_TRUE(set);
    EXPECT_EQ(Migrate(), S_FALSE) << "a migrated catalog is not migrated again";
  }
  SaveAndReopen("bolts.catalog");
  Ref<QAXICatalogChapter> chapter = FindChapter("Bolts");
  ASSERT_TRUE(chapter);
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& entry = kEntries[i];
    SCOPED_TRACE(entry.name);
    // Descriptions are counted from 1 while the table index starts at 0, so entry 0, "B1", is
    // description 1.
    Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, i + 1);
    ASSERT_TRUE(description);
    EXPECT_EQ(NameOf(*description), entry.name);
    for (const auto& [keyword, shown] : entry.shown)
      EXPECT_EQ(ValueText(*description, keyword), shown) << keyword;
  }

  // Typed reads, exact where the old text form lost digits.
  Ref<QAXICatalogDescription> b1 = DescriptionAt(*chapter, 1);
  Ref<QAXICatalogDescription> b3 = DescriptionAt(*chapter, 3);
  double load = 0;
  EXPECT_EQ(b1->GetDouble(U("Load"), load), S_OK);
  EXPECT_EQ(load, 12.345678901);
  double bore = 0;
  EXPECT_EQ(b1->GetDouble(U("Bore"), bore), S_OK);
  // The text "12.5mm" was converted to metres, 12.5 / 1000 = 0.0125, so the comparison allows for
  // rounding, unlike the exact one for Load.
  EXPECT_DOUBLE_EQ(bore, 0.0125);
  int size = 0;
  EXPECT_EQ(b3->GetInteger(U("Size"), size), S_OK);
  EXPECT_EQ(size, INT_MIN);
  EXPECT_EQ(b3->GetDouble(U("Load"), load), S_OK);
  EXPECT_EQ(load, 1e308);
  // The values live in the descriptions' keyword values now.
  bool set = false;
  EXPECT_EQ(IntegerOf(KeywordValue(b1.get(), "Size").get(), "ValueInteger", set), 12);
  EXPECT_TRUE(set);
  // Sealed was written as "false", so the stored number is 0; the check of the set flag that
  // follows proves it is a real value and not a missing one.
  EXPECT_EQ(IntegerOf(KeywordValue(b1.get(), "Sealed").get(), "ValueInteger", set), 0);
  EXPECT_TRUE(set);

  int defaultSize = 0;
  // This call answers 1 when there is a default value and 0 when there is none; it is not an
  // HRESULT like the description's reads.
  EXPECT_EQ(chapter->GetDefaultValue(U("Size"), defaultSize), 1);
  EXPECT_EQ(defaultSize, 8);
  double defaultBore = 0;
  EXPECT_EQ(chapter->GetDefaultValue(U("Bore"), defaultBore), 1);
  EXPECT_DOUBLE_EQ(defaultBore, 0.01);
}

// Pinned: the root chapter's version decides whether the walk starts.
TEST_F(QAXCatalogMigrationTest, ARootChapterAtVersionSevenLeavesOlderChaptersAsTheyAre) {
  Ref<QAXICatalogChapter> root = MakeChapter("Root", 7);
  ASSERT_TRUE(root && Add(*root, "Code", "String"));
  Ref<QAXICatalogChapter> old = MakeChapter("Old", 5);
  ASSERT_TRUE(old && Add(*old, "Size", "Integer"));
  ASSERT_EQ(old->SetDefaultValue(U("Size"), 3), S_OK);
  // The answer is the same S_FALSE as for a catalog already migrated, although "Old" still holds
  // version 5 and its "Size" attribute.
  EXPECT_EQ(Migrate(), S_FALSE);
  Ref<QAXISpecObject> values = SingleFeature(old.get(), "DefaultValues");
  EXPECT_EQ(Version(values.get()), 5);
  EXPECT_TRUE(HasAttribute(values.get(), "Size"));
  EXPECT_TRUE(FeaturesOf(values.get(), "KeywordsValues").empty());
}

// Which chapters a migration converts: a chapter without "Version" counts as 5; one without
// keywords keeps its version; one made outside the feature catalog is not touched.
TEST_F(QAXCatalogMigrationTest, OnlyOldChaptersWithKeywordsMadeFromTheCatalogModelAreConverted) {
  Ref<QAXICatalogChapter> unversioned = MakeChapter("Unversioned", -1);
  ASSERT_TRUE(unversioned && Add(*unversioned, "Size", "Integer"));
  Ref<QAXICatalogChapter> empty = MakeChapter("Empty", 5);
  ASSERT_TRUE(empty);

  // This chapter is put together by hand: a free feature, its two attributes, and default values
  // marked version 5. It has an old version and a keyword, so neither its age nor a lack of
  // keywords can explain why it is left alone.
  Ref<QAXISpecObject> foreign(
      QAXSpecObjServices::CreateFreeFeature(_container.get(), "QAXCatalogChapter", U("QAXSU_Own")));
  ASSERT_TRUE(foreign);
  ASSERT_TRUE(Ref<QAXISpecAttrKey>(foreign->AddAttribute("Keywords", 25, 0, 26)));
  ASSERT_TRUE(Ref<QAXISpecAttrKey>(foreign->AddAttribute("DefaultValues", 26)));
  Ref<QAXISpecObject> foreignValues = Make("QAXCatalogDescription", "Own");
  kelvory::test::SetInteger(foreignValues.get(), "Version", 5);
  kelvory::test::SetFeature(foreign.get(), "DefaultValues", foreignValues.get());
  Ref<QAXICatalogChapter> own = Chapter(foreign.get());
  ASSERT_TRUE(own && Add(*own, "Size", "Integer"));
  ASSERT_EQ(own->SetDefaultValue(U("Size"), 4), S_OK);

  // One converted chapter is enough for S_OK; the two that are passed over do not turn the result
  // into a failure.
  EXPECT_EQ(Migrate(), S_OK);
  // Only "Unversioned" moves to 7 and gains a feature for its single keyword. The other two keep
  // version 5 and have no keyword values.
  const struct {
    QAXBaseUnknown* chapter;
    const char* name;
    int version;
    size_t keywordValues;
  } rows[] = {{unversioned.get(), "Unversioned", 7, 1},
              {empty.get(), "Empty", 5, 0},
              {foreign.get(), "Own", 5, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Ref<QAXISpecObject> values = SingleFeature(row.chapter, "DefaultValues");
    EXPECT_EQ(Version(values.get()), row.version);
    EXPECT_EQ(FeaturesOf(values.get(), "KeywordsValues").size(), row.keywordValues);
  }
  // The untouched chapter must still work in the old way: its value stays in the attribute, and
  // the default of 4 is read from there.
  EXPECT_TRUE(HasAttribute(foreignValues.get(), "Size"));
  int size = 0;
  EXPECT_EQ(own->GetDefaultValue(U("Size"), size), 1);
  EXPECT_EQ(size, 4);
}

// Sound behaviour: a chapter whose descriptions cannot be converted goes back to its version and
// is still read in the old storage; the chapters before it stay converted.
TEST_F(QAXCatalogMigrationTest, AChapterThatFailsKeepsItsVersionAndItsOldValues) {
  // "Good" is made before "Broken", so it is already converted when the failure comes, and the
  // test can check that it is not taken back.
  Ref<QAXICatalogChapter> good = MakeChapter("Good", 5);
  ASSERT_TRUE(good && Add(*good, "Size", "Integer"));
  Ref<QAXICatalogChapter> broken = MakeChapter("Broken", 5);
  ASSERT_TRUE(broken && Add(*broken, "Size", "Integer"));
  ASSERT_EQ(broken->SetDefaultValue(U("Size"), 3), S_OK);
  int size = 0;
  ASSERT_EQ(broken->GetDefaultValue(U("Size"), size), 1) << "the chapter reads version 5";
  // A description not made from the chapter's default values: it gets no keyword values.
  Ref<QAXISpecObject> stray = Make("QAXCatalogDescription", "Stray");
  // The attribute is added by hand because the stray description does not get it from the chapter.
  // With a value of 4 it has something to convert but no keyword value to receive it.
  ASSERT_TRUE(Ref<QAXISpecAttrKey>(stray->AddAttribute("Size", 28)));
  kelvory::test::SetInteger(stray.get(), "Size", 4);
  kelvory::test::SetFeature(broken.get(), "Descriptions", stray.get());
  // Emptied just before the call, so the failed check found in the log below must come from this
  // migration.
  QAXSysCheckLog::Clear();

  // The whole call reports failure even though "Good" ends at version 7, so E_FAIL does not mean
  // that nothing was changed.
  EXPECT_EQ(Migrate(), E_FAIL);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:Val != NULL"));
  EXPECT_EQ(Version(SingleFeature(good.get(), "DefaultValues").get()), 7);
  Ref<QAXISpecObject> values = SingleFeature(broken.get(), "DefaultValues");
  EXPECT_EQ(Version(values.get()), 5);
  EXPECT_TRUE(HasAttribute(values.get(), "Size"));
  // Reset first, because the variable already holds 3 from the earlier read and would hide a call
  // that wrote nothing.
  size = 0;
  EXPECT_EQ(broken->GetDefaultValue(U("Size"), size), 1);
  EXPECT_EQ(size, 3);
}

// Sound behaviour: an old attribute already missing from the default values is passed over.
TEST_F(QAXCatalogMigrationTest, AKeywordWithoutItsOldAttributeGetsAnEmptyKeywordValue) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Clips", 5);
  ASSERT_TRUE(chapter && Add(*chapter, "Width", "Length") && Add(*chapter, "Count", "Integer"));
  ASSERT_EQ(chapter->SetDefaultValue(U("Count"), 2), S_OK);
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  // Taken away after the chapter is complete, so Width is still a keyword but has no old attribute
  // to read. Count keeps its own, which shows that the gap does not stop the keywords after it.
  ASSERT_EQ(values->RemoveAttribute("Width"), S_OK);
  EXPECT_EQ(Migrate(), S_OK);
  EXPECT_EQ(Version(values.get()), 7);
  // The feature is still created for Width; only its value is missing, which is why the default
  // value read at the end answers 0.
  Ref<QAXISpecObject> width = KeywordValue(values.get(), "Width");
  ASSERT_TRUE(width);
  EXPECT_FALSE(HasAttribute(values.get(), "Count"));
  int count = 0;
  EXPECT_EQ(chapter->GetDefaultValue(U("Count"), count), 1);
  EXPECT_EQ(count, 2);
  double none = 0;
  EXPECT_EQ(chapter->GetDefaultValue(U("Width"), none), 0);
}

// Sound behaviour: extensions that read the old version before the migration use the new
// storage after it.
TEST_F(QAXCatalogMigrationTest, VersionsReadBeforeTheMigrationAreReadAgainAfterIt) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pins", 5);
  ASSERT_TRUE(chapter && Add(*chapter, "Size", "Integer"));
  ASSERT_EQ(chapter->SetDefaultValue(U("Size"), 6), S_OK);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "P1");
  ASSERT_TRUE(description);
  int size = 0;
  // P1 has no value of its own, so the 6 comes from the chapter. The read also makes the
  // description work with the old version before the migration changes it.
  ASSERT_EQ(description->GetInteger(U("Size"), size), S_OK);
  ASSERT_EQ(size, 6);
  ASSERT_EQ(Migrate(), S_OK);

  // Both writes go through the references held since before the migration. The new numbers, 21 and
  // 5, differ from the old 6, so finding them in the keyword values proves where the writes went.
  ASSERT_EQ(description->SetInteger(U("Size"), 21), S_OK);
  ASSERT_EQ(chapter->SetDefaultValue(U("Size"), 5), S_OK);
  bool set = false;
  EXPECT_EQ(IntegerOf(KeywordValue(description.get(), "Size").get(), "ValueInteger", set), 21);
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  EXPECT_EQ(IntegerOf(KeywordValue(values.get(), "Size").get(), "ValueInteger", set), 5);
}

TEST_F(QAXCatalogMigrationTest, FamilyDefaultValuesKeepTheirOwnValues) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Nuts", 5);
  ASSERT_TRUE(chapter && Add(*chapter, "Size", "Integer") && Add(*chapter, "Coated", "Boolean"));
  ASSERT_EQ(chapter->SetDefaultValue(U("Size"), 1), S_OK);
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  // The family is an instance of the chapter's default values, so it starts from their content.
  // Its own Size of 9 then stands against the chapter's 1, and the migration must carry over the
  // 9.
  Ref<QAXISpecObject> family(values->Instanciate(U("NutFamily"), _container.get()));
  ASSERT_TRUE(family);
  kelvory::test::SetFeature(chapter.get(), "ListDefaultValues", family.get());
  kelvory::test::SetInteger(family.get(), "Size", 9);
  EXPECT_EQ(Migrate(), S_OK);
  bool set = false;
  EXPECT_EQ(IntegerOf(KeywordValue(family.get(), "Size").get(), "ValueInteger", set), 9);
  EXPECT_TRUE(set);
  // The returned number is ignored because 0 would be ambiguous; only the set flag tells that
  // Coated has no value.
  IntegerOf(KeywordValue(family.get(), "Coated").get(), "ValueInteger", set);
  EXPECT_FALSE(set) << "no old value: the keyword value keeps the default, none";
}

} // namespace
} // namespace kelvory::test::migration
