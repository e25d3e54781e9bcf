// The first description a query selects, whether it selects a given one, and the answers of a
// description whose evaluation fails.
#include <algorithm>

#include "QAXCatalogQueryMode.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

class MatchTest : public QueriesTest {
protected:
  // 1 or 0, and the result code, of IsDescriptionMatching on the chapter.
  std::pair<int, HRESULT> Matches(QAXICatalogChapter& iChapter, const char* iDescription,
                                  QAXICatalogChapter& iOwner, const char* iQuery) {
    Ref<QAXICatalogQuery> query = QueryOf(&iChapter);
    Ref<QAXICatalogDescription> description = DescriptionNamed(iOwner, iDescription);
    EXPECT_TRUE(query && description) << iDescription;
    if (!query || !description)
      return {-1, E_INVALIDARG};
    unsigned char match = 0xAA;
    const HRESULT hr = query->IsDescriptionMatching(match, description.get(), iQuery);
    return {match, hr};
  }
  std::string First(QAXICatalogChapter& iChapter, const char* iQuery) {
    Ref<QAXICatalogQuery> query = QueryOf(&iChapter);
    // Handed out without a reference: the description lives in the catalog document.
    return query ? NameOf(query->FindFirstDescription(iQuery)) : "<no query>";
  }
};

TEST_F(MatchTest, IsDescriptionMatchingAgreesWithRunQuery) {
  // IsDescriptionMatching evaluates each description; a walk answers most of them from the
  // chapter's columns, the second walk from the columns the first one kept.
  const char* queries[] = {
      "(x.\"Diameter\">=4mm)", "(x.\"Material\"==\"Steel\")", "(x.\"Size\"==NULL)",
      "(x.\"Coated\"==FALSE)", "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")",
      "x.\"Size\" >= 5 OR x.\"Coated\"", "NOT (x.\"Material\" == \"Steel\") AND x.\"Ratio\" <> 2.5",
      "x.\"Ratio\" < 2 AND x.\"Size\" <> 3.0", "x.\"Material\" >= \"Nylon\" OR 4 > x.\"Size\"",
      "x.\"Material\" == 5 OR x.\"Size\" == 4",
      // Descriptions left to the evaluation between answered ones.
      "x.\"Size\" >= 5 OR x.\"Material\" == 5", "x.\"Size\" < 5 OR x.\"Material\" == 5"};
  for (const char* text : queries) {
    const Names selected = Run(_screws.get(), text, CatalogQueryOnChapter);
    EXPECT_EQ(Run(_screws.get(), text, CatalogQueryOnChapter), selected) << text;
    for (const char* name : {"M3", "M4", "M5", "M6 nylon", "Blank"}) {
      const bool expected = std::find(selected.begin(), selected.end(), name) != selected.end();
      EXPECT_EQ(Matches(*_screws, name, *_screws, text), std::make_pair(expected ? 1 : 0, S_OK))
          << text << " " << name;
    }
  }
}

TEST_F(MatchTest, IsDescriptionMatchingEdges) {
  const struct {
    const char* query;
    const char* description;
    bool ofNuts;
    std::pair<int, HRESULT> answer;
  } cases[] = {
      // An empty text selects any description, even of another chapter.
      {"", "N4", true, {1, S_OK}},
      {"(x.\"Size\"==4)", "N4", true, {0, E_FAIL}},
      {"(x.\"Size\"===4)", "M4", false, {0, E_FAIL}},
      // A keyword without value fails the evaluation: no match, as RunQuery.
      {"(x.\"Size\"==10)", "Blank", false, {0, S_OK}},
      {"(x.\"Size\"<>10)", "Blank", false, {0, S_OK}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Matches(*_screws, c.description, c.ofNuts ? *_nuts : *_screws, c.query), c.answer)
        << c.query << " " << c.description;
}

TEST_F(MatchTest, FindFirstDescriptionTakesTheChapterOrder) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {{"", "M3"},
               {"(x.\"Diameter\">=4mm)", "M4"},
               {"(x.\"Material\"==\"Nylon\")", "M6 nylon"},
               {"(x.\"Size\"==NULL)", "Blank"},
               {"(x.\"Size\">100)", "<null>"},
               {"(x.\"Size\"===4)", "<null>"}};
  for (const auto& c : cases)
    EXPECT_EQ(First(*_screws, c.query), c.first) << c.query;
}

TEST_F(MatchTest, FindFirstDescriptionOnAChapterWithoutDescriptions) {
  Ref<QAXICatalogChapter> empty = NewChapter("Empty", true);
  AddKeyword(*empty, "Size", "Integer");
  for (const char* text : {"", "(x.\"Size\"==4)"})
    EXPECT_EQ(First(*empty, text), "<null>") << text;
}

// One result parameter serves a whole walk; a description whose evaluation fails must not keep
// the answer of the one before it.
TEST_F(MatchTest, AFailedEvaluationNeverKeepsThePreviousAnswer) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Washers", true);
  AddKeyword(*chapter, "Size", "Integer");
  Ref<QAXICatalogDescription> match = AddDescription(*chapter, "W10");
  ASSERT_TRUE(match);
  ASSERT_EQ(match->SetInteger("Size", 10), S_OK);
  ASSERT_TRUE(AddDescription(*chapter, "Unset"));
  Ref<QAXICatalogDescription> other = AddDescription(*chapter, "W12");
  ASSERT_TRUE(other);
  ASSERT_EQ(other->SetInteger("Size", 12), S_OK);
  EXPECT_EQ(Run(chapter.get(), "(x.\"Size\"==10)", CatalogQueryOnChapter), Names{"W10"});
  EXPECT_EQ(Run(chapter.get(), "(x.\"Size\"<>10)", CatalogQueryOnChapter), Names{"W12"});
}

// One type serves every end chapter in mode 1: a keyword name that two chapters declare is one
// attribute, and the members of both are found through it.
TEST_F(MatchTest, EndChaptersSharingAKeywordNameAreSearchedThroughOneAttribute) {
  EXPECT_EQ(Run(_fasteners.get(), "(x.\"Size\"==4) OR (x.\"Size\"==8)", CatalogQueryOnEndChapters),
            (Names{"M4", "N4", "N8"}));
  Ref<QAXICatalogQuery> query = QueryOf(_fasteners.get());
  QAXICatalogQueryResult* result = nullptr;
  EXPECT_EQ(query->RunQuery(result, "(x.\"Size\"==4)", CatalogQueryOnEndChapters), S_OK);
  Ref<QAXICatalogQueryResult> held(result);
  EXPECT_EQ(NamesOf(result), (Names{"M4", "N4"}));
}

} // namespace
} // namespace kelvory::test::queries
