// The walks over a chapter: its default values, families, persistent queries and descriptions.
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "PevVisitorsFixture.h"

namespace kelvory::test::pev {
namespace {

// Looks up each exported chapter walk by its symbol, runs it on a chapter and checks which
// features reach the visitor, in which order, with what return value and error type. Most tests
// take the fixture catalog from Build; those about absent or unset attributes and long lists make
// their own chapter. A Recorder stands at the receiving end, and its limit or failing position
// makes a walk end early. A finished walk answers S_OK, a full visitor gives S_FALSE and a failing
// submission passes its own code through. The error type is an optional output, so several tests
// pass null for it.
class ChapterWalksTest : public PevVisitorsTest {};

TEST_F(ChapterWalksTest, AllDescriptionsInTheirFixedOrder) {
  Catalog c = Build();
  auto walk = LibraryFunction<ChapterWalkFn>(kAllDesc);
  Recorder visitor;
  // Preset to a value that a complete walk must replace, so the NoAttrError expected below shows
  // that the walk really wrote it.
  ErrorType error = ErrorType::VisitorFull;
  EXPECT_EQ(walk(*AsChapter(c.chapter), visitor, &error), S_OK);
  EXPECT_EQ(PointedImpls(visitor.received),
            Impls({c.dv, c.familyDV, c.queryDV, c.d1, c.d2, c.result}));
  // Each submission carries the relation that holds the feature.
  std::vector<std::pair<QAXBaseUnknown*, std::string>> relations;
  for (const Submission& s : visitor.received)
    relations.emplace_back(static_cast<QAXISpecObject*>(s.pointing)->GetImpl(), s.key);
  QAXBaseUnknown* chapter = static_cast<QAXISpecObject*>(c.chapter)->GetImpl();
  QAXBaseUnknown* query = static_cast<QAXISpecObject*>(c.query)->GetImpl();
  // The third pair names the query, not the chapter: the walk goes through the query to reach its
  // default values, and the query itself is not submitted.
  std::vector<std::pair<QAXBaseUnknown*, std::string>> expected = {
      {chapter, "DefaultValues"}, {chapter, "ListDefaultValues"}, {query, "DefaultValues"},
      {chapter, "Descriptions"},  {chapter, "Descriptions"},      {chapter, "Descriptions"}};
  EXPECT_EQ(relations, expected);
  EXPECT_EQ(error, ErrorType::NoAttrError);
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

TEST_F(ChapterWalksTest, EachListWalkSubmitsItsListOnly) {
  Catalog c = Build();
  // The family list leaves out the chapter's own default values, and the query list submits the
  // query itself where the full walk submits the query's default values.
  struct Row {
    const char* symbol;
    std::vector<QAXISpecObject*> expected;
  } rows[] = {
      {kListOfDesc, {c.d1, c.d2, c.result}}, {kListOfDV, {c.familyDV}}, {kListOfPQ, {c.query}}};
  for (const Row& row : rows) {
    Recorder visitor;
    ErrorType error = ErrorType::VisitorFull;
    EXPECT_EQ(LibraryFunction<ChapterWalkFn>(row.symbol)(*AsChapter(c.chapter), visitor, &error),
              S_OK)
        << row.symbol;
    std::vector<QAXBaseUnknown*> expected;
    for (QAXISpecObject* f : row.expected)
      expected.push_back(f->GetImpl());
    EXPECT_EQ(PointedImpls(visitor.received), expected) << row.symbol;
    EXPECT_EQ(error, ErrorType::NoAttrError) << row.symbol;
  }
}

TEST_F(ChapterWalksTest, KeywordValuesOfEveryDescription) {
  Catalog c = Build();
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllKV)(*AsChapter(c.chapter), visitor, nullptr), S_OK);
  // Six descriptions with two values each make 12. The test has to stop here on another count,
  // because a longer result would index past the end of the owners below.
  ASSERT_EQ(visitor.received.size(), 12u);
  // Two values per description, each held by the description it was walked from, in the order
  // of the descriptions, and each an instance of the default values' value of its position.
  std::vector<QAXISpecObject*> owners = {c.dv, c.familyDV, c.queryDV, c.d1, c.d2, c.result};
  for (size_t i = 0; i < visitor.received.size(); ++i) {
    const Submission& s = visitor.received[i];
    // Two submissions share one owner, so i / 2 picks it: positions 4 and 5 both give owners[2],
    // the query's default values.
    EXPECT_EQ(static_cast<QAXISpecObject*>(s.pointing)->GetImpl(), owners[i / 2]->GetImpl()) << i;
    EXPECT_EQ(s.key, "KeywordsValues");
    QAXISpecObject* value = s.pointed;
    // rfind with start 0 matches at the beginning of the name only, so this is a prefix test that
    // allows an instance name to have a suffix. Even positions are diameters, odd ones lengths.
    EXPECT_EQ(value->GetName().ToUTF8().rfind(i % 2 ? "Length" : "Diameter", 0), 0u)
        << value->GetName().ToUTF8();
  }
  // The chapter's default values hold the original value, so the first submission is kv1 itself
  // and not an instance of it.
  EXPECT_EQ(static_cast<QAXISpecObject*>(visitor.received[0].pointed)->GetImpl(), c.kv1->GetImpl());
}

TEST_F(ChapterWalksTest, AVisitorThatAcceptsNothingReceivesNothing) {
  Catalog c = Build();
  for (const char* symbol : {kAllDesc, kAllKV, kListOfDesc, kListOfDV, kListOfPQ}) {
    // With limit 0 the Recorder refuses before the first submission. The walk must therefore ask
    // AcceptsMore before it submits, not only afterwards.
    Recorder visitor(0);
    ErrorType error = ErrorType::NoAttrError;
    EXPECT_EQ(LibraryFunction<ChapterWalkFn>(symbol)(*AsChapter(c.chapter), visitor, &error),
              S_FALSE)
        << symbol;
    EXPECT_TRUE(visitor.received.empty()) << symbol;
    EXPECT_EQ(error, ErrorType::VisitorFull) << symbol;
  }
}

TEST_F(ChapterWalksTest, AVisitorThatStopsEndsTheWalkAfterExactlyItsSubmissions) {
  Catalog c = Build();
  auto walk = LibraryFunction<ChapterWalkFn>(kAllDesc);
  // Six features are on offer, so limits 1 to 5 all leave something unsubmitted. Limits 1 to 3
  // stop the walk at the end of one relation's features, while 4 and 5 stop it inside
  // "Descriptions".
  for (int k = 1; k <= 5; ++k) {
    Recorder visitor(k);
    ErrorType error = ErrorType::NoAttrError;
    EXPECT_EQ(walk(*AsChapter(c.chapter), visitor, &error), S_FALSE) << k;
    EXPECT_EQ((int)visitor.received.size(), k);
    EXPECT_EQ(error, ErrorType::VisitorFull) << k;
  }
  Recorder descriptions(2);
  ErrorType error = ErrorType::NoAttrError;
  EXPECT_EQ(
      LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(c.chapter), descriptions, &error),
      S_FALSE);
  EXPECT_EQ(PointedImpls(descriptions.received), Impls({c.d1, c.d2}));
  EXPECT_EQ(error, ErrorType::VisitorFull);
}

