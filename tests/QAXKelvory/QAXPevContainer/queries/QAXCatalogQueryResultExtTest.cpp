// A query result as a chapter and as a query: refinement runs the combined text on the result's
// chapter; chapter reads go to that chapter and changes are refused.
#include "QAXCatalogQueryMode.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

using Descriptions = QAXListValQAXICatalogDescription_var;

class ResultExtTest : public QueriesTest {
protected:
  // Serves chapters and results alike, as both answer the query interface. The reference that
  // RunQuery hands out passes to the Ref. Without a query interface the test is marked as failed
  // and a null Ref comes back, so callers assert it before use.
  Ref<QAXICatalogQueryResult> RunOn(QAXBaseUnknown* iObject, const char* iQuery, int iMode) {
    Ref<QAXICatalogQuery> query = QueryOf(iObject);
    EXPECT_TRUE(query);
    return Ref<QAXICatalogQueryResult>(query ? query->RunQuery(iQuery, iMode) : nullptr);
  }
  // The same object seen through its chapter interface, so that chapter calls go through the
  // result and not straight to the chapter it was run on.
  Ref<QAXICatalogChapter> AsChapter(QAXBaseUnknown* iResult) {
    return Ask<QAXICatalogChapter>(iResult, "IID_QAXICatalogChapter");
  }
  // A result made as the library's callers make one, here without chapter.
  Ref<QAXICatalogQueryResult> ResultWithoutChapter(const char* iQuery) {
    using Constructor =
        void(void*, QAXICatalogChapter*, const QAXUnicodeString&, Descriptions*, int);
    // The constructor is reached by its exported symbol, so the function type above must agree
    // with the argument types spelled in that symbol. The nulls are the chapter and the list of
    // descriptions.
    QAXBaseUnknown* made = NewExported<Constructor>(
        "QAXCatalogQueryResult",
        "_ZN21QAXCatalogQueryResultC1EP18QAXICatalogChapterRK16QAXUnicodeStringP36QAXListValQAXICa"
        "talogDescription_vari",
        nullptr, QAXUnicodeString(iQuery), nullptr, 0);
    // The interface gets its reference before the maker's is given up below; in the other order
    // the object would be gone before it could be asked.
    Ref<QAXICatalogQueryResult> result =
        Ask<QAXICatalogQueryResult>(made, "IID_QAXICatalogQueryResult");
    if (made)
      made->Release();
    return result;
  }
};

// Size>=4 leaves M4, M5 and "M6 nylon"; of these M5 alone is of steel. M3 is steel too, but the
// first text has already dropped it.
TEST_F(ResultExtTest, RefiningRunsTheCombinedTextOnTheChapter) {
  Ref<QAXICatalogQueryResult> first = RunOn(_screws.get(), "(x.\"Size\">=4)", 0);
  ASSERT_TRUE(first);
  Ref<QAXICatalogQueryResult> second = RunOn(first.get(), "(x.\"Material\"==\"Steel\")", 0);
  ASSERT_TRUE(second);
  // Each text is wrapped in parentheses of its own before the AND, so an OR inside one of them
  // cannot bind across it.
  const std::string refined = "(((x.\"Size\">=4)) AND ((x.\"Material\"==\"Steel\")))";
  EXPECT_EQ(second->GetQuery().ToUTF8(), refined);
  EXPECT_EQ(NamesOf(second.get()), Names{"M5"});
  EXPECT_EQ(NamesOf(second.get()), Run(_screws.get(), refined, 0));
  Ref<QAXICatalogChapter> chapter(second->GetChapter());
  ASSERT_TRUE(chapter);
  // The second result refers to Screws and not to the first result, so refinements do not stack up
  // as chapters of chapters.
  EXPECT_EQ(chapter->GetImpl(), _screws->GetImpl());

  // The text refined before becomes the left side as a whole, with one more pair of parentheses.
  // M5 is coated, so nothing remains.
  Ref<QAXICatalogQueryResult> third = RunOn(second.get(), "(x.\"Coated\"==FALSE)", 0);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->GetQuery().ToUTF8(), "((" + refined + ") AND ((x.\"Coated\"==FALSE)))");
  EXPECT_EQ(NamesOf(third.get()), Names{});
}

