// Comparison and hashing of objects, sorting and lookup in sorted arrays, and the process-wide
// probe keys that let a name stand in for an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CatalogServicesCalls.h"
#include "QAXSysSimpleHashTable.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::services;

// Integers held behind the pointers: the comparison the test installs.
int CompareInts(void* iA, void* iB) {
  // The void pointers must really point to int: the cast back is unchecked, so an array given to
  // this comparison may hold nothing else.
  const int a = *static_cast<int*>(iA);
  const int b = *static_cast<int*>(iB);
  // The sign comes from comparing, not from a - b, which would overflow for values far apart. For
  // 1 and 3 it gives -1, for 3 and 1 it gives 1.
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Resolves the sort and lookup entry points anew for each test. A test must assert the pointers it
// uses before calling them, since they start as null.
class QAXCatalogServicesSortTest : public CatalogServicesTest {
protected:
  void SetUp() override {
    CatalogServicesTest::SetUp();
    _sort = LibraryFunction<SortFn>(kSort);
    _lookupOne = LibraryFunction<LookupOneFn>(kLookupOne);
    _lookupAll = LibraryFunction<LookupAllFn>(kLookupAll);
  }
  SortFn* _sort = nullptr;
  LookupOneFn* _lookupOne = nullptr;
  LookupAllFn* _lookupAll = nullptr;
};

TEST_F(QAXCatalogServicesSortTest, SortAndLookupOnImplementations) {
  CompareFn* compare = LibraryFunction<CompareFn>(kCompareOnImpl);
  ASSERT_TRUE(_sort && _lookupOne && compare);
  // These handles keep the features alive. The array below holds bare pointers, so this vector has
  // to outlive every call on it.
  std::vector<QAXISpecObject_var> features;
  for (const char* name : {"a", "b", "c", "d", "e"})
    features.push_back(Make("QAXCatalogChapter", name));
  std::vector<void*> array;
  // Each pointer is cast to QAXBaseUnknown before it becomes void*, because it is read back as
  // QAXBaseUnknown below. A void* made straight from another interface could carry a different
  // address.
  for (QAXISpecObject* f : features)
    array.push_back(static_cast<QAXBaseUnknown*>(f));
  std::reverse(array.begin(), array.end());
  void** data = array.data();
  _sort(data, (int)array.size(), compare);
  // The order of the implementations in memory is not known beforehand, so the test checks for
  // ascending addresses instead of names. The strict comparison also fails if one object appears
  // twice.
  for (size_t i = 1; i < array.size(); ++i)
    EXPECT_LT(
        reinterpret_cast<std::uintptr_t>(static_cast<QAXBaseUnknown*>(array[i - 1])->GetImpl()),
        reinterpret_cast<std::uintptr_t>(static_cast<QAXBaseUnknown*>(array[i])->GetImpl()));
  // Another interface of the same feature finds it: objects compare by implementation.
  for (size_t i = 0; i < array.size(); ++i) {
    QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(array[i]));
    QAXBaseUnknown* key = static_cast<QAXISpecAttrAccess*>(access);
    // Positions count from 1, so the element at index 0 is reported as 1 and 0 is left to mean
    // "not found".
    EXPECT_EQ(_lookupOne(data, (int)array.size(), compare, key), (int)i + 1);
  }
  // A feature that was never put in the array, so the lookup has to end without a match.
  QAXISpecObject_var stranger = Make("QAXCatalogChapter", "z");
  EXPECT_EQ(_lookupOne(data, (int)array.size(), compare, static_cast<QAXISpecObject*>(stranger)),
            0);
  EXPECT_EQ(_lookupOne(data, 0, compare, array[0]), 0) << "empty array";
}