TEST_F(ChapterWalksTest, ANegativeSubmitEndsTheWalkWithIt) {
  Catalog c = Build();
  // The fourth submission is the first description.
  Recorder visitor(-1, 4);
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllDesc)(*AsChapter(c.chapter), visitor, nullptr),
            E_ABORT);
  // The Recorder stores a submission before it answers, so the failing one is counted too. A walk
  // that went on after E_ABORT would show more than 4.
  EXPECT_EQ(visitor.received.size(), 4u);
  // A positive answer other than S_OK lets the walk go on.
  Recorder lenient;
  // S_FALSE is also what a walk returns for a full visitor. Coming from Submit it neither stops
  // the walk nor shows up in the walk's own result.
  lenient.answer = S_FALSE;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllDesc)(*AsChapter(c.chapter), lenient, nullptr),
            S_OK);
  EXPECT_EQ(lenient.received.size(), 6u);
}

TEST_F(ChapterWalksTest, MissingListsOfFamiliesAndQueriesAreTolerated) {
  // A chapter feature that has only default values and descriptions.
  QAXISpecObject* raw = QAXSpecObjServices::CreateFreeFeature(_container, "QAXCatalogChapter",
                                                              QAXUnicodeString("Bare"));
  QAXISpecObject_var chapter(raw);
  // The handle holds its own reference, so the one received from the creation is given back here.
  raw->Release();
  // AddAttribute hands out a key that the caller must release. With just these two attributes
  // added, the family and query lists do not exist at all, which differs from lists that are
  // present and empty.
  chapter->AddAttribute("DefaultValues", 26, 0)->Release();
  chapter->AddAttribute("Descriptions", 25, 0, 26)->Release();
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "Bare");
  SetFeature(chapter, "DefaultValues", dv);
  QAXISpecObject_var d = Instance(dv);
  AppendFeature(chapter, "Descriptions", d);

  Recorder visitor;
  ErrorType error = ErrorType::VisitorFull;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllDesc)(*AsChapter(chapter), visitor, &error), S_OK);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({dv, d}));
  EXPECT_EQ(error, ErrorType::NoAttrError);

  // Walked alone, an absent list still answers S_OK, but the error type says AttrMissing. The full
  // walk above hides that and reports NoAttrError, so a caller who needs to know must use the
  // single walk.
  for (const char* symbol : {kListOfDV, kListOfPQ}) {
    Recorder none;
    error = ErrorType::NoAttrError;
    EXPECT_EQ(LibraryFunction<ChapterWalkFn>(symbol)(*AsChapter(chapter), none, &error), S_OK);
    EXPECT_EQ(error, ErrorType::AttrMissing) << symbol;
    EXPECT_TRUE(none.received.empty());
  }
}