// With one side empty no AND and no parentheses are added: the other text is run exactly as
// written. Two empty texts stay an empty one, which selects the whole chapter.
TEST_F(ResultExtTest, AnEmptyTextOnEitherSideLeavesTheOther) {
  const struct {
    const char* own;
    const char* given;
    const char* run;
    Names selected;
  } cases[] = {{"", "(x.\"Size\"==4)", "(x.\"Size\"==4)", {"M4"}},
               {"(x.\"Size\"==4)", "", "(x.\"Size\"==4)", {"M4"}},
               {"", "", "", {"M3", "M4", "M5", "M6 nylon", "Blank"}}};
  for (const auto& c : cases) {
    Ref<QAXICatalogQueryResult> own = RunOn(_screws.get(), c.own, 0);
    ASSERT_TRUE(own);
    Ref<QAXICatalogQuery> query = QueryOf(own.get());
    ASSERT_TRUE(query);
    QAXICatalogQueryResult* refined = nullptr;
    EXPECT_EQ(query->RunQuery(refined, c.given, 0), S_OK);
    Ref<QAXICatalogQueryResult> held(refined);
    ASSERT_TRUE(refined);
    EXPECT_EQ(refined->GetQuery().ToUTF8(), c.run) << c.own << " / " << c.given;
    EXPECT_EQ(NamesOf(refined), c.selected) << c.own << " / " << c.given;
  }
}

// The first result was made in mode 0, yet the refinement walks the end chapters: "M6 nylon" lies
// in Screws and N8 in Nuts.
TEST_F(ResultExtTest, ARefinementTakesTheModeGiven) {
  Ref<QAXICatalogQueryResult> own = RunOn(_fasteners.get(), "", 0);
  ASSERT_TRUE(own);
  Ref<QAXICatalogQueryResult> refined = RunOn(own.get(), "(x.\"Diameter\">=6mm)", 1);
  ASSERT_TRUE(refined);
  EXPECT_EQ(refined->GetQueryMode(), 1);
  EXPECT_EQ(NamesOf(refined.get()), (Names{"M6 nylon", "N8"}));
}

// Had the result's own text been combined with the one given, Size>=5 AND Size<5 would select
// nothing. M3, with size 3, is found because the given text is evaluated alone.
TEST_F(ResultExtTest, MatchingOperationsTakeTheTextUnrefined) {
  Ref<QAXICatalogQueryResult> own = RunOn(_screws.get(), "(x.\"Size\">=5)", 0);
  Ref<QAXICatalogQuery> query = QueryOf(own.get());
  ASSERT_TRUE(query);
  EXPECT_EQ(NameOf(query->FindFirstDescription("(x.\"Size\"<5)")), "M3");
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  // Starts as the opposite of the expected answer, so the 1 must have been written by the call.
  unsigned char match = 0;
  EXPECT_EQ(query->IsDescriptionMatching(match, m3.get(), "(x.\"Size\"==3)"), S_OK);
  EXPECT_EQ(match, 1);
}

TEST_F(ResultExtTest, AResultWithoutChapterCannotRunAndLeavesTheArgument) {
  Ref<QAXICatalogQueryResult> orphan = ResultWithoutChapter("(x.\"Size\"==4)");
  ASSERT_TRUE(orphan);
  Ref<QAXICatalogQuery> query = QueryOf(orphan.get());
  ASSERT_TRUE(query);
  EXPECT_EQ(query->RunQuery("", 0), nullptr);
  // A live result to pass in. Without a chapter the call fails before it touches its argument,
  // unlike a refused text on a chapter, which releases the result and sets the pointer to null. If
  // it were released here, the Ref would release it again.
  Ref<QAXICatalogQueryResult> kept = RunOn(_screws.get(), "", 0);
  QAXICatalogQueryResult* argument = kept.get();
  EXPECT_EQ(query->RunQuery(argument, "", 0), E_FAIL);
  EXPECT_EQ(argument, kept.get());
  EXPECT_EQ(query->FindFirstDescription(""), nullptr);
  unsigned char match = 1;
  EXPECT_EQ(query->IsDescriptionMatching(match, nullptr, ""), E_FAIL);

  // Reads that return a value answer an empty name, 0 or null, whereas the count of descriptions
  // reports its failure through the result code.
  Ref<QAXICatalogChapter> chapter = AsChapter(orphan.get());
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->GetName().ToUTF8(), "");
  EXPECT_EQ(chapter->IsEndChapter(), 0);
  EXPECT_EQ(chapter->ListKeywords(), nullptr);
  EXPECT_EQ(chapter->ListDescriptions(), nullptr);
  EXPECT_EQ(chapter->FindKeyword("Size"), nullptr);
  int count = -1;
  EXPECT_EQ(chapter->GetNumberOfDescriptions(count), E_FAIL);
  int value = 0;
  EXPECT_EQ(chapter->GetDefaultValue("Size", value), 0);
  EXPECT_EQ(chapter->GetDefaultValues(), nullptr);
}

