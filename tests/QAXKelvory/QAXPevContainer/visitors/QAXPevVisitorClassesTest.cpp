// The list fillers, the wrappers and the chapter visitors of the library.
#include "PevVisitorsFixture.h"

namespace kelvory::test::pev {
namespace {

// Tests that create a library visitor by the name of its constructor and hand it features, either
// through the chapter's description walk or by calling Submit directly. The walk shows how a
// visitor's answer steers the caller; a direct Submit lets a test pass features that a walk of the
// sample catalog would not bring. What the visitor stored or passed on is then compared by
// GetImpl, because two interface pointers to one object need not be equal.
class VisitorClassesTest : public PevVisitorsTest {
protected:
  // Deletes the records a filler made, as their owner does.
  static void DeleteRecords(QAXListPtrQAXPevPntngAttrAccess& ioRecords) {
    // The destructor is called here as a plain library function, which ends the object but leaves
    // its memory, so the storage is given back separately by operator delete. Swapping the two
    // calls would run the destructor on freed memory.
    auto destroy = LibraryFunction<RecordDtorFn>(kRecordDtor);
    for (int i = 1; i <= ioRecords.Size(); ++i) {
      destroy(ioRecords[i]);
      ::operator delete(ioRecords[i]);
    }
    // The list still holds the freed pointers after the loop, so it is emptied before the caller
    // can read one of them.
    ioRecords.RemoveAll();
  }
};

// Three fillers receive the same walk, so their lists can be compared entry by entry with one
// expected sequence.
TEST_F(VisitorClassesTest, FillersAppendEverySubmissionDuplicatesIncluded) {
  Catalog c = Build();
  auto walk = LibraryFunction<ChapterWalkFn>(kListOfDesc);
  QAXListValQAXISpecObject_var features;
  SpecObjVisitor featureFiller(kSpecObjFillerCtor, features);
  QAXListValQAXICatalogDescription_var descriptions;
  SpecObjVisitor descriptionFiller(kDescFillerCtor, descriptions);
  QAXListPtrQAXPevPntngAttrAccess records;
  SpecObjVisitor recordFiller(kRecordFillerCtor, records);
  // The second pass reuses the same fillers and lists. The chapter has three descriptions, so two
  // passes give 3 + 3 = 6 entries; a filler that dropped known features or emptied its list would
  // leave 3.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(walk(*AsChapter(c.chapter), featureFiller.Get(), nullptr), S_OK);
    EXPECT_EQ(walk(*AsChapter(c.chapter), descriptionFiller.Get(), nullptr), S_OK);
    EXPECT_EQ(walk(*AsChapter(c.chapter), recordFiller.Get(), nullptr), S_OK);
  }
  std::vector<QAXISpecObject*> expected = {c.d1, c.d2, c.result, c.d1, c.d2, c.result};
  ASSERT_EQ(features.Size(), 6);
  ASSERT_EQ(descriptions.Size(), 6);
  ASSERT_EQ(records.Size(), 6);
  auto pointed = LibraryFunction<RecordFieldFn>(kRecordPointed);
  auto pointing = LibraryFunction<RecordFieldFn>(kRecordSpecObj);
  auto key = LibraryFunction<RecordFieldFn>(kRecordKey);
  auto access = LibraryFunction<RecordFieldFn>(kRecordAccess);
  auto step = LibraryFunction<RecordStepFn>(kRecordGetStep);
  // The library lists count from 1 and the vector from 0: at i = 4, the first entry of the second
  // pass, features[4] is compared with expected[3], which is d1 again.
  for (int i = 1; i <= 6; ++i) {
    QAXBaseUnknown* impl = expected[i - 1]->GetImpl();
    EXPECT_EQ(static_cast<QAXISpecObject*>(features[i])->GetImpl(), impl) << i;
    EXPECT_EQ(static_cast<QAXICatalogDescription*>(descriptions[i])->GetImpl(), impl) << i;
    // The record's field functions hand out a reference that the caller must give back, so each
    // pointer read in this loop is released after its comparison.
    QAXBaseUnknown* recordPointed = pointed(records[i]);
    EXPECT_EQ(recordPointed->GetImpl(), impl) << i;
    recordPointed->Release();
    QAXBaseUnknown* recordPointing = pointing(records[i]);
    EXPECT_EQ(recordPointing->GetImpl(), c.chapter->GetImpl());
    recordPointing->Release();
    QAXBaseUnknown* recordAccess = access(records[i]);
    EXPECT_EQ(recordAccess->GetImpl(), c.chapter->GetImpl());
    recordAccess->Release();
    auto* recordKey = static_cast<QAXISpecAttrKey*>(key(records[i]));
    EXPECT_STREQ(recordKey->GetName(), "Descriptions");
    recordKey->Release();
    EXPECT_EQ(step(records[i]), 0);
  }
  // A new record has step 0, as the loop has just checked. Setting 3 and reading it back shows
  // that the setter and the getter use the same field.
  LibraryFunction<RecordSetStepFn>(kRecordSetStep)(records[1], 3);
  EXPECT_EQ(step(records[1]), 3);
  DeleteRecords(records);
}

// The filler's failure becomes the result of the walk. The chapter then holds d1, d2, the stored
// result, the query and one more description, and the list ends at 3 because the query in fourth
// place stops the walk.
TEST_F(VisitorClassesTest, DescriptionFillerStopsAtAFeatureThatIsNoDescription) {
  Catalog c = Build();
  // A persistent query among the descriptions.
  AppendFeature(c.chapter, "Descriptions", Make("QAXCatalogPersistentQuery", "Intruder"));
  // This valid description stands behind the query. If the walk merely skipped the query, the list
  // would hold 4 entries instead of 3.
  AppendFeature(c.chapter, "Descriptions", Instance(c.dv));
  QAXListValQAXICatalogDescription_var descriptions;
  SpecObjVisitor filler(kDescFillerCtor, descriptions);
  EXPECT_EQ(
      LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(c.chapter), filler.Get(), nullptr),
      E_NOINTERFACE);
  EXPECT_EQ(descriptions.Size(), 3);
}