TEST_F(QAXCatalogServicesSortTest, CompareAndHashOnImplementation) {
  CompareFn* compare = LibraryFunction<CompareFn>(kCompareOnImpl);
  // The two comparisons answer in opposite ways: the ordering one returns 0 for the same object,
  // while the simple one returns 1 for the same object and 0 for different ones.
  CompareFn* same = LibraryFunction<CompareFn>(kSimpleCompareOnImpl);
  HashFn* hash = LibraryFunction<HashFn>(kSimpleHashOnImpl);
  ASSERT_TRUE(compare && same && hash);
  QAXISpecObject_var a = Make("QAXCatalogChapter", "a");
  QAXISpecObject_var b = Make("QAXCatalogChapter", "b");
  QAXISpecAttrAccess_var aAccess(a);
  void* pa = static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(a));
  void* pa2 = static_cast<QAXBaseUnknown*>(static_cast<QAXISpecAttrAccess*>(aAccess));
  void* pb = static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(b));
  EXPECT_EQ(compare(pa, pa2), 0);
  // Which of the two is lower depends on where they were allocated, so only the opposite signs are
  // checked, and the next line rules out a double 0.
  EXPECT_EQ(compare(pa, pb), -compare(pb, pa));
  EXPECT_NE(compare(pa, pb), 0);
  EXPECT_EQ(compare(nullptr, pa), -1) << "null counts as 0";
  EXPECT_EQ(compare(nullptr, nullptr), 0);
  EXPECT_EQ(same(pa, pa2), 1);
  EXPECT_EQ(same(pa, pb), 0);
  // Pointers that compare as equal must hash equally, or a hash table would search the wrong place
  // for an object stored through another interface.
  EXPECT_EQ(hash(pa), hash(pa2));
  EXPECT_EQ(hash(pa), QAXSimpleHashIt(static_cast<QAXBaseUnknown*>(pa)->GetImpl()));
}

TEST_F(QAXCatalogServicesSortTest, LookupAllFindsTheWholeRunOfEqualKeys) {
  ASSERT_TRUE(_sort && _lookupAll);
  // first and last are the expected positions, counted from 1, of the run of elements equal to key
  // after sorting. Both are 0 when the key is absent.
  struct Row {
    std::vector<int> values;
    int key;
    int first;
    int last;
  };
  // The last row is given unsorted: 4 1 4 2 4 4 9 sorts to 1 2 4 4 4 4 9, so key 4 fills positions
  // 3 to 6. The absent keys cover both a value past the end (4 in 1 2 3) and one that falls in a
  // gap (2 in 1 3 3).
  const Row rows[] = {
      {{5, 5, 5, 5}, 5, 1, 4},
      {{1, 2, 2, 2, 3}, 2, 2, 4},
      {{1, 2, 3}, 4, 0, 0},
      {{1, 3, 3}, 2, 0, 0},
      {{7}, 7, 1, 1},
      {{}, 7, 0, 0},
      {{4, 1, 4, 2, 4, 4, 9}, 4, 3, 6},
  };
  for (const Row& row : rows) {
    std::vector<int> values = row.values;
    std::vector<void*> array;
    // The loop variable is a reference so that each stored address is that of an element in
    // values. The vector must not grow after this, as that could move the elements.
    for (int& v : values)
      array.push_back(&v);
    void** data = array.data();
    _sort(data, (int)array.size(), &CompareInts);
    int key = row.key;
    // Starting from -1 shows that the lookup really writes 0 for an absent key and does not just
    // leave the variables alone.
    int first = -1, last = -1;
    _lookupAll(data, (int)array.size(), &CompareInts, &key, &first, &last);
    EXPECT_EQ(first, row.first) << "key " << row.key << " in " << row.values.size();
    EXPECT_EQ(last, row.last) << "key " << row.key << " in " << row.values.size();
    int onlyLast = -1;
    // One of the two result pointers may be null as long as the other is given.
    _lookupAll(data, (int)array.size(), &CompareInts, &key, nullptr, &onlyLast);
    EXPECT_EQ(onlyLast, row.last);
  }
  // Read before the call below, which raises a check on purpose; up to here no lookup, even with
  // one null result pointer, may have logged anything.
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
  std::vector<void*> none;
  void** data = none.data();
  int key = 1;
  _lookupAll(data, 0, &CompareInts, &key, nullptr, nullptr);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:opFirstPos != NULL || opLastPos != NULL"));
}

