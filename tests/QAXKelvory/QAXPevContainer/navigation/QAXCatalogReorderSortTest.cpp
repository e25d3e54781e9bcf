/*
 * Checks Sort of the description and keyword reorder interfaces, and the criterion texts they
 * offer. Sort gets the shown children by reference and reorders them together with the chapter's
 * stored list, so most tests compare both afterwards. Refused sorts must leave both lists and the
 * event logs as they were. Two small components stand for the odd cases: an element without an
 * alias, and an object of the chapter's type that has no stored list.
 */
#include <algorithm>

#include "NavigationFixture.h"

namespace kelvory::test::navigation {
namespace {

using Names = std::vector<std::string>;

// A component that answers no alias.
class Unnamed : public QAXBaseUnknown {
public:
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    oChain.push_back("NavigationTestUnnamed");
  }

protected:
  // Protected, so a test cannot delete the object and has to give back its reference with Release.
  ~Unnamed() override = default;
};

// Copies a platform list, counted from 1, into a vector that can be compared with the expected
// names in one step.
std::vector<std::string> Texts(const QAXListValQAXUnicodeString& iList) {
  std::vector<std::string> texts;
  for (int i = 1; i <= iList.Size(); ++i)
    texts.push_back(iList[i].ToUTF8());
  return texts;
}

// The list is filled beforehand with one foreign text and one real criterion. Appending would
// leave five entries with "alphabet" twice; the expected result is exactly the three of the
// interface.
TEST_F(NavigationTest, SortCriteriaReplaceWhatTheListHeld) {
  Ref<QAXICatalogChapter> chapter = ChapterWith({"A"});
  ASSERT_TRUE(chapter);
  struct Row {
    const char* what;
    Ref<QAXINavigateObjectMove> reorder;
    // The order counts as well: "alphabet" comes first for descriptions but second for keywords.
    Names criteria;
  } rows[] = {
      {"descriptions",
       DescriptionReorder(chapter.get()),
       {"alphabet", "ascending sort", "descending sort"}},
      {"keywords",
       KeywordReorder(chapter.get()),
       {"descending sort", "alphabet", "assending sort"}},
  };
  for (Row& row : rows) {
    ASSERT_TRUE(row.reorder) << row.what;
    QAXListValQAXUnicodeString criteria;
    criteria.Append(QAXUnicodeString("stale"));
    criteria.Append(QAXUnicodeString("alphabet"));
    EXPECT_EQ(row.reorder->GetSortCriteria(criteria), S_OK) << row.what;
    EXPECT_EQ(Texts(criteria), row.criteria) << row.what;
  }
}

TEST_F(NavigationTest, SortOrdersStoredAndShownDescriptionsByAlias) {
  // The start order b, a, c is neither ascending nor descending, so every criterion has to
  // exchange something. "alphabet" and "ascending sort" must give the same result.
  struct Row {
    const char* criterion;
    Names order;
  } rows[] = {
      {"alphabet", {"a", "b", "c"}},
      {"ascending sort", {"a", "b", "c"}},
      {"descending sort", {"c", "b", "a"}},
  };
  StandInNodes nodes;
  for (const Row& row : rows) {
    Ref<QAXICatalogChapter> chapter =
        ChapterWith({"b", "a", "c"}, std::string("Sort ") + row.criterion);
    ASSERT_TRUE(chapter);
    Children children = DescriptionChildren(chapter.get());
    Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
    ASSERT_TRUE(children && reorder);
    EXPECT_EQ(reorder->Sort(QAXUnicodeString(row.criterion), *children), S_OK) << row.criterion;
    EXPECT_EQ(Labels(*children), row.order) << row.criterion;
    EXPECT_EQ(Stored(chapter.get(), "Descriptions"), row.order) << row.criterion;
  }
}

// With nothing to exchange the model is not touched, so what is seen is the sort's own event
// and redraw.
TEST_F(NavigationTest, SortOfAnOrderedListStillSendsOneEventAndOneRedraw) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = ChapterWith({"a", "b"});
  ASSERT_TRUE(chapter);
  Children children = DescriptionChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  // Building the chapter may have logged events of its own, so the logs are emptied right before
  // the sort that is counted.
  QAXModelEventLog::Clear();
  QAXRedrawEventLog::Clear();
  EXPECT_EQ(reorder->Sort(QAXUnicodeString("alphabet"), *children), S_OK);
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"a", "b"}));
  EXPECT_EQ(ModifyEventsAbout(chapter.get()), 1);
  EXPECT_EQ(RedrawsOf(chapter.get()), 1);
}