// A wrapper takes a feature from the outer walk and passes on to its inner visitor what it finds
// beneath it. A feature of the wrong kind gives S_OK and a logged check, so the outer walk would
// go on; compare the description filler, which answers E_NOINTERFACE.
TEST_F(VisitorClassesTest, WrappersSkipFeaturesOfTheWrongKindWithASoftCheck) {
  Catalog c = Build();
  QAXISpecAttrAccess_var access(static_cast<QAXISpecObject*>(c.chapter));
  QAXISpecAttrKey* rawKey = access->GetAttrKey("Descriptions");
  // The smart pointer holds a reference of its own, so the one that came with GetAttrKey is
  // released at once and the key stays usable.
  QAXISpecAttrKey_var key(rawKey);
  rawKey->Release();
  // One row for each wrapper. The wrong feature of one row is the right kind for the other: a
  // query where a description is wanted, and the reverse. A null firstReceived means that the row
  // checks just that something arrived.
  struct Row {
    const char* constructor;
    QAXISpecObject* wrong;
    QAXISpecObject* right;
    const char* check;
    QAXISpecObject* firstReceived;
  } rows[] = {{kDescKVWrapperCtor, c.query, c.d1, "ExpressionCheck:!!HDesc", nullptr},
              {kPQDVWrapperCtor, c.d1, c.query, "ExpressionCheck:!!HPQ", c.queryDV}};
  for (const Row& row : rows) {
    QAXSysCheckLog::Clear();
    Recorder inner;
    SpecObjVisitor wrapper(row.constructor, inner);
    EXPECT_EQ(wrapper.Get().Submit(*c.chapter, *access, *key, *row.wrong), S_OK) << row.check;
    EXPECT_TRUE(inner.received.empty());
    EXPECT_TRUE(QAXSysCheckLog::Contains(row.check)) << row.check;
    // The log is cleared between the two halves, otherwise the check logged for the wrong feature
    // would still be counted when the right one is expected to log nothing.
    QAXSysCheckLog::Clear();
    EXPECT_EQ(wrapper.Get().Submit(*c.chapter, *access, *key, *row.right), S_OK) << row.check;
    EXPECT_FALSE(inner.received.empty()) << row.check;
    if (row.firstReceived) {
      EXPECT_EQ(static_cast<QAXISpecObject*>(inner.received[0].pointed)->GetImpl(),
                row.firstReceived->GetImpl());
    }
    EXPECT_EQ(QAXSysCheckLog::Count(), 0);
    // A full inner visitor: the wrapper says so and does nothing.
    Recorder full(0);
    // Recorder(0) accepts nothing from the start. The wrapper still answers S_OK, so a full inner
    // visitor is not reported as an error.
    SpecObjVisitor onFull(row.constructor, full);
    EXPECT_FALSE(onFull.Get().AcceptsMore());
    EXPECT_EQ(onFull.Get().Submit(*c.chapter, *access, *key, *row.right), S_OK);
    EXPECT_TRUE(full.received.empty());
  }
}

// A query without default values is a normal case and gives S_OK with nothing passed on. Default
// values of the wrong kind give E_NOINTERFACE, unlike a wrong feature submitted to the wrapper
// itself, which is skipped.
TEST_F(VisitorClassesTest, QueryDefaultValuesWrapperOnAQueryWithout) {
  Catalog c = Build();
  QAXISpecObject_var bare = Make("QAXCatalogPersistentQuery", "Bare");
  QAXISpecAttrAccess_var access(static_cast<QAXISpecObject*>(c.chapter));
  QAXISpecAttrKey* rawKey = access->GetAttrKey("PersistentQueryRUV7");
  QAXISpecAttrKey_var key(rawKey);
  rawKey->Release();
  Recorder inner;
  SpecObjVisitor wrapper(kPQDVWrapperCtor, inner);
  EXPECT_EQ(wrapper.Get().Submit(*c.chapter, *access, *key, *bare), S_OK);
  EXPECT_TRUE(inner.received.empty());
  // Query default values that are no description.
  SetFeature(bare, "DefaultValues", Make("QAXCatalogValue", "NotADescription"));
  EXPECT_EQ(wrapper.Get().Submit(*c.chapter, *access, *key, *bare), E_NOINTERFACE);
  EXPECT_TRUE(inner.received.empty());
}

