// Children and labels of chapters, query results and the catalog container, as the navigation
// tree asks for them.
#include <gtest/gtest.h>

#include "CatalogInterfaceDoubles.h"
#include "QAXIAlias.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXILoxApplicationDictionary.h"
#include "QAXObject.h"
#include "QAXTestComponent.h"
#include "TreeNodesFixture.h"

namespace {

using namespace kelvory::test;

// A chapter's query that never gives a result.
class NoResultQuery : public QAXICatalogQuery {
public:
  // Both RunQuery overloads refuse, so the caller gets no result whichever one it uses.
  QAXICatalogQueryResult* RunQuery(const QAXUnicodeString&, int) override { return nullptr; }
  HRESULT RunQuery(QAXICatalogQueryResult*& ioResult, const QAXUnicodeString&, int) override {
    // The out pointer is cleared as well, so a caller that looks at it and not at the return code
    // finds no stale result.
    ioResult = nullptr;
    return E_FAIL;
  }
  QAXICatalogDescription* FindFirstDescription(const QAXUnicodeString&) override { return nullptr; }
  HRESULT IsDescriptionMatching(unsigned char&, QAXICatalogDescription*,
                                const QAXUnicodeString&) override {
    return E_FAIL;
  }
};

// A result without chapter, of a fixed query text and no descriptions.
class ChapterlessResult : public QAXICatalogQueryResult {
public:
  explicit ChapterlessResult(const char* iQuery) : _query(iQuery) {}
  QAXICatalogChapter* GetChapter() override { return nullptr; }
  HRESULT GetChapter(QAXICatalogChapter*&) override { return E_FAIL; }
  QAXUnicodeString GetQuery() override { return _query; }
  int Size() override { return 0; }
  int GetQueryMode() override { return 0; }
  // Each call makes a new empty list, which the caller has to delete.
  QAXListValQAXICatalogDescription_var* AsAList() override {
    return new QAXListValQAXICatalogDescription_var;
  }
  HRESULT AsAList(QAXListValQAXICatalogDescription_var*& ioList) override {
    // The list passed in is deleted, so it must be null or come from new; the caller gets null
    // back with the failure.
    delete ioList;
    ioList = nullptr;
    return E_FAIL;
  }
  QAXICatalogDescription* DescriptionAt(int) override { return nullptr; }

private:
  QAXUnicodeString _query;
};

class CatalogTreeNodesTest : public CatalogTest {
protected:
  // Runs the query in mode 0 and returns the result with its reference. An empty text filters
  // nothing; a chapter without the query interface fails the test and gives null.
  Ref<QAXICatalogQueryResult> Run(QAXICatalogChapter& iChapter, const char* iQuery) {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(&iChapter, "IID_QAXICatalogQuery");
    EXPECT_TRUE(query);
    return Ref<QAXICatalogQueryResult>(query ? query->RunQuery(U(iQuery), 0) : nullptr);
  }
};

TEST_F(CatalogTreeNodesTest, TheContainerShowsOnlyTheFirstChapterOfItsListUnderItsAlias) {
  // An empty container answers with an empty list, which differs from std::nullopt, the answer of
  // a node that has no children at all.
  EXPECT_EQ(ChildLabels(_container.get()), Names{});
  auto root = NewChapter("Root", false);
  auto screws = NewChapter("Screws");
  auto nuts = NewChapter("Nuts");
  EXPECT_EQ(ChildLabels(_container.get()), Names{"Root"});
  QAXIAlias_var alias(_container.get());
  ASSERT_TRUE(!!alias);
  EXPECT_EQ(LabelOf(_container.get()), Text(alias->GetAlias()));
}

// The stored kind decides: 1 gives no list even though a component is set, 2 gives a list, and any
// other number, here 7, still gives a list with the component.
TEST_F(CatalogTreeNodesTest, OnlyAnEndChapterOfKindOneHasNoChildrenAtAll) {
  auto component = NewChapter("Component", false);
  struct Case {
    const char* name;
    int kind; // stored kindIsEndChapter
    std::optional<Names> children;
  };
  const std::vector<Case> cases = {
      {"End", 1, std::nullopt}, {"Intermediate", 2, Names{}}, {"Broken", 7, Names{"Component"}}};
  for (const Case& c : cases) {
    auto chapter = NewChapter(c.name, c.kind == 1);
    // Overwrites the kind that NewChapter stored, which is how a chapter gets the value 7 that its
    // end-chapter flag cannot express.
    SetInteger(chapter.get(), "kindIsEndChapter", c.kind);
    QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(component.get()));
    if (c.kind != 2)
      SetFeature(chapter.get(), "Components", feature);
    EXPECT_EQ(ChildLabels(chapter.get()), c.children) << c.name;
    // A query result on any chapter that tells itself an end chapter has no children.
    Ref<QAXICatalogQueryResult> result = Run(*chapter, "");
    ASSERT_TRUE(result);
    // The result follows what the chapter says of itself and not the stored number: kind 7 lists
    // its component as a chapter, yet its result has no children, just like kind 1.
    if (c.kind == 2)
      EXPECT_EQ(ChildLabels(result.get()), Names{}) << c.name;
    else
      EXPECT_EQ(ChildLabels(result.get()), std::nullopt) << c.name;
  }
}