TEST_F(QAXCatalogServicesSortTest, NameProbeFindsChaptersAndDescriptionsByAlias) {
  CompareFn* byName = LibraryFunction<CompareFn>(kCompareByName);
  HashFn* hashByName = LibraryFunction<HashFn>(kHashByName);
  SetNameProbeFn* setProbe = LibraryFunction<SetNameProbeFn>(kSetNameProbe);
  GetNameProbeFn* getProbe = LibraryFunction<GetNameProbeFn>(kGetNameProbe);
  ASSERT_TRUE(byName && hashByName && setProbe && getProbe);
  QAXISpecObject_var bolts = Make("QAXCatalogChapter", "QAXSU_Bolts");
  // The feature name and the Name text differ on purpose: the chapter must be found as "Nuts", and
  // "Nut" must find nothing. The bolts chapter gets no Name here and is found as "Bolts", its
  // feature name without the prefix.
  QAXISpecObject_var nuts = Make("QAXCatalogChapter", "QAXSU_Nut");
  SetText(nuts, "Name", "Nuts");
  QAXISpecObject_var washers = Make("QAXCatalogChapter", "QAXSU_Washers");
  QAXSysSimpleHashTable table(0, hashByName, byName);
  for (QAXISpecObject* f : {static_cast<QAXISpecObject*>(bolts), static_cast<QAXISpecObject*>(nuts),
                            static_cast<QAXISpecObject*>(washers)})
    EXPECT_EQ(table.Insert(static_cast<QAXBaseUnknown*>(f)), 1);
  EXPECT_EQ(getProbe(), nullptr);

  // The setter keeps the address and not a copy, as getProbe returning &probe shows. The string
  // must therefore live until the probe is replaced or cleared, and Locate is given that same
  // address.
  const QAXUnicodeString probe("Nuts");
  setProbe(&probe);
  EXPECT_EQ(getProbe(), &probe);
  EXPECT_EQ(table.Locate(const_cast<QAXUnicodeString*>(&probe)),
            static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(nuts)));
  // The probe hashes as its own text. A feature must hash its alias to the same value, or Locate
  // would never reach the comparison.
  EXPECT_EQ(hashByName(const_cast<QAXUnicodeString*>(&probe)), probe.ComputeHashKey());
  const QAXUnicodeString other("Bolts");
  setProbe(&other);
  EXPECT_EQ(table.Locate(const_cast<QAXUnicodeString*>(&other)),
            static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(bolts)));
  const QAXUnicodeString absent("Nut");
  setProbe(&absent);
  EXPECT_EQ(table.Locate(const_cast<QAXUnicodeString*>(&absent)), nullptr)
      << "the alias, not the feature name";
  // The probe is shared by the whole process and points to a local string here, so it must be
  // cleared before the string goes out of scope.
  setProbe(nullptr);
  EXPECT_EQ(getProbe(), nullptr);
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

TEST_F(QAXCatalogServicesSortTest, ByNameFunctionsOnNullArguments) {
  CompareFn* byName = LibraryFunction<CompareFn>(kCompareByName);
  HashFn* hashByName = LibraryFunction<HashFn>(kHashByName);
  ASSERT_TRUE(byName && hashByName);
  QAXISpecObject_var bolts = Make("QAXCatalogChapter", "QAXSU_Bolts");
  QAXISpecObject_var other = Make("QAXCatalogChapter", "Bolts");
  void* p = static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(bolts));
  void* q = static_cast<QAXBaseUnknown*>(static_cast<QAXISpecObject*>(other));
  // Unlike an ordering comparison, this one returns 1 for equal: "QAXSU_Bolts" and "Bolts" have
  // the same alias although they are two features.
  EXPECT_EQ(byName(p, q), 1) << "equal aliases";
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
  // Two nulls count as equal and a single null as different, on either side.
  EXPECT_EQ(byName(nullptr, nullptr), 1);
  EXPECT_EQ(byName(p, nullptr), 0);
  EXPECT_EQ(byName(nullptr, p), 0);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:ipObj1 != NULL && ipObj2 != NULL"));
  // Emptied so that the check found next can only come from the hash call.
  QAXSysCheckLog::Clear();
  EXPECT_EQ(hashByName(nullptr), 0u);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:ipObj1 != NULL"));
}

TEST_F(QAXCatalogServicesSortTest, FeatureProbeIsKeptForTheCaller) {
  SetFeatureProbeFn* set = LibraryFunction<SetFeatureProbeFn>(kSetFeatureProbe);
  GetFeatureProbeFn* get = LibraryFunction<GetFeatureProbeFn>(kGetFeatureProbe);
  ASSERT_TRUE(set && get);
  EXPECT_EQ(get(), nullptr);
  // The probe is the address of a pointer that is itself null. Getting &held back shows that the
  // address is kept as given.
  QAXISpecObject* held = nullptr;
  set(&held);
  EXPECT_EQ(get(), &held);
  set(nullptr);
  EXPECT_EQ(get(), nullptr);
}

} // namespace