TEST_F(ChapterWalksTest, MissingDescriptionsIsAnErrorAfterTheDefaultValues) {
  QAXISpecObject* raw = QAXSpecObjServices::CreateFreeFeature(_container, "QAXCatalogChapter",
                                                              QAXUnicodeString("NoDesc"));
  QAXISpecObject_var chapter(raw);
  raw->Release();
  chapter->AddAttribute("DefaultValues", 26, 0)->Release();
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "NoDesc");
  SetFeature(chapter, "DefaultValues", dv);

  Recorder visitor;
  ErrorType error = ErrorType::NoAttrError;
  // The default values come before the descriptions, so the visitor has already received dv when
  // the walk fails. A caller cannot take E_FAIL to mean that nothing was submitted.
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllDesc)(*AsChapter(chapter), visitor, &error), E_FAIL);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({dv}));
  EXPECT_EQ(error, ErrorType::AttrMissing);
  Recorder alone;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(chapter), alone, &error),
            E_FAIL);
  EXPECT_EQ(error, ErrorType::AttrMissing);
}

TEST_F(ChapterWalksTest, UnsetDefaultValuesAreLeftOut) {
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Empty");
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "Empty");
  QAXISpecObject_var d = Instance(dv);
  AppendFeature(chapter, "Descriptions", d);
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kAllDesc)(*AsChapter(chapter), visitor, nullptr), S_OK);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({d}));
  // Starts as a non-null pointer that is never dereferenced, so the null found afterwards must
  // have been written by the call. Unset default values give S_OK with null, and callers have to
  // test the pointer as well as the result.
  QAXICatalogDescription* none = reinterpret_cast<QAXICatalogDescription*>(&visitor);
  EXPECT_EQ(LibraryFunction<ChapterDVFn>(kChapterDV)(*AsChapter(chapter), none), S_OK);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ChapterWalksTest, LongListsAreReadWholeWithTheSameSequence) {
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Long");
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "Long");
  std::vector<QAXISpecObject_var> made;
  // The first walk sees 1000 elements, the second 999 after a removal, and the last 1000 again
  // after an append. The sequence must not depend on which side of that size the list is.
  for (int i = 0; i < 1000; ++i) {
    made.push_back(Instance(dv));
    AppendFeature(chapter, "Descriptions", made.back());
  }
  // 999 elements, then 1000: both submit the list in order.
  std::vector<QAXBaseUnknown*> expected;
  for (auto& f : made)
    expected.push_back(static_cast<QAXISpecObject*>(f)->GetImpl());
  Recorder whole;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(chapter), whole, nullptr), S_OK);
  EXPECT_EQ(PointedImpls(whole.received), expected);

  QAXISpecAttrAccess_var access(static_cast<QAXISpecObject*>(chapter));
  QAXISpecAttrKey* key = access->GetAttrKey("Descriptions");
  // Positions count from 1, so 1000 is the last element, matching the pop_back on the expected
  // side.
  EXPECT_EQ(access->RemovePosition(key, 1000), S_OK);
  key->Release();
  expected.pop_back();
  Recorder byElement;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(chapter), byElement, nullptr),
            S_OK);
  EXPECT_EQ(PointedImpls(byElement.received), expected);
  // Stopping works the same in a list read whole.
  AppendFeature(chapter, "Descriptions", Instance(dv));
  Recorder stops(3);
  ErrorType error = ErrorType::NoAttrError;
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(chapter), stops, &error),
            S_FALSE);
  EXPECT_EQ(stops.received.size(), 3u);
  EXPECT_EQ(error, ErrorType::VisitorFull);
}