TEST_F(CatalogTreeNodesTest, SubChaptersComeInDescriptionOrderRepeatsIncludedThenComponents) {
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts");
  auto nuts = NewChapter("Nuts");
  auto extra = NewChapter("Extra");
  auto keyword = AddKeyword(*root, "Size", "Integer");
  AddSubChapter(*root, *bolts);
  AddDescription(*root, "Washer"); // points at nothing: no child
  LinkSubChapter(*root, *nuts);
  // Bolts is linked a second time on purpose, since the tree must repeat a chapter for each
  // description that points to it.
  LinkSubChapter(*root, *bolts);
  // A component without navigation is left out; the others keep their order.
  SetFeature(root.get(), "Components",
             QAXISpecObject_var(static_cast<QAXBaseUnknown*>(keyword.get())));
  SetFeature(root.get(), "Components",
             QAXISpecObject_var(static_cast<QAXBaseUnknown*>(extra.get())));
  EXPECT_EQ(ChildLabels(root.get()), (Names{"Bolts", "Nuts", "Bolts", "Extra"}));
  // Each child is the chapter's navigation handle.
  std::vector<QAXBaseUnknown_var> children = ChildrenOf(root.get());
  ASSERT_EQ(children.size(), 4u);
  // The first and third child are the same chapter object, not copies of it.
  EXPECT_TRUE(SameObject(children[0], bolts.get()));
  EXPECT_TRUE(SameObject(children[2], bolts.get()));
}

TEST_F(CatalogTreeNodesTest, AFilteredSubChapterIsShownAsTheResultOfItsFilter) {
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts", false);
  auto inner = NewChapter("Inner");
  // The filter set on Root's description names this keyword of Bolts.
  AddKeyword(*bolts, "Size", "Integer");
  AddSubChapter(*bolts, *inner);
  AddSubChapter(*root, *bolts);
  Ref<QAXICatalogDescription> description = DescriptionNamed(*root, "Bolts");
  ASSERT_TRUE(description);
  ASSERT_EQ(description->SetObjectFilter(U("(x.\"Size\"==4)")), S_OK);

  std::vector<QAXBaseUnknown_var> children = ChildrenOf(root.get());
  ASSERT_EQ(children.size(), 1u);
  // The child in the tree is a query result and not the chapter Bolts itself, which is why its
  // label carries the filter and its children are the filtered ones.
  Ref<QAXICatalogQueryResult> result =
      Ask<QAXICatalogQueryResult>(children[0], "IID_QAXICatalogQueryResult");
  ASSERT_TRUE(result);
  EXPECT_EQ(LabelOf(children[0]), "Bolts ((x.\"Size\"==4))");
  // The filter keeps none of Bolts' descriptions: the result shows no sub-chapter.
  EXPECT_EQ(ChildLabels(children[0]), Names{});
  // Unfiltered, a result on Bolts shows what its descriptions lead to, each as it came.
  Ref<QAXICatalogQueryResult> all = Run(*bolts, "");
  // The empty query keeps the description of Inner, and the label has no text in brackets after
  // the chapter's name.
  EXPECT_EQ(ChildLabels(all.get()), Names{"Inner"});
  EXPECT_EQ(LabelOf(all.get()), "Bolts");
}

