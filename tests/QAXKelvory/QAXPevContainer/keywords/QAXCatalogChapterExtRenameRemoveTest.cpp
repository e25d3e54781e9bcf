// Renaming and removing a chapter's keywords: the model, the keyword list and the name index stay
// in step, also compared with a cache read afresh from the model.
#include "ChapterKeywordsFixture.h"

namespace kelvory::test::chapterkw {
namespace {

using ResetFn = HRESULT(QAXICatalogChapter*&);
// The function is looked up by its mangled name, which encodes its parameter, a reference to a
// QAXICatalogChapter pointer. If that signature changes, both this string and ResetFn must change
// with it; the compiler cannot notice a mismatch.
const char* const kReset = "_Z24ResetChapterKeywordCacheRP18QAXICatalogChapter";

class QAXCatalogChapterExtRenameRemoveTest : public ChapterKeywordsTest {
protected:
  // Which of the names the chapter finds, and as which keyword's feature name.
  std::vector<std::string> Lookups(QAXICatalogChapter& iChapter,
                                   std::initializer_list<const char*> iNames) {
    // The answer is the feature name of the keyword found, whichever name was asked for, so it
    // tells which keyword an index entry leads to. A keyword "Size" shown as "Diameter" answers
    // "Size" for both names, and "-" marks a name that is not found.
    std::vector<std::string> found;
    for (const char* name : iNames) {
      Ref<QAXICatalogKeyword> keyword = Find(iChapter, name);
      found.push_back(keyword ? Text(keyword->GetName()) : "-");
    }
    return found;
  }
  // After this call the next lookup reads the keywords from the model again, which lets a test
  // compare the index kept up to date in place with a fresh one.
  void Reset(QAXICatalogChapter* iChapter) {
    ResetFn* reset = LibraryFunction<ResetFn>(kReset);
    // A fatal failure here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset(iChapter), S_OK);
  }
};

TEST_F(QAXCatalogChapterExtRenameRemoveTest, ARenamedKeywordIsFoundUnderItsNewAndFeatureNames) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Rods");
  Ref<QAXICatalogKeyword> size = Add(*chapter, "Size", "Length");
  ASSERT_TRUE(Add(*chapter, "Grade", "String"));
  // The keyword now has two entries in the name index, one for its display name and one for its
  // feature name.
  ASSERT_EQ(chapter->RenameKeyword(size.get(), QAXUnicodeString("Diameter")), S_OK);
  EXPECT_EQ(Text(size->GetDisplayName()), "Diameter");
  EXPECT_EQ(Lookups(*chapter, {"Diameter", "Size", "Grade"}),
            (std::vector<std::string>{"Size", "Size", "Grade"}));
  // On a second rename the entry of the previous display name must go: "Diameter" finds nothing
  // afterwards, while the feature name "Size" still works.
  ASSERT_EQ(chapter->RenameKeyword(size.get(), QAXUnicodeString("Width")), S_OK);
  const std::vector<std::string> inPlace = Lookups(*chapter, {"Width", "Diameter", "Size"});
  EXPECT_EQ(inPlace, (std::vector<std::string>{"Size", "-", "Size"}));
  // A rename keeps the keyword's place in the list, so "Width" stays ahead of "Grade".
  EXPECT_EQ(DisplayNames(*chapter), (std::vector<std::string>{"Width", "Grade"}));
  // Read again from the model, the chapter finds the same.
  Reset(chapter.get());
  EXPECT_EQ(Lookups(*chapter, {"Width", "Diameter", "Size"}), inPlace);
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, ARenameToATakenOrTheSameNameIsRefused) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Tubes");
  Ref<QAXICatalogKeyword> outer = Add(*chapter, "Outer", "Length");
  Ref<QAXICatalogKeyword> inner = Add(*chapter, "Inner", "Length");
  // The current display name and one used by another keyword are both refused with E_FAIL, and
  // neither attempt may change the display name or the index.
  EXPECT_EQ(chapter->RenameKeyword(outer.get(), QAXUnicodeString("Outer")), E_FAIL);
  EXPECT_EQ(chapter->RenameKeyword(outer.get(), QAXUnicodeString("Inner")), E_FAIL);
  EXPECT_EQ(Text(outer->GetDisplayName()), "Outer");
  EXPECT_EQ(Lookups(*chapter, {"Outer", "Inner"}), (std::vector<std::string>{"Outer", "Inner"}));
  // Back to its own feature name is no conflict.
  ASSERT_EQ(chapter->RenameKeyword(outer.get(), QAXUnicodeString("D")), S_OK);
  // "Outer" is still in the index as this keyword's feature name, so the check for a taken name
  // has to ask whose entry it is. "D" is dropped, as with any earlier display name.
  EXPECT_EQ(chapter->RenameKeyword(outer.get(), QAXUnicodeString("Outer")), S_OK);
  EXPECT_EQ(Lookups(*chapter, {"Outer", "D"}), (std::vector<std::string>{"Outer", "-"}));
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, AKeywordOfAnotherChapterIsNeitherRenamedNorRemoved) {
  Ref<QAXICatalogChapter> mine = MakeChapter("Mine");
  Ref<QAXICatalogChapter> other = MakeChapter("Other");
  Ref<QAXICatalogKeyword> foreign = Add(*other, "Size", "Integer");
  // Both chapters hold a keyword named "Size", so a check by name alone would act on the wrong
  // one. Ownership has to be decided by the keyword object.
  ASSERT_TRUE(Add(*mine, "Size", "Integer"));
  EXPECT_EQ(mine->RemoveKeyword(foreign.get()), E_FAIL);
  EXPECT_EQ(mine->RenameKeyword(foreign.get(), QAXUnicodeString("Width")), E_FAIL);
  EXPECT_EQ(mine->RemoveKeyword(nullptr), E_FAIL);
  EXPECT_EQ(DisplayNames(*mine), std::vector<std::string>{"Size"});
  EXPECT_EQ(DisplayNames(*other), std::vector<std::string>{"Size"});
  EXPECT_EQ(Text(foreign->GetDisplayName()), "Size");
  // The refused removal must leave the other chapter's value feature in place too.
  EXPECT_EQ(FeaturesOf(SingleFeature(other.get(), "DefaultValues").get(), "KeywordsValues").size(),
            1u);
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, RemovingAKeywordRemovesItsValuesFromEveryDescription) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Gears");
  Ref<QAXICatalogKeyword> teeth = Add(*chapter, "Teeth", "Integer");
  Ref<QAXICatalogKeyword> module = Add(*chapter, "Module", "Length");
  // Two descriptions made as instances of the default values, one an instance of the other.
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  // The default values, the first description and the second form a chain of instances, so
  // removing a keyword has to reach values two steps away from the default ones.
  Ref<QAXISpecObject> first(values->Instanciate(QAXUnicodeString("G1"), _container.get()));
  ASSERT_TRUE(first);
  SetFeature(chapter.get(), "Descriptions", first.get());
  Ref<QAXISpecObject> second(first->Instanciate(QAXUnicodeString("G2"), _container.get()));
  ASSERT_TRUE(second);
  SetFeature(chapter.get(), "Descriptions", second.get());
  // This confirms that the second description received both values through the chain; without it,
  // the count of one after the removal would prove little.
  ASSERT_EQ(FeaturesOf(second.get(), "KeywordsValues").size(), 2u);

  ASSERT_EQ(chapter->RemoveKeyword(teeth.get()), S_OK);
  for (QAXISpecObject* holder : {values.get(), first.get(), second.get()}) {
    std::vector<Ref<QAXISpecObject>> kept = FeaturesOf(holder, "KeywordsValues");
    ASSERT_EQ(kept.size(), 1u) << Text(holder->GetName());
    // With a start position of 0, rfind gives 0 only if the name begins with "Module", so a value
    // whose name has something added at the end still matches.
    EXPECT_EQ(Text(kept[0]->GetName()).rfind("Module", 0), 0u);
  }
  EXPECT_TRUE(FeaturesOf(chapter.get(), "Keywords").size() == 1);
  EXPECT_EQ(DisplayNames(*chapter), std::vector<std::string>{"Module"});
  EXPECT_EQ(Lookups(*chapter, {"Teeth", "Module"}), (std::vector<std::string>{"-", "Module"}));
  // The lookups are repeated on a cache read from the model, which shows that the keyword is gone
  // there and not just from the index.
  Reset(chapter.get());
  EXPECT_EQ(Lookups(*chapter, {"Teeth", "Module"}), (std::vector<std::string>{"-", "Module"}));
}