// Compares two fillers of chapter lists: one appends what it is given, the other turns away
// chapters that do not belong to the document it was built with.
TEST_F(VisitorClassesTest, ChapterFillers) {
  Catalog c = Build();
  QAX_var<QAXICatalogChapter> chapter = AsChapter(c.chapter);
  QAX_var<QAXICatalogDescription> description = AsDescription(c.d1);
  // A sub-chapter in this document and one in another catalog document.
  QAX_var<QAXICatalogChapter> own = AsChapter(Make("QAXCatalogChapter", "QAXSU_Own"));
  QAXDocument* otherDoc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", otherDoc), S_OK);
  QAXInit* init = QueryByName<QAXInit>(otherDoc, "QAXInit");
  QAXBaseUnknown* otherContainer = init->GetRootContainer("QAXIContainer");
  init->Release();
  // Instantiating in the other document's container is what makes this chapter foreign; Make is
  // used for the chapter that has to be local.
  QAXOsmSUHandler handler("QAXCatalogChapter", "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  QAXISpecObject_var foreignFeature;
  ASSERT_EQ(handler.Instanciate(foreignFeature, otherContainer, QAXUnicodeString("QAXSU_Far")),
            S_OK);
  otherContainer->Release();
  QAX_var<QAXICatalogChapter> foreign = AsChapter(foreignFeature);

  QAXListValQAXICatalogChapter_var all;
  ChapterVisitor filler(kChapterFillerCtor, all);
  EXPECT_TRUE(filler.Get().AcceptsMore());
  EXPECT_EQ(filler.Get().Submit(*chapter, *description, *own), S_OK);
  EXPECT_EQ(filler.Get().Submit(*chapter, *description, *foreign), S_OK);
  EXPECT_EQ(filler.Get().Submit(*chapter, *description, *own), S_OK);
  // The submissions were own, foreign, own. A size of 3 shows that the repeated chapter is kept,
  // and the foreign one in second place shows that order is kept.
  ASSERT_EQ(all.Size(), 3);
  EXPECT_EQ(static_cast<QAXICatalogChapter*>(all[2])->GetImpl(),
            static_cast<QAXICatalogChapter*>(foreign)->GetImpl());

  QAXListValQAXICatalogChapter_var local;
  const QAXDocument& document = *_doc;
  ChapterVisitor exceptExt(kExceptExtFillerCtor, local, document);
  EXPECT_TRUE(exceptExt.Get().AcceptsMore());
  // S_FALSE is a success code, so a caller that tests with FAILED carries on after a chapter is
  // turned away. The foreign chapter goes in first, so finding own at position 1 later shows that
  // nothing was stored for it.
  EXPECT_EQ(exceptExt.Get().Submit(*chapter, *description, *foreign), S_FALSE);
  EXPECT_EQ(exceptExt.Get().Submit(*chapter, *description, *own), S_OK);
  // No document at all counts as another document.
  auto unlinked = MakeDouble<QAX_var<QAXICatalogChapter>, ChapterDouble>("unlinked");
  EXPECT_EQ(exceptExt.Get().Submit(*chapter, *description, *unlinked), S_FALSE);
  ASSERT_EQ(local.Size(), 1);
  EXPECT_EQ(static_cast<QAXICatalogChapter*>(local[1])->GetImpl(),
            static_cast<QAXICatalogChapter*>(own)->GetImpl());
}

// A missing list is a fatal error for the filler, not a failure code, and under test it arrives as
// an exception.
TEST_F(VisitorClassesTest, AFillerWithoutItsListStopsTheProgram) {
  Catalog c = Build();
  QAXISpecAttrAccess_var access(static_cast<QAXISpecObject*>(c.chapter));
  QAXISpecAttrKey* rawKey = access->GetAttrKey("Descriptions");
  QAXISpecAttrKey_var key(rawKey);
  rawKey->Release();
  QAXListValQAXISpecObject_var features;
  SpecObjVisitor filler(kSpecObjFillerCtor, features);
  // The list pointer is the filler's only field, after its virtual table.
  reinterpret_cast<void**>(&filler.Get())[1] = nullptr;
  try {
    filler.Get().Submit(*c.chapter, *access, *key, *c.d1);
    ADD_FAILURE() << "no fatal error";
  } catch (const QAXFatalErrorException& e) {
    // The text must name the check on the list pointer, so a fatal error raised for another reason
    // does not pass the test.
    EXPECT_NE(e.text.find("AssertionFailed:_pListOfSpecObj != NULL"), std::string::npos);
  }
}

} // namespace
} // namespace kelvory::test::pev