TEST_F(CatalogTreeNodesTest, LabelsNameTheApplicationAndAResultAlsoTheStandardOne) {
  // The registration is held in a local, so the Piping dictionary stays available through all the
  // cases.
  auto registered = QAXTestRegisterComponent(
      "Piping", IID_QAXILoxApplicationDictionary,
      [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new PipingDictionary; });
  struct Case {
    const char* application;
    const char* chapterLabel;
    const char* resultLabel;
  };
  // Piping has a dictionary registered here and is named in both labels. "None" has none: the
  // chapter's label leaves it out, while the result's label falls back to "Standard". With an
  // empty type, neither label names an application.
  const std::vector<Case> cases = {{"Piping", "Pipes (Piping)", "Pipes (Piping) ((x.\"Size\"==4))"},
                                   {"None", "Pipes", "Pipes (Standard) ((x.\"Size\"==4))"},
                                   {"", "Pipes", "Pipes ((x.\"Size\"==4))"}};
  for (const Case& c : cases) {
    auto chapter = NewChapter("Pipes");
    AddKeyword(*chapter, "Size", "Integer");
    ASSERT_EQ(chapter->SetDictionaryType(U(c.application)), S_OK);
    EXPECT_EQ(LabelOf(chapter.get()), c.chapterLabel) << c.application;
    Ref<QAXICatalogQueryResult> result = Run(*chapter, "(x.\"Size\"==4)");
    ASSERT_TRUE(result);
    EXPECT_EQ(LabelOf(result.get()), c.resultLabel) << c.application;
  }
}

TEST_F(CatalogTreeNodesTest, AResultWithoutChapterIsLabelledByItsQueryAloneAndHasNoChildren) {
  struct Case {
    const char* query;
    const char* label;
  };
  // A query of a single blank counts as empty and adds nothing. A real query is put in brackets
  // after a space, so with no chapter name in front the label starts with that space.
  for (const Case& c :
       {Case{" ", ""}, Case{"", ""}, Case{"(x.\"Size\"==4)", " ((x.\"Size\"==4))"}}) {
    // The lambda below captures this string by value, so each result it makes has the text of the
    // current case.
    const std::string query = c.query;
    // Replaces the result interface for this pass of the loop; the local ends with the pass,
    // before the next case registers its own.
    auto registered = QAXTestRegisterComponent(
        "QAXCatalogQueryResult", LibraryIID("IID_QAXICatalogQueryResult"),
        [query](QAXBaseUnknown*) -> QAXBaseUnknown* {
          return new ChapterlessResult(query.c_str());
        },
        true);
    Ref<QAXBaseUnknown> result(new QAXObject("QAXCatalogQueryResult"));
    EXPECT_EQ(LabelOf(result.get()), c.label) << "\"" << c.query << "\"";
    EXPECT_EQ(ChildLabels(result.get()), std::nullopt);
  }
}

TEST_F(CatalogTreeNodesTest, AFilterWithoutResultIsReportedAndAddsNoChild) {
  ErrorLogIn log(_dir.File("log"));
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts");
  auto nuts = NewChapter("Nuts");
  AddSubChapter(*root, *bolts);
  AddSubChapter(*root, *nuts);
  ASSERT_EQ(DescriptionNamed(*root, "Bolts")->SetObjectFilter(U("(x.\"Size\"==4)")), S_OK);
  // Registered after the catalog is built, so adding the sub-chapters and setting the filter do
  // not meet the refusing query; listing the children does.
  auto refusing = QAXTestRegisterComponent(
      "QAXCatalogChapter", LibraryIID("IID_QAXICatalogQuery"),
      [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new NoResultQuery; }, true);
  // Nuts has no filter, so it needs no query and is still listed after Bolts has failed.
  EXPECT_EQ(ChildLabels(root.get()), Names{"Nuts"});
  // The dropped child is visible to the user just through this log, so the test checks that
  // something was written, not the wording.
  EXPECT_FALSE(ReadFile(_dir.File("QAXCatalogErrorLog.error")).empty());
}

} // namespace
