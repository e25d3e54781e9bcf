// The keyword values that refer to a keyword, and the ordering of their records that puts the
// records of instances before the record of their reference.
#include <algorithm>

#include "PevVisitorsFixture.h"

namespace kelvory::test::pev {
namespace {

unsigned int HashRecord(void* iRecord) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iRecord) >> 3);
}
int SameRecord(void* iA, void* iB) {
  return iA == iB;
}

class PointingValuesTest : public PevVisitorsTest {
protected:
  // The value of iKeyword held by iDescription (walked from its "KeywordsValues").
  QAXISpecObject_var ValueOf(QAXISpecObject* iDescription, QAXISpecObject* iKeyword) {
    Recorder values;
    EXPECT_EQ(LibraryFunction<DescWalkFn>(kDescKV)(*AsDescription(iDescription), values), S_OK);
    for (const Submission& s : values.received) {
      QAXICatalogKeyword* keyword = nullptr;
      if (SUCCEEDED(LibraryFunction<KVKeywordFn>(kKVKeyword)(*s.pointed, keyword))) {
        bool same = keyword->GetImpl() == iKeyword->GetImpl();
        keyword->Release();
        if (same)
          return s.pointed;
      }
    }
    ADD_FAILURE() << "no value";
    return QAXISpecObject_var();
  }

  static QAXBaseUnknown* PointedOf(QAXPevPntngAttrAccess* iRecord) {
    QAXBaseUnknown* pointed = LibraryFunction<RecordFieldFn>(kRecordPointed)(iRecord);
    QAXBaseUnknown* impl = pointed->GetImpl();
    pointed->Release();
    return impl;
  }

  static void DeleteRecords(QAXListPtrQAXPevPntngAttrAccess& ioRecords) {
    auto destroy = LibraryFunction<RecordDtorFn>(kRecordDtor);
    for (int i = 1; i <= ioRecords.Size(); ++i) {
      destroy(ioRecords[i]);
      ::operator delete(ioRecords[i]);
    }
    ioRecords.RemoveAll();
  }
};

TEST_F(PointingValuesTest, ValuesOfTheKeywordThenTheirInstancesEachOnce) {
  Catalog c = Build();
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<PointingKVFn>(kPointingKV)(*AsChapter(c.chapter),
                                                       *AsKeyword(c.keyword1), visitor),
            S_OK);
  // The default values' value first, then every instance depth first, in creation order.
  std::vector<QAXISpecObject*> owners = {c.dv, c.d1, c.d2, c.queryDV, c.result, c.familyDV};
  ASSERT_EQ(visitor.received.size(), owners.size());
  for (size_t i = 0; i < owners.size(); ++i) {
    const Submission& s = visitor.received[i];
    EXPECT_EQ(static_cast<QAXISpecObject*>(s.pointing)->GetImpl(), owners[i]->GetImpl()) << i;
    EXPECT_EQ(s.key, "KeywordsValues");
    EXPECT_EQ(static_cast<QAXISpecObject*>(s.pointed)->GetImpl(),
              static_cast<QAXISpecObject*>(ValueOf(owners[i], c.keyword1))->GetImpl())
        << i;
  }
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

TEST_F(PointingValuesTest, AVisitorThatStopsIsNotAsked) {
  Catalog c = Build();
  Recorder full(0);
  EXPECT_EQ(LibraryFunction<PointingKVFn>(kPointingKV)(*AsChapter(c.chapter),
                                                       *AsKeyword(c.keyword2), full),
            S_OK);
  EXPECT_EQ(full.received.size(), 6u);
  // A negative answer ends the walk with it.
  Recorder failing(-1, 2);
  EXPECT_EQ(LibraryFunction<PointingKVFn>(kPointingKV)(*AsChapter(c.chapter),
                                                       *AsKeyword(c.keyword2), failing),
            E_ABORT);
  EXPECT_EQ(failing.received.size(), 2u);
}

TEST_F(PointingValuesTest, AKeywordNoValueRefersTo) {
  Catalog c = Build();
  auto walk = LibraryFunction<PointingKVFn>(kPointingKV);
  // Nothing points to it.
  QAXISpecObject_var unused = MakeKeyword("Unused");
  Recorder visitor;
  EXPECT_EQ(walk(*AsChapter(c.chapter), *AsKeyword(unused), visitor), E_FAIL);
  EXPECT_TRUE(visitor.received.empty());
  // Only a value of another chapter points to it.
  QAXISpecObject_var other = Make("QAXCatalogChapter", "QAXSU_Other");
  QAXISpecObject_var otherDV = Make("QAXCatalogDescription", "Other");
  SetFeature(other, "DefaultValues", otherDV);
  QAXISpecObject_var otherValue = Make("QAXCatalogValue", "Unused");
  SetFeature(otherValue, "KeywordRef", unused);
  AppendFeature(otherDV, "KeywordsValues", otherValue);
  EXPECT_EQ(walk(*AsChapter(c.chapter), *AsKeyword(unused), visitor), E_FAIL);
  EXPECT_TRUE(visitor.received.empty());
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:pContainingChapter != NULL && "
                                       "pContainingChapter->GetImpl() == ipChapterImpl"));
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:FAILED(hr) || KVIsSubmitted"));
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:NbKV > 0"));
  // The other chapter has it.
  QAXSysCheckLog::Clear();
  EXPECT_EQ(walk(*AsChapter(other), *AsKeyword(unused), visitor), S_OK);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({otherValue}));
}

