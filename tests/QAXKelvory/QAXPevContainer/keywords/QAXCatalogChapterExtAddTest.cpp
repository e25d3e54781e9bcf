// Adding, finding and listing a chapter's keywords, and the naming check of new names.
#include "ChapterKeywordsFixture.h"

#include "QAXError.h"

namespace kelvory::test::chapterkw {
namespace {

using QAXCatalogChapterExtAddTest = ChapterKeywordsTest;

// Both forms of AddKeyword are used on one chapter, five calls with a type name and one with a
// type object, to show that they fill the same list and the same name index.
TEST_F(QAXCatalogChapterExtAddTest, KeywordsOfEveryTypeAreListedInOrderAndFoundByName) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  const char* const names[][2] = {{"Count", "Integer"},
                                  {"Ratio", "Real"},
                                  {"Coated", "Boolean"},
                                  {"Material", "String"},
                                  {"Length", "Length"}};
  for (const auto& n : names)
    ASSERT_TRUE(Add(*chapter, n[0], n[1])) << n[0];
  // The form that takes the type itself.
  QAXIFepType* angle = nullptr;
  // The found type is held by angleType until the test ends, so the raw pointer handed to
  // AddKeyword stays valid.
  ASSERT_EQ(_keywordFactory->FindType(QAXUnicodeString("Angle"), angle), S_OK);
  Ref<QAXIFepType> angleType(angle);
  QAXICatalogKeyword* tilt = nullptr;
  ASSERT_EQ(chapter->AddKeyword(QAXUnicodeString("Tilt"), angle, tilt), S_OK);
  Ref<QAXICatalogKeyword> tiltKeyword(tilt);

  // The expected order is the order of the calls, so "Tilt" comes last although it went in through
  // the other form.
  EXPECT_EQ(DisplayNames(*chapter),
            (std::vector<std::string>{"Count", "Ratio", "Coated", "Material", "Length", "Tilt"}));
  for (const char* name : {"Count", "Ratio", "Coated", "Material", "Length", "Tilt"}) {
    Ref<QAXICatalogKeyword> found = Find(*chapter, name);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(Text(found->GetName()), name);
  }
  Ref<QAXIFepType> type(Find(*chapter, "Length")->GetType());
  ASSERT_TRUE(type);
  EXPECT_EQ(Text(type->GetName()), "Length");
  EXPECT_FALSE(Find(*chapter, "Width"));
  // The output starts as a valid keyword rather than null, so the null check below proves that
  // FindKeyword clears it even when it answers E_FAIL.
  QAXICatalogKeyword* absent = tilt;
  EXPECT_EQ(chapter->FindKeyword(QAXUnicodeString("Width"), absent), E_FAIL);
  EXPECT_EQ(absent, nullptr);
}

// In a chapter of the fixture's default version, a keyword's value is a feature of its own under
// "KeywordsValues", and its "KeywordRef" leads back to the keyword. Code that removes a keyword
// has to deal with both the keyword and these value features.
TEST_F(QAXCatalogChapterExtAddTest, EachKeywordGetsItsValueInTheDefaultValues) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Nuts");
  Ref<QAXICatalogKeyword> size = Add(*chapter, "Size", "Integer");
  Ref<QAXICatalogKeyword> thread = Add(*chapter, "Thread", "String");
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  std::vector<Ref<QAXISpecObject>> kept = FeaturesOf(values.get(), "KeywordsValues");
  // This has to be fatal, since both elements are indexed right after it.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(Text(kept[0]->GetName()), "Size");
  EXPECT_EQ(Text(kept[1]->GetName()), "Thread");
  // The two sides are different interfaces, so they are compared as objects and not as pointers.
  EXPECT_TRUE(SameObject(SingleFeature(kept[0].get(), "KeywordRef").get(), size.get()));
  EXPECT_TRUE(SameObject(SingleFeature(kept[1].get(), "KeywordRef").get(), thread.get()));
  // The keyword lives in the chapter's "Keywords".
  std::vector<Ref<QAXISpecObject>> inModel = FeaturesOf(chapter.get(), "Keywords");
  ASSERT_EQ(inModel.size(), 2u);
  EXPECT_TRUE(SameObject(inModel[0].get(), size.get()));
}

