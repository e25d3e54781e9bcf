// The end-chapter flag and its forced "intermediate" value, the forwarding of a family creation,
// the icon name and the dictionary type, and the chapter's name.
#include "ChapterContentsFixture.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::chaptercontents {
namespace {

using QAXCatalogChapterFlagsTest = ChapterContentsTest;

// A chapter-typed feature outside the catalog model, with only the attributes given.
Ref<QAXISpecObject> FreeChapter(QAXBaseUnknown* iContainer, int iEndKind) {
  Ref<QAXISpecObject> feature(QAXSpecObjServices::CreateFreeFeature(
      iContainer, "QAXCatalogChapter", QAXUnicodeString("QAXSU_Free")));
  // An iEndKind of 0 means no end-chapter attribute at all. The key returned by AddAttribute is
  // not needed and is released at once.
  if (feature && iEndKind)
    Ref<QAXISpecAttrKey>(feature->AddAttribute("kindIsEndChapter", iEndKind));
  return feature;
}

TEST_F(QAXCatalogChapterFlagsTest, TheNameIsTheChaptersAlias) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Hinges");
  // No "Name" yet: the feature name without its start-up prefix.
  EXPECT_EQ(Text(chapter->GetName()), "Hinges");
  SetString(chapter.get(), "Name", "Door hinges");
  EXPECT_EQ(Text(chapter->GetName()), "Door hinges");
}

// The value stored in kindIsEndChapter, with the answers expected from IsEndChapter and
// IsIntermediate.
struct EndCase {
  int stored; // -1: never written
  unsigned char end;
  HRESULT intermediate;
};

class EndChapterFlagTest : public ChapterContentsTest,
                           public ::testing::WithParamInterface<EndCase> {};

// Only the value 2 marks a forced intermediate chapter, and IsEndChapter then answers 0. Other
// values are passed on as they are, so a stored 3 comes back as 3 and not as 1.
TEST_P(EndChapterFlagTest, TheStoredValueDecides) {
  const EndCase& row = GetParam();
  Ref<QAXICatalogChapter> chapter = MakeChapter("Flag");
  if (row.stored >= 0)
    SetInteger(chapter.get(), "kindIsEndChapter", row.stored);
  EXPECT_EQ(chapter->IsEndChapter(), row.end) << row.stored;
  EXPECT_EQ(IsIntermediate(chapter.get()), row.intermediate) << row.stored;
}

INSTANTIATE_TEST_SUITE_P(Values, EndChapterFlagTest,
                         ::testing::Values(EndCase{-1, 0, E_FAIL}, EndCase{0, 0, E_FAIL},
                                           EndCase{1, 1, E_FAIL}, EndCase{2, 0, S_OK},
                                           EndCase{3, 3, E_FAIL}));

// Starts from an end chapter, so the first call has to replace 1 by 2. The second finds 2 already
// there and still answers S_OK.
TEST_F(QAXCatalogChapterFlagsTest, ForcingIntermediateWritesTwoOnce) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Forced");
  SetInteger(chapter.get(), "kindIsEndChapter", 1);
  EXPECT_EQ(SetIntermediate(chapter.get()), S_OK);
  EXPECT_EQ(IsIntermediate(chapter.get()), S_OK);
  EXPECT_EQ(chapter->IsEndChapter(), 0);
  EXPECT_EQ(SetIntermediate(chapter.get()), S_OK);
  EXPECT_EQ(IsIntermediate(chapter.get()), S_OK);
  // A forced intermediate chapter builds no family.
  EXPECT_EQ(chapter->CreateFamilyFromDesignTable(nullptr), E_FAIL);
}