TEST_F(ChapterWalksTest, DefaultValuesOfTheChapterAsADescription) {
  Catalog c = Build();
  QAXICatalogDescription* dv = nullptr;
  EXPECT_EQ(LibraryFunction<ChapterDVFn>(kChapterDV)(*AsChapter(c.chapter), dv), S_OK);
  ASSERT_NE(dv, nullptr);
  EXPECT_EQ(dv->GetImpl(), c.dv->GetImpl());
  // The lookup returns a reference that the caller owns.
  dv->Release();
}

TEST_F(ChapterWalksTest, PersistentQueriesAndTheirDefaultValues) {
  Catalog c = Build();
  QAXListValQAXICatalogPersistentQuery_var queries;
  // The filler writes into the list it was given by reference. The list is declared first so that
  // it outlives the filler.
  SpecObjVisitor filler(kQueryFillerCtor, queries);
  EXPECT_EQ(LibraryFunction<ChapterWalkFn>(kListOfPQ)(*AsChapter(c.chapter), filler.Get(), nullptr),
            S_OK);
  ASSERT_EQ(queries.Size(), 1);
  // List positions count from 1. The pointer is not released here, unlike the default values
  // below, because the list keeps its own reference.
  QAXICatalogPersistentQuery* query = queries[1];
  ASSERT_NE(query, nullptr);
  EXPECT_EQ(query->GetImpl(), c.query->GetImpl());

  QAXICatalogDescription* dv = nullptr;
  using QueryDVFn = HRESULT(QAXICatalogPersistentQuery&, QAXICatalogDescription*&);
  EXPECT_EQ(LibraryFunction<QueryDVFn>(kQueryDV)(*query, dv), S_OK);
  ASSERT_NE(dv, nullptr);
  EXPECT_EQ(dv->GetImpl(), c.queryDV->GetImpl());
  dv->Release();
}

// A chapter object whose feature interfaces are another object's.
class BorrowedChapter : public ChapterDouble {
public:
  explicit BorrowedChapter(QAXISpecObject* iFeature)
      : ChapterDouble("borrowed"), _feature(iFeature) {}
  // Every interface request goes to the other feature, so a walk that asks this chapter for its
  // feature gets one whose implementation is not the chapter's.
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    QAXISpecObject* feature = _feature;
    return feature->QueryInterface(iIID, oPtr);
  }

protected:
  // Protected, so the object cannot live on the stack or be deleted directly; the test lets go of
  // it through Release.
  ~BorrowedChapter() override = default;

private:
  QAXISpecObject_var _feature;
};

TEST_F(ChapterWalksTest, AChapterWithoutFeatureOrWithAnotherOnesFeature) {
  Catalog c = Build();
  // No feature at all: the walks fail, nothing is submitted, the error type is left alone.
  auto bare = MakeDouble<QAX_var<QAXICatalogChapter>, ChapterDouble>("bare");
  for (const char* symbol : {kAllDesc, kListOfDesc, kListOfDV, kListOfPQ}) {
    Recorder visitor;
    ErrorType error = ErrorType::VisitorFull;
    EXPECT_EQ(LibraryFunction<ChapterWalkFn>(symbol)(*bare, visitor, &error), E_FAIL) << symbol;
    EXPECT_TRUE(visitor.received.empty());
    // Only the single-list walks are held to leaving the error type untouched. Comparing pointers
    // is enough, since the loop takes its symbols from these same constants.
    if (symbol != kAllDesc) {
      EXPECT_EQ(error, ErrorType::VisitorFull) << symbol;
    }
  }
  // A feature that is not the chapter's own implementation is a broken invariant.
  BorrowedChapter* borrowed = new BorrowedChapter(c.chapter);
  Recorder visitor;
  // The exception has to come before the first submission, as the empty Recorder confirms.
  // EXPECT_THROW catches it, so the Release at the end is still reached.
  EXPECT_THROW(LibraryFunction<ChapterWalkFn>(kListOfDesc)(*borrowed, visitor, nullptr),
               QAXFatalErrorException);
  EXPECT_TRUE(visitor.received.empty());
  borrowed->Release();
}

} // namespace
} // namespace kelvory::test::pev