// Equal keys end where selection sort puts them: the exchange at position 1 carries the first
// "b" past the second.
TEST_F(NavigationTest, SortKeepsSelectionSortOrderOfEqualKeys) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "b");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "b");
  Ref<QAXICatalogDescription> last = AddDescription(*chapter, "a");
  Children children = DescriptionChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
  ASSERT_TRUE(children && reorder && first && second && last);
  // From b1, b2, a the first step exchanges positions 1 and 3, giving a, b2, b1. The two equal
  // keys left are not exchanged. A stable sort would give a, b1, b2.
  ASSERT_EQ(reorder->Sort(QAXUnicodeString("alphabet"), *children), S_OK);

  // Both "b" descriptions have the same alias, so labels cannot tell them apart. The
  // implementation object can, and it is the same whether reached from a shown node or from a
  // stored feature.
  auto which = [&](QAXBaseUnknown* iObject) -> std::string {
    QAXBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
    return impl == first->GetImpl()    ? "b1"
           : impl == second->GetImpl() ? "b2"
           : impl == last->GetImpl()   ? "a"
                                       : "?";
  };
  Names shown, stored;
  for (int i = 1; i <= children->Size(); ++i)
    shown.push_back(which((*children)[i]));
  // The stored features are identified the same way, so a sort that treated equal keys differently
  // in the two lists would be noticed.
  for (const Ref<QAXISpecObject>& feature : FeaturesOf(chapter.get(), "Descriptions"))
    stored.push_back(which(feature.get()));
  EXPECT_EQ(shown, (Names{"a", "b2", "b1"}));
  EXPECT_EQ(stored, (Names{"a", "b2", "b1"}));
}

TEST_F(NavigationTest, SortLeavesSubChapterDescriptionsWhereTheyAre) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  AddDescription(*chapter, "c");
  AddDescription(*chapter, "Sub", true);
  AddDescription(*chapter, "b");
  AddDescription(*chapter, "a");
  Children children = DescriptionChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  EXPECT_EQ(reorder->Sort(QAXUnicodeString("alphabet"), *children), S_OK);
  EXPECT_EQ(Labels(*children), (Names{"a", "b", "c"}));
  // The shown c, b, a needs one exchange of its first and third child, which are stored positions
  // 1 and 4. Sub at stored position 2 is not among the children and keeps its place.
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"a", "Sub", "b", "c"}));
}

TEST_F(NavigationTest, SortRefusalsChangeNothing) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = ChapterWith({"b", "a"});
  ASSERT_TRUE(chapter);
  Children descriptions = DescriptionChildren(chapter.get());
  ASSERT_TRUE(descriptions);
  QAXBaseUnknown* unnamed = new Unnamed;
  // A copy, so that the extra element does not get into the list the other rows use.
  QAXListValQAXBaseUnknown_var withUnnamed(*descriptions);
  withUnnamed.Append(QAXBaseUnknown_var(unnamed));
  // Gives back the reference from creation once the list's handle holds its own. Done before the
  // Append, it would destroy the object.
  unnamed->Release();

  struct Row {
    const char* what;
    Ref<QAXINavigateObjectMove> reorder;
    const char* criterion;
    // Points into lists declared before the table, which therefore outlive it.
    QAXListValQAXBaseUnknown_var* children;
  } rows[] = {
      {"descriptions, keyword text", DescriptionReorder(chapter.get()), "assending sort",
       descriptions.get()},
      {"keywords, description text", KeywordReorder(chapter.get()), "ascending sort",
       descriptions.get()},
      {"another case", DescriptionReorder(chapter.get()), "Alphabet", descriptions.get()},
      {"padded", DescriptionReorder(chapter.get()), "alphabet ", descriptions.get()},
      {"an element without alias", DescriptionReorder(chapter.get()), "alphabet", &withUnnamed},
  };
  for (Row& row : rows) {
    ASSERT_TRUE(row.reorder) << row.what;
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
    // Sort works on the list in place, so the state before the call has to be copied for the
    // comparison.
    const QAXListValQAXBaseUnknown_var before(*row.children);
    EXPECT_EQ(row.reorder->Sort(QAXUnicodeString(row.criterion), *row.children), E_FAIL)
        << row.what;
    EXPECT_TRUE(*row.children == before) << row.what;
    // This matters most for the row with the unnamed element: its list starts with b, a, so a sort
    // that exchanged these two before meeting the element without alias would show here as a, b.
    EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"b", "a"})) << row.what;
    EXPECT_EQ(ModifyEventsAbout(chapter.get()), 0) << row.what;
    EXPECT_EQ(RedrawsOf(chapter.get()), 0) << row.what;
  }
}

