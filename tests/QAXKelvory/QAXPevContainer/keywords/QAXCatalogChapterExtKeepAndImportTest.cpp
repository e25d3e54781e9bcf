// A chapter's keywords across save and reopen, and keywords imported from another chapter.
#include "ChapterKeywordsFixture.h"

#include "QAXError.h"
#include "QAXGlobalFunctions.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXParmDictionary.h"

namespace kelvory::test::chapterkw {
namespace {

using QAXCatalogChapterExtKeepAndImportTest = ChapterKeywordsTest;

// The parameter is another interface of the keyword's own object, so a display unit or authorised
// values set through it belong to that keyword.
Ref<QAXIFepParm> ParameterOf(QAXICatalogKeyword* iKeyword) {
  return Ask<QAXIFepParm>(iKeyword, IID_QAXIFepParm);
}

std::string UnitName(QAXICatalogKeyword& iKeyword) {
  Ref<QAXIFepUnit> unit(iKeyword.GetUnit());
  return unit ? Text(unit->GetName()) : std::string("<none>");
}

std::string TypeName(QAXICatalogKeyword& iKeyword) {
  Ref<QAXIFepType> type(iKeyword.GetType());
  return type ? Text(type->GetName()) : std::string("<none>");
}

TEST_F(QAXCatalogChapterExtKeepAndImportTest, AReopenedChapterListsTheSameKeywords) {
  {
    // The references taken here end with this block, so none of them is still held when the
    // document is saved and reopened.
    Ref<QAXICatalogChapter> chapter = MakeChapter("Bearings");
    ASSERT_TRUE(Add(*chapter, "Bore", "Length"));
    ASSERT_TRUE(Add(*chapter, "Sealed", "Boolean"));
    ASSERT_TRUE(Add(*chapter, "Series", "String"));
    ASSERT_TRUE(Add(*chapter, "Balls", "Integer"));
    // This keyword gets both a display unit and a new display name, while "Bore" keeps the unit
    // "m". The two Length rows below can therefore tell a saved unit from the default one.
    Ref<QAXICatalogKeyword> width = Add(*chapter, "Width", "Length");
    Ref<QAXIFepUnit> mm(QAXGlobalFunctions::GetTypeDictionary()->FindUnit(QAXUnicodeString("mm")));
    ASSERT_TRUE(mm);
    EXPECT_EQ(ParameterOf(width.get())->SetDisplayUnit(mm.get()), S_OK);
    // Renaming changes the display name only. The feature name remains "Width", which the lookup
    // near the end relies on.
    ASSERT_EQ(chapter->RenameKeyword(width.get(), QAXUnicodeString("Thickness")), S_OK);
  }
  // A fatal failure inside the helper leaves only the helper, so this wrapper is needed to stop
  // the test before it uses a document that was not reopened.
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("bearings.catalog"));
  Ref<QAXICatalogChapter> chapter = FindChapter("Bearings");
  ASSERT_TRUE(chapter);
  EXPECT_EQ(DisplayNames(*chapter),
            (std::vector<std::string>{"Bore", "Sealed", "Series", "Balls", "Thickness"}));
  const char* const expected[][3] = {{"Bore", "Length", "m"},
                                     {"Sealed", "Boolean", "<none>"},
                                     {"Series", "String", "<none>"},
                                     {"Balls", "Integer", "<none>"},
                                     {"Thickness", "Length", "mm"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e[0]);
    Ref<QAXICatalogKeyword> keyword = Find(*chapter, e[0]);
    ASSERT_TRUE(keyword);
    // The expected name is read from the type the factory finds, because it can differ from the
    // name asked for: "Integer" finds a type named "IntegerType", while "Length" finds "Length".
    QAXIFepType* type = nullptr;
    ASSERT_EQ(_keywordFactory->FindType(QAXUnicodeString(e[1]), type), S_OK);
    Ref<QAXIFepType> expectedType(type);
    EXPECT_EQ(TypeName(*keyword), Text(expectedType->GetName()));
    EXPECT_EQ(UnitName(*keyword), e[2]);
  }
  // The renamed keyword is still found under its feature name.
  Ref<QAXICatalogKeyword> byFeatureName = Find(*chapter, "Width");
  ASSERT_TRUE(byFeatureName);
  EXPECT_EQ(Text(byFeatureName->GetDisplayName()), "Thickness");
  // And keeps taking new keywords.
  EXPECT_TRUE(Add(*chapter, "Load", "Real"));
}

TEST_F(QAXCatalogChapterExtKeepAndImportTest, ImportedKeywordsKeepFlagsAndAuthorisedValues) {
  Ref<QAXICatalogChapter> source = MakeChapter("Source");
  Ref<QAXICatalogKeyword> finish = Add(*source, "Finish", "String");
  Ref<QAXICatalogKeyword> pitch = Add(*source, "Pitch", "Length");
  // Each keyword gets a different flag, so the checks on the copies catch a flag that is lost and
  // also one that is set on the wrong keyword or mixed up with the other.
  finish->SetHidden(1);
  pitch->SetParameterFlag(1);
  QAXListValQAXUnicodeString finishes;
  finishes.Append(QAXUnicodeString("Zinc"));
  finishes.Append(QAXUnicodeString("Black"));
  ASSERT_EQ(ParameterOf(finish.get())->SetAuthorisedValues(finishes), S_OK);
  QAXListVal<double> pitches;
  pitches.Append(0.0005);
  pitches.Append(0.001);
  ASSERT_EQ(ParameterOf(pitch.get())->SetAuthorisedValues(pitches), S_OK);

  Ref<QAXICatalogChapter> target = MakeChapter("Target");
  // A null list asks for all the keywords of the source chapter.
  EXPECT_TRUE(SUCCEEDED(target->ImportKeywords(QAXICatalogChapter_var(source.get()), nullptr)));
  EXPECT_EQ(DisplayNames(*target), (std::vector<std::string>{"Finish", "Pitch"}));
  Ref<QAXICatalogKeyword> newFinish = Find(*target, "Finish");
  Ref<QAXICatalogKeyword> newPitch = Find(*target, "Pitch");
  ASSERT_TRUE(newFinish && newPitch);
  // An import makes new keywords in the target; it neither moves nor shares those of the source.
  EXPECT_FALSE(SameObject(newFinish.get(), finish.get()));
  EXPECT_EQ(newFinish->IsHidden(), 1);
  EXPECT_EQ(newFinish->GetParameterFlag(), 0);
  EXPECT_EQ(newPitch->IsHidden(), 0);
  EXPECT_EQ(newPitch->GetParameterFlag(), 1);
  EXPECT_EQ(TypeName(*newPitch), "Length");
  const QAXListValQAXUnicodeString& texts = ParameterOf(newFinish.get())->GetAuthorisedTexts();
  ASSERT_EQ(texts.Size(), 2);
  // These lists count from 1, so texts[1] is the first value appended and texts[2] the second.
  EXPECT_EQ(Text(texts[1]), "Zinc");
  EXPECT_EQ(Text(texts[2]), "Black");
  const QAXListVal<double>& reals = ParameterOf(newPitch.get())->GetAuthorisedReals();
  ASSERT_EQ(reals.Size(), 2);
  EXPECT_DOUBLE_EQ(reals[2], 0.001);
  // The source keeps its own.
  EXPECT_EQ(DisplayNames(*source), (std::vector<std::string>{"Finish", "Pitch"}));
}

TEST_F(QAXCatalogChapterExtKeepAndImportTest, ImportingNothingFails) {
  Ref<QAXICatalogChapter> source = MakeChapter("Bare");
  Ref<QAXICatalogChapter> target = MakeChapter("Into");
  // The source chapter has no keywords, so there is nothing to import, and that is answered as a
  // failure rather than as an empty success.
  EXPECT_EQ(target->ImportKeywords(QAXICatalogChapter_var(source.get()), nullptr), E_FAIL);
  QAXListValQAXICatalogKeyword_var none;
  // An empty list is a separate case from a null one, and it fails as well.
  EXPECT_EQ(target->ImportKeywords(QAXICatalogChapter_var(source.get()), &none), E_FAIL);
  EXPECT_TRUE(DisplayNames(*target).empty());
}

// Sound behaviour: a keyword left out is reported even when a later one is imported.
TEST_F(QAXCatalogChapterExtKeepAndImportTest, AnImportWithARefusedNameFailsAndKeepsTheOthers) {
  Ref<QAXICatalogChapter> target = MakeChapter("Mixed");
  QAXICatalogKeyword* refused = nullptr;
  QAXICatalogKeyword* good = nullptr;
  // The factory does not apply the naming check, so "Size.2" can exist as a keyword and is refused
  // only when a chapter is asked to take it.
  ASSERT_EQ(_keywordFactory->CreateKeyword(QAXUnicodeString("Size.2"), QAXUnicodeString("Integer"),
                                           refused),
            S_OK);
  ASSERT_EQ(
      _keywordFactory->CreateKeyword(QAXUnicodeString("Depth"), QAXUnicodeString("Real"), good),
      S_OK);
  Ref<QAXICatalogKeyword> refusedKeyword(refused);
  Ref<QAXICatalogKeyword> goodKeyword(good);
  QAXListValQAXICatalogKeyword_var keywords;
  // The refused keyword goes first. The import must therefore carry on to "Depth" and still
  // remember the earlier failure for its result.
  keywords.Append(QAXICatalogKeyword_var(refused));
  keywords.Append(QAXICatalogKeyword_var(good));
  // With an empty chapter handle, the keywords come from the list alone.
  EXPECT_TRUE(FAILED(target->ImportKeywords(QAXICatalogChapter_var(), &keywords)));
  EXPECT_EQ(DisplayNames(*target), std::vector<std::string>{"Depth"});
}

} // namespace
} // namespace kelvory::test::chapterkw