// The query selected one description, M4, but the chapter interface counts and lists all five.
// Callers that want the selection must use the result's own interface.
TEST_F(ResultExtTest, ChapterReadsAnswerForTheWholeChapter) {
  Ref<QAXICatalogQueryResult> result = RunOn(_screws.get(), "(x.\"Size\"==4)", 0);
  ASSERT_EQ(result->Size(), 1);
  Ref<QAXICatalogChapter> chapter = AsChapter(result.get());
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->GetName().ToUTF8(), "Screws");
  EXPECT_EQ(chapter->IsEndChapter(), 1);
  int count = -1;
  EXPECT_EQ(chapter->GetNumberOfDescriptions(count), S_OK);
  EXPECT_EQ(count, 5);
  // A list given is emptied first, then filled with the chapter's descriptions.
  Descriptions* listed = new Descriptions;
  // A description from another chapter, so that an entry left in the list would show up as an
  // extra name in front of M3.
  listed->Append(DescriptionNamed(*_nuts, "N4").get());
  EXPECT_EQ(chapter->ListDescriptions(listed), S_OK);
  std::unique_ptr<Descriptions> owned(listed);
  EXPECT_EQ(NamesOf(listed), (Names{"M3", "M4", "M5", "M6 nylon", "Blank"}));
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
  ASSERT_TRUE(keywords);
  EXPECT_EQ(keywords->Size(), 5);
  Ref<QAXICatalogKeyword> size(chapter->FindKeyword("Size"));
  EXPECT_TRUE(size);
}

// Refusals come as E_FAIL, or as null from the form of AddDescription that returns a description.
// RenameKeyword is the exception and changes the underlying chapter.
TEST_F(ResultExtTest, ChangesAreRefusedButRenamingReachesTheChapter) {
  Ref<QAXICatalogQueryResult> result = RunOn(_screws.get(), "", 0);
  Ref<QAXICatalogChapter> chapter = AsChapter(result.get());
  ASSERT_TRUE(chapter);
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(chapter->AddKeyword("Pitch", "Length", keyword), E_FAIL);
  EXPECT_EQ(keyword, nullptr);
  EXPECT_EQ(chapter->SetDefaultValue("Size", 7), E_FAIL);
  EXPECT_EQ(chapter->SetDefaultValue("Material", QAXUnicodeString("Brass")), E_FAIL);
  EXPECT_EQ(chapter->UnsetDefaultValue("Size"), E_FAIL);
  EXPECT_EQ(chapter->AddDescription(nullptr), nullptr);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(chapter->AddDescription(description, nullptr), E_FAIL);
  EXPECT_EQ(chapter->RemoveDescription(DescriptionNamed(*_screws, "M3").get()), E_FAIL);
  EXPECT_EQ(chapter->SetIconName("icon"), E_FAIL);
  EXPECT_EQ(chapter->CreateFamilyFromDesignTable(nullptr), E_FAIL);
  // Checked on Screws itself and not through the result: a refused call could still have changed
  // the chapter behind it.
  int count = -1;
  _screws->GetNumberOfDescriptions(count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(Run(_screws.get(), "", 0).size(), 5u);
  Ref<QAXICatalogKeyword> pitch(_screws->FindKeyword("Pitch"));
  EXPECT_FALSE(pitch);

  // Taken from the chapter, so the new display name read below proves that the renaming went
  // through the result to the chapter's own keyword.
  Ref<QAXICatalogKeyword> size(_screws->FindKeyword("Size"));
  ASSERT_TRUE(size);
  EXPECT_EQ(chapter->RenameKeyword(size.get(), "Grade"), S_OK);
  EXPECT_EQ(size->GetDisplayName().ToUTF8(), "Grade");
}

TEST_F(ResultExtTest, PersistentQueriesOfAResultAreNone) {
  Ref<QAXICatalogQueryResult> result = RunOn(_screws.get(), "", 0);
  Ref<QAXICatalogChapter> chapter = AsChapter(result.get());
  ASSERT_TRUE(chapter);
  // An empty name is refused, while "Stored" gives S_OK and still no query. Callers have to test
  // the pointer and not just the result code.
  QAXICatalogPersistentQuery* made = nullptr;
  EXPECT_EQ(chapter->AddPersistentQuery("", made), E_FAIL);
  EXPECT_EQ(chapter->AddPersistentQuery("Stored", made), S_OK);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(chapter->RemovePersistentQuery(nullptr, 0), E_FAIL);
  // A list given stays the caller's, emptied; no list stays none.
  auto* given = new QAXListValQAXICatalogPersistentQuery_var;
  // One entry, though an empty one, so that the size of 0 afterwards shows that the list was
  // cleared.
  given->Append(QAXICatalogPersistentQuery_var());
  // A second pointer goes to the call, so a list replaced by another one would show as a
  // difference from the first.
  QAXListValQAXICatalogPersistentQuery_var* argument = given;
  EXPECT_EQ(chapter->ListPersistentQueries(argument), S_OK);
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> owned(given);
  EXPECT_EQ(argument, given);
  EXPECT_EQ(given->Size(), 0);
  // S_OK without a list: success does not promise that there is one to read.
  QAXListValQAXICatalogPersistentQuery_var* none = nullptr;
  EXPECT_EQ(chapter->ListPersistentQueries(none), S_OK);
  EXPECT_EQ(none, nullptr);
}

} // namespace
} // namespace kelvory::test::queries