// In the old layout the default values carry one attribute per keyword, named like the keyword,
// and "KeywordsValues" stays empty.
TEST_F(QAXCatalogChapterExtAddTest, AnOldCatalogKeepsADefaultValueAsAnAttributeOfItsKind) {
  // No "Version" at all reads as an old catalog.
  Ref<QAXICatalogChapter> chapter = MakeChapter("Old", -1);
  ASSERT_TRUE(Add(*chapter, "Count", "Integer"));
  ASSERT_TRUE(Add(*chapter, "Label", "String"));
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecAttrAccess> access = AccessOf(values.get());
  Ref<QAXISpecAttrKey> count = KeyOf(*access, "Count");
  Ref<QAXISpecAttrKey> label = KeyOf(*access, "Label");
  ASSERT_TRUE(count && label);
  // The attribute's kind follows the keyword's type: the Integer keyword "Count" gives 28 and the
  // String keyword "Label" gives 18.
  EXPECT_EQ(access->GetType(count.get()), 28);
  EXPECT_EQ(access->GetType(label.get()), 18);
  EXPECT_TRUE(FeaturesOf(values.get(), "KeywordsValues").empty());
}

TEST_F(QAXCatalogChapterExtAddTest, ANameEndingInADotAndDigitsIsRefused) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Bolts");
  // Taken before the refused calls and compared after them, so a literal left behind by a refusal
  // would show up.
  const int literals = LiteralCount();
  // Each row holds the refused name and the name the error offers as its second parameter. All
  // trailing groups of a dot and digits are dropped, not just the last one: "x.1.2" gives "x", not
  // "x.1".
  const char* const refused[][2] = {{"Size.2", "Size"}, {"x.1.2", "x"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r[0]);
    // Without this, the second row could pass on the error left by the first.
    QAXError::ClearLastError();
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_TRUE(
        FAILED(chapter->AddKeyword(QAXUnicodeString(r[0]), QAXUnicodeString("Integer"), keyword)));
    EXPECT_EQ(keyword, nullptr);
    Ref<QAXError> error(QAXError::QAXGetLastError());
    ASSERT_TRUE(error);
    EXPECT_EQ(std::string(error->GetMsgId().CastToCharPtr()), "NamingConvention.ErrorMessage");
    EXPECT_EQ(std::string(error->GetMsgCatalog().CastToCharPtr()), "QAXPevMsg");
    EXPECT_EQ(error->GetInformationOnErrorType(), 2);
    // Parameters are counted from 1, and both are read next, so a wrong count must stop the test
    // here.
    ASSERT_EQ(error->GetNLSParameterCount(), 2);
    EXPECT_EQ(Text(error->GetNLSParameter(1)), r[0]);
    EXPECT_EQ(Text(error->GetNLSParameter(2)), r[1]);
    // The message has a real text naming the refused name.
    EXPECT_NE(Text(error->GetNLSMessage()).find(r[0]), std::string::npos);
  }
  EXPECT_EQ(LiteralCount(), literals);
  EXPECT_TRUE(DisplayNames(*chapter).empty());
  // These are near misses of the rule: "Size2" has no dot, "Size.2a" does not end in a digit, "A."
  // has no digits after its dot, and ".5" has nothing before its dot.
  for (const char* accepted : {"Size2", "Size.2a", "A.", ".5"})
    EXPECT_TRUE(Add(*chapter, accepted, "Integer")) << accepted;
  EXPECT_EQ(DisplayNames(*chapter), (std::vector<std::string>{"Size2", "Size.2a", "A.", ".5"}));
}

TEST_F(QAXCatalogChapterExtAddTest, AFeatureNameAlreadyInTheChapterAnswersSFalse) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pins");
  ASSERT_TRUE(Add(*chapter, "Diameter", "Length"));
  const int literals = LiteralCount();
  QAXICatalogKeyword* again = nullptr;
  // S_FALSE is a success code, so a caller that tests only SUCCEEDED would go on with a null
  // keyword. The output has to be checked as well.
  EXPECT_EQ(chapter->AddKeyword(QAXUnicodeString("Diameter"), QAXUnicodeString("Real"), again),
            S_FALSE);
  EXPECT_EQ(again, nullptr);
  // The literal, the list and the default values are each checked, because a second "Diameter"
  // could slip into one of them alone.
  EXPECT_EQ(LiteralCount(), literals);
  EXPECT_EQ(DisplayNames(*chapter), std::vector<std::string>{"Diameter"});
  EXPECT_EQ(
      FeaturesOf(SingleFeature(chapter.get(), "DefaultValues").get(), "KeywordsValues").size(), 1u);
}