// Tells two cases apart: an attribute of another kind answers S_FALSE, while a missing attribute
// or a null feature answers E_FAIL.
TEST_F(QAXCatalogChapterFlagsTest, TheFlagOfAnotherKindOrWithoutAttributeIsNotTouched) {
  Ref<QAXISpecObject> text = FreeChapter(_container.get(), QAXSpecKindString);
  Ref<QAXISpecObject> none = FreeChapter(_container.get(), 0);
  ASSERT_TRUE(text && none);
  EXPECT_EQ(IsIntermediate(text.get()), S_FALSE);
  EXPECT_EQ(SetIntermediate(text.get()), S_FALSE);
  Ref<QAXISpecAttrAccess> access = AccessOf(text.get());
  // S_FALSE must also mean that nothing was written, so the string attribute still has no value.
  EXPECT_FALSE(access->IsValuated(KeyOf(*access, "kindIsEndChapter").get()));
  EXPECT_EQ(IsIntermediate(none.get()), E_FAIL);
  EXPECT_EQ(SetIntermediate(none.get()), E_FAIL);
  EXPECT_EQ(IsIntermediate(nullptr), E_FAIL);
  EXPECT_EQ(SetIntermediate(nullptr), E_FAIL);
  Ref<QAXICatalogChapter> chapter = Chapter(none.get());
  ASSERT_TRUE(chapter);
  // IsEndChapter has no way to report a failure, so a missing attribute reads as 0, "not an end
  // chapter".
  EXPECT_EQ(chapter->IsEndChapter(), 0);
}

// An end chapter hands the creation to its private side; none answers yet, and that failure is
// the result.
TEST_F(QAXCatalogChapterFlagsTest, AnEndChapterForwardsTheFamilyCreation) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Family");
  SetInteger(chapter.get(), "kindIsEndChapter", 1);
  const HRESULT hr = chapter->CreateFamilyFromDesignTable(nullptr);
  EXPECT_TRUE(FAILED(hr));
  // A result other than E_NOTIMPL shows that the failure comes from the call that was passed on
  // and not from an unimplemented method.
  EXPECT_NE(hr, E_NOTIMPL);
  EXPECT_EQ(Count(*chapter), 0);
}

// One text written to both the icon name and the dictionary type. The read field is what the
// getters leave in the output, even when they fail.
struct TextCase {
  const char* stored; // null: never written
  HRESULT result;
  const char* read;
};

// Both properties follow the same rules, so each row is run against the two of them.
class IconAndDictionaryTest : public ChapterContentsTest,
                              public ::testing::WithParamInterface<TextCase> {};

TEST_P(IconAndDictionaryTest, AnEmptyOrBlankTextFailsWithTheTextRead) {
  const TextCase& row = GetParam();
  Ref<QAXICatalogChapter> chapter = MakeChapter("Texts");
  if (row.stored) {
    EXPECT_EQ(chapter->SetIconName(QAXUnicodeString(row.stored)), S_OK);
    EXPECT_EQ(chapter->SetDictionaryType(QAXUnicodeString(row.stored)), S_OK);
  }
  // Both outputs start filled, which shows that a failing read still overwrites them.
  QAXUnicodeString icon("before");
  QAXUnicodeString type("before");
  EXPECT_EQ(chapter->GetIconName(icon), row.result);
  EXPECT_EQ(chapter->GetDictionaryType(type), row.result);
  EXPECT_EQ(Text(icon), row.read);
  EXPECT_EQ(Text(type), row.read);
}

// Exactly one blank counts as no text, yet it is still handed back. Two blanks pass as a real
// text.
INSTANTIATE_TEST_SUITE_P(Texts, IconAndDictionaryTest,
                         ::testing::Values(TextCase{nullptr, E_FAIL, ""}, TextCase{"", E_FAIL, ""},
                                           TextCase{" ", E_FAIL, " "}, TextCase{"  ", S_OK, "  "},
                                           TextCase{"I_Screw", S_OK, "I_Screw"}));

TEST_F(QAXCatalogChapterFlagsTest, TextsOfAChapterWithoutTheirAttributesFail) {
  Ref<QAXISpecObject> feature = FreeChapter(_container.get(), 0);
  Ref<QAXICatalogChapter> chapter = Chapter(feature.get());
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->SetIconName(QAXUnicodeString("I_Screw")), E_FAIL);
  EXPECT_EQ(chapter->SetDictionaryType(QAXUnicodeString("Pipes")), E_FAIL);
  QAXUnicodeString text("before");
  EXPECT_EQ(chapter->GetIconName(text), E_FAIL);
  // With no attribute to read, the output is emptied and does not keep "before".
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(chapter->GetDictionaryType(text), E_FAIL);
  // The feature has no DefaultValues attribute either, so the chapter answers null.
  Ref<QAXICatalogDescription> values(chapter->GetDefaultValues());
  EXPECT_FALSE(values);
}

} // namespace
} // namespace kelvory::test::chaptercontents