// Sound behaviour: an index entry is removed only when it is the removed keyword's.
TEST_F(QAXCatalogChapterExtRenameRemoveTest, RemovingAKeywordLeavesAnotherKeywordsEntry) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Keys");
  // After the rename below, this keyword has the feature name "A" and the display name "B", and
  // both entries of the index lead to it.
  Ref<QAXICatalogKeyword> k2 = Add(*chapter, "A", "Integer");
  ASSERT_EQ(chapter->RenameKeyword(k2.get(), QAXUnicodeString("B")), S_OK);
  // "B" as a feature name: its display name is taken, so the index leaves it out.
  Ref<QAXICatalogKeyword> b = Add(*chapter, "B", "Integer");
  // AddKeyword turns down a feature name already in use, but not one that is merely another
  // keyword's display name, so this call succeeds.
  ASSERT_TRUE(b);
  EXPECT_EQ(Lookups(*chapter, {"B", "A"}), (std::vector<std::string>{"A", "A"}));
  // Both names of the removed keyword are "B", yet the entry "B" leads to k2. Erasing it by name
  // alone would change the lookups from "A", "A" to "-", "A".
  ASSERT_EQ(chapter->RemoveKeyword(b.get()), S_OK);
  EXPECT_EQ(Lookups(*chapter, {"B", "A"}), (std::vector<std::string>{"A", "A"}));
  // The "B" that remains is the display name of k2.
  EXPECT_EQ(DisplayNames(*chapter), std::vector<std::string>{"B"});
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, AnOldCatalogLosesTheKeywordsAttributeEverywhere) {
  // Version 5 selects the old layout, in which a keyword's value is an attribute of the default
  // values and of the descriptions made from them.
  Ref<QAXICatalogChapter> chapter = MakeChapter("Springs", 5);
  Ref<QAXICatalogKeyword> rate = Add(*chapter, "Rate", "Real");
  ASSERT_TRUE(Add(*chapter, "Turns", "Integer"));
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecObject> description(values->Instanciate(QAXUnicodeString("S1"), _container.get()));
  SetFeature(chapter.get(), "Descriptions", description.get());
  // The description must have the attribute before the removal, or its absence afterwards would
  // mean nothing.
  ASSERT_TRUE(HasAttribute(description.get(), "Rate"));
  ASSERT_EQ(chapter->RemoveKeyword(rate.get()), S_OK);
  EXPECT_FALSE(HasAttribute(values.get(), "Rate"));
  EXPECT_FALSE(HasAttribute(description.get(), "Rate"));
  EXPECT_TRUE(HasAttribute(values.get(), "Turns"));
  EXPECT_EQ(DisplayNames(*chapter), std::vector<std::string>{"Turns"});
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, AnOldCatalogWithoutTheKeywordsAttributeKeepsIt) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Clips", 5);
  Ref<QAXICatalogKeyword> width = Add(*chapter, "Width", "Length");
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  // Taking the attribute away by hand leaves a keyword without its value, so that RemoveKeyword
  // fails on the value.
  ASSERT_EQ(values->RemoveAttribute("Width"), S_OK);
  EXPECT_EQ(chapter->RemoveKeyword(width.get()), E_FAIL);
  // A failed removal has to leave the keyword both listed and findable, not half removed.
  EXPECT_EQ(DisplayNames(*chapter), std::vector<std::string>{"Width"});
  EXPECT_EQ(Lookups(*chapter, {"Width"}), std::vector<std::string>{"Width"});
}