TEST_F(QAXCatalogChapterExtAddTest, EmptyNamesTypesAndUnknownTypesAreRefused) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Washers");
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(chapter->AddKeyword(QAXUnicodeString(), QAXUnicodeString("Integer"), keyword), E_FAIL);
  EXPECT_EQ(chapter->AddKeyword(QAXUnicodeString("A"), QAXUnicodeString(), keyword), E_FAIL);
  // The cast selects the form that takes the type itself, which has its own null check to prove.
  EXPECT_EQ(chapter->AddKeyword(QAXUnicodeString("A"), static_cast<QAXIFepType*>(nullptr), keyword),
            E_FAIL);
  // Only failure is required here, not E_FAIL in particular, unlike the three calls above.
  EXPECT_TRUE(FAILED(
      chapter->AddKeyword(QAXUnicodeString("A"), QAXUnicodeString("NoSuchMagnitude"), keyword)));
  EXPECT_EQ(keyword, nullptr);
  EXPECT_TRUE(DisplayNames(*chapter).empty());
}

// Sound behaviour: a keyword whose value feature cannot be made is not left behind.
TEST_F(QAXCatalogChapterExtAddTest, AKeywordWithoutRoomForItsValueIsRemovedAgain) {
  // The chapter is put together by hand instead of through MakeChapter, so that its default values
  // can lack the place where a keyword's value goes.
  Ref<QAXISpecObject> feature = Make("QAXCatalogChapter", "QAXSU_Broken");
  // Default values that claim version 7 but hold no "KeywordsValues".
  Ref<QAXISpecObject> values = Make("QAXCatalogChapter", "Broken");
  ASSERT_TRUE(values->AddAttribute("Version", 28));
  // Version 7 selects the layout with value features, where version 5 or no version would store an
  // attribute. AddKeyword then looks for "KeywordsValues", finds none and has to undo the keyword.
  SetInteger(values.get(), "Version", 7);
  SetFeature(feature.get(), "DefaultValues", values.get());
  Ref<QAXICatalogChapter> chapter = Chapter(feature.get());
  ASSERT_TRUE(chapter);
  const int literals = LiteralCount();
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(chapter->AddKeyword(QAXUnicodeString("Size"), QAXUnicodeString("Integer"), keyword),
            E_FAIL);
  EXPECT_EQ(keyword, nullptr);
  // The undo must reach the literals, the chapter's list and the name lookup, so each is checked.
  EXPECT_EQ(LiteralCount(), literals);
  EXPECT_TRUE(DisplayNames(*chapter).empty());
  EXPECT_FALSE(Find(*chapter, "Size"));
}

TEST_F(QAXCatalogChapterExtAddTest, AChapterWithoutKeywordsListsNone) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Empty");
  // Called without a list, ListKeywords returns a new one that the caller must delete, hence the
  // unique_ptr. An empty chapter gives an empty list, not null.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> listed(chapter->ListKeywords());
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->Size(), 0);
  // A list given is emptied and refilled.
  ASSERT_TRUE(Add(*chapter, "Only", "Boolean"));
  // The list is passed through a separate pointer, so the comparison after the call shows that the
  // given list was filled and not replaced by another.
  QAXListValQAXICatalogKeyword_var* given = listed.get();
  EXPECT_EQ(chapter->ListKeywords(given), S_OK);
  EXPECT_EQ(given, listed.get());
  EXPECT_EQ(listed->Size(), 1);
  // A second call on the filled list must still give 1; appending without emptying would give 2.
  EXPECT_EQ(chapter->ListKeywords(given), S_OK);
  EXPECT_EQ(listed->Size(), 1);
}

} // namespace
} // namespace kelvory::test::chapterkw