TEST_F(PointingValuesTest, AnInstanceThatRefersToAnotherKeywordFailsTheWalk) {
  Catalog c = Build();
  // The first description's value now names the second keyword.
  SetFeature(ValueOf(c.d1, c.keyword1), "KeywordRef", c.keyword2);
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<PointingKVFn>(kPointingKV)(*AsChapter(c.chapter),
                                                       *AsKeyword(c.keyword1), visitor),
            E_FAIL);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({c.kv1}));
}

TEST_F(PointingValuesTest, RecordsOfInstancesComeBeforeTheRecordOfTheirReference) {
  Catalog c = Build();
  QAXListPtrQAXPevPntngAttrAccess records;
  {
    SpecObjVisitor filler(kRecordFillerCtor, records);
    ASSERT_EQ(LibraryFunction<PointingKVFn>(kPointingKV)(*AsChapter(c.chapter),
                                                         *AsKeyword(c.keyword1), filler.Get()),
              S_OK);
  }
  ASSERT_EQ(records.Size(), 6);
  // Sorted by the reference of the pointed value.
  QAXListPtrQAXPevPntngAttrAccess sorted(records);
  void** elements = reinterpret_cast<void**>(&sorted[1]);
  auto compare = LibraryFunction<CompareFn>(kCompareOnPntdRef);
  LibraryFunction<SortFn>(kSort)(elements, sorted.Size(), compare);
  for (int i = 1; i < sorted.Size(); ++i)
    EXPECT_LE(compare(sorted[i], sorted[i + 1]), 0) << i;

  // A probe set by the caller is given back.
  QAXISpecObject* callerFeature = c.d1;
  LibraryFunction<SetFeatureProbeFn>(kSetFeatureProbe)(&callerFeature);
  QAXListPtrQAXPevPntngAttrAccess ordered;
  QAXSysSimpleHashTable visited(records.Size(), &HashRecord, &SameRecord);
  auto append = LibraryFunction<AppendOrderedFn>(kAppendOrdered);
  for (int i = 1; i <= sorted.Size(); ++i)
    append(*sorted[i], sorted, ordered, visited);
  // A record reached twice is appended once.
  append(*sorted[1], sorted, ordered, visited);
  EXPECT_EQ(LibraryFunction<GetFeatureProbeFn>(kGetFeatureProbe)(), &callerFeature);
  LibraryFunction<SetFeatureProbeFn>(kSetFeatureProbe)(nullptr);

  ASSERT_EQ(ordered.Size(), 6);
  std::vector<QAXBaseUnknown*> order;
  for (int i = 1; i <= ordered.Size(); ++i)
    order.push_back(PointedOf(ordered[i]));
  auto position = [&](QAXISpecObject* iValue) {
    return std::find(order.begin(), order.end(), iValue->GetImpl()) - order.begin();
  };
  // The stored result's value is an instance of the query default values' value, which is an
  // instance of the chapter default values' value: innermost first, the reference last.
  QAXISpecObject_var resultValue = ValueOf(c.result, c.keyword1);
  QAXISpecObject_var queryValue = ValueOf(c.queryDV, c.keyword1);
  EXPECT_LT(position(resultValue), position(queryValue));
  EXPECT_EQ(position(c.kv1), 5);
  std::vector<QAXBaseUnknown*> unique(order);
  std::sort(unique.begin(), unique.end());
  EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
  DeleteRecords(records);
}

TEST_F(PointingValuesTest, CompareOnPntdRefAgainstTheProbe) {
  Catalog c = Build();
  QAXListPtrQAXPevPntngAttrAccess records;
  {
    SpecObjVisitor filler(kRecordFillerCtor, records);
    ASSERT_EQ(
        LibraryFunction<ChapterWalkFn>(kListOfDesc)(*AsChapter(c.chapter), filler.Get(), nullptr),
        S_OK);
  }
  auto compare = LibraryFunction<CompareFn>(kCompareOnPntdRef);
  auto setProbe = LibraryFunction<SetFeatureProbeFn>(kSetFeatureProbe);
  // d1 and d2 are instances of the default values, the stored result of the query's.
  QAXISpecObject* probe = c.dv;
  setProbe(&probe);
  EXPECT_EQ(compare(records[1], &probe), 0);
  EXPECT_EQ(compare(&probe, records[2]), 0);
  EXPECT_NE(compare(records[3], &probe), 0);
  EXPECT_EQ(compare(records[1], records[2]), 0);
  EXPECT_EQ(compare(records[1], records[3]), -compare(records[3], records[1]));
  setProbe(nullptr);
  DeleteRecords(records);
}

} // namespace
} // namespace kelvory::test::pev