TEST_F(NavigationTest, SortOfNoChildrenDoesNothing) {
  Ref<QAXICatalogChapter> chapter = ChapterWith({"b", "a"});
  ASSERT_TRUE(chapter);
  Ref<QAXINavigateObjectMove> reorders[] = {DescriptionReorder(chapter.get()),
                                            KeywordReorder(chapter.get())};
  for (Ref<QAXINavigateObjectMove>& reorder : reorders) {
    ASSERT_TRUE(reorder);
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
    QAXListValQAXBaseUnknown_var none;
    // Even an unknown criterion: the empty list is answered first.
    EXPECT_EQ(reorder->Sort(QAXUnicodeString("unknown"), none), S_OK);
    EXPECT_EQ(ModifyEventsAbout(chapter.get()), 0);
    EXPECT_EQ(RedrawsOf(chapter.get()), 0);
  }
  // An empty list of children means that there is nothing to sort, not that the whole stored list
  // should be sorted.
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"b", "a"}));
}

TEST_F(NavigationTest, SortingKeywordsReordersTheStoredList) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  for (const char* name : {"Length", "Diameter", "Head"})
    Add(*chapter, name, "String");
  Children children = KeywordChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = KeywordReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  // The expected orders are derived from the aliases actually stored, so the test does not depend
  // on how a keyword's alias is formed.
  const Names stored = Stored(chapter.get(), "Keywords");
  ASSERT_EQ(stored.size(), 3u);
  Names ascending = stored;
  std::sort(ascending.begin(), ascending.end());
  // Read from back to front, the ascending names give the descending order.
  Names descending(ascending.rbegin(), ascending.rend());

  EXPECT_EQ(reorder->Sort(QAXUnicodeString("assending sort"), *children), S_OK);
  EXPECT_EQ(Labels(*children), ascending);
  EXPECT_EQ(Stored(chapter.get(), "Keywords"), ascending);
  // Continues on the children and stored list just sorted ascending, so this run has to turn both
  // round.
  EXPECT_EQ(reorder->Sort(QAXUnicodeString("descending sort"), *children), S_OK);
  EXPECT_EQ(Labels(*children), descending);
  EXPECT_EQ(Stored(chapter.get(), "Keywords"), descending);
}

// An object of the chapter's late type that is no feature: no attribute access, no stored list.
class LooseChapter : public QAXBaseUnknown {
public:
  // Naming the chapter's late type is what lets the reorder interfaces be found on this object,
  // although it holds no list they could change.
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    oChain.push_back("QAXCatalogChapter");
  }

protected:
  ~LooseChapter() override = default;
};

TEST_F(NavigationTest, WithoutStoredListMoveFailsAndSortOrdersOnlyTheShownList) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = ChapterWith({"b", "c", "a"});
  ASSERT_TRUE(chapter);
  Children children = DescriptionChildren(chapter.get());
  ASSERT_TRUE(children);
  // The test keeps the creation reference until the Release below, after the reorder handles are
  // gone.
  QAXBaseUnknown* loose = new LooseChapter;
  Ref<QAXINavigateObjectMove> reorders[] = {DescriptionReorder(loose), KeywordReorder(loose)};
  for (Ref<QAXINavigateObjectMove>& reorder : reorders) {
    ASSERT_TRUE(reorder);
    // Each interface gets a fresh copy, so the second one also starts from b, c, a.
    QAXListValQAXBaseUnknown_var shown(*children);
    // Move has to find the children in the stored list and so fails without one, leaving the shown
    // list alone; Sort needs only the aliases of the shown list.
    EXPECT_EQ(reorder->Move(1, 2, shown), E_FAIL);
    EXPECT_TRUE(shown == *children);
    // "alphabet" is offered by both interfaces, so one call serves both rounds of the loop.
    EXPECT_EQ(reorder->Sort(QAXUnicodeString("alphabet"), shown), S_OK);
    EXPECT_EQ(Labels(shown), (Names{"a", "b", "c"}));
  }
  for (Ref<QAXINavigateObjectMove>& reorder : reorders)
    reorder.reset();
  loose->Release();
  // The children belong to this chapter, but the sort was asked of the loose object, so the
  // chapter's own stored order must not follow.
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"b", "c", "a"}));
}

} // namespace
} // namespace kelvory::test::navigation