TEST_F(QAXCatalogChapterExtRenameRemoveTest, AfterAResetTheChapterSeesKeywordsWrittenToTheModel) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Caps");
  ASSERT_TRUE(Add(*chapter, "Height", "Length"));
  // The factory makes a literal that belongs to no chapter yet; it joins this one only when it is
  // written to "Keywords" below.
  QAXICatalogKeyword* made = nullptr;
  ASSERT_EQ(
      _keywordFactory->CreateKeyword(QAXUnicodeString("Colour"), QAXUnicodeString("String"), made),
      S_OK);
  Ref<QAXICatalogKeyword> colour(made);
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(colour.get(), IID_QAXISpecObject);
  // Written behind the document's change callbacks, which would reset the cache themselves.
  _doc->RemoveAllCallbacks(nullptr, nullptr);
  SetFeature(chapter.get(), "Keywords", feature.get());
  // The miss shows that lookups are answered from the cache, which does not yet know of the new
  // keyword.
  EXPECT_FALSE(Find(*chapter, "Colour"));
  Reset(chapter.get());
  EXPECT_TRUE(Find(*chapter, "Colour"));
  EXPECT_EQ(DisplayNames(*chapter), (std::vector<std::string>{"Height", "Colour"}));
  ResetFn* reset = LibraryFunction<ResetFn>(kReset);
  // The function takes its pointer by reference, so the null has to be passed in a variable.
  QAXICatalogChapter* none = nullptr;
  EXPECT_EQ(reset(none), E_FAIL);
}

} // namespace
} // namespace kelvory::test::chapterkw
