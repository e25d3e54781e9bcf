/*
 * Checks a list of raw pointers whose positions start at 1. Small integers cast to pointers serve
 * as the elements, so the expected contents can be written as plain number lists and compared
 * whole. The tests go from growth, insertion and refused positions to searching and combining
 * lists, and end with sorting.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "QAXRawCollPV.h"
#include "QAXSysAssert.h"

namespace {
void* P(std::intptr_t i) {
  return reinterpret_cast<void*>(i);
}
int ByValue(void* a, void* b) {
  auto x = reinterpret_cast<std::intptr_t>(a), y = reinterpret_cast<std::intptr_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}
int Liar(void*, void*) {
  return 1;
} // not an order at all
QAXRawCollPV Of(std::initializer_list<std::intptr_t> iValues) {
  QAXRawCollPV c;
  for (auto v : iValues)
    c.Append(P(v));
  return c;
}
} // namespace

TEST(QAXRawCollPV, PositionsSizeAndNulls) {
  QAXRawCollPV c(4);
  EXPECT_EQ(c.Size(), 0);
  c.Append(P(1));
  c.Size(3); // grows with nulls
  // Size(3) adds two nulls after P(1), which gives the count of 2 below.
  EXPECT_EQ(c[3], nullptr);
  EXPECT_EQ(c.NbOccur(nullptr), 2);
  c.InsertAt(1, P(7));
  EXPECT_EQ(c[1], P(7));
  EXPECT_EQ(c.RemoveNulls(), 2);
  EXPECT_EQ(c, Of({7, 1}));
  c[2] = P(9);
  EXPECT_EQ(c, Of({7, 9}));
  EXPECT_THROW(c[3], QAXFatalErrorException);
  EXPECT_THROW(c.InsertAt(0, P(1)), QAXFatalErrorException);
  EXPECT_THROW(c.RemovePosition(2, 2), QAXFatalErrorException);
  c.Size(1);
  EXPECT_EQ(c, Of({7}));
}

TEST(QAXRawCollPV, LocateRemoveAndIntersection) {
  QAXRawCollPV c = Of({1, 2, 3, 2, 4});
  EXPECT_EQ(c.Locate(P(2)), 2);
  EXPECT_EQ(c.Locate(P(2), 3), 4);
  EXPECT_EQ(c.Locate(P(5)), 0);
  EXPECT_EQ(c.RemoveValue(P(2)), 1);
  EXPECT_EQ(c, Of({1, 3, 2, 4}));
  // 8 is not in the list, so only 2 and 4 count as removed.
  EXPECT_EQ(c.Remove(Of({2, 4, 8})), 2);
  EXPECT_EQ(c, Of({1, 3}));
  QAXRawCollPV r = Of({9});
  // Results are added after what r already holds, in the order of the second list.
  QAXRawCollPV::Intersection(Of({5, 1, 3, 6}), Of({3, 5}), r);
  EXPECT_EQ(r, Of({9, 5, 3}));
  void* arr[2] = {};
  EXPECT_EQ(r.FillArray(arr, 2), 2);
  EXPECT_EQ(arr[1], P(5));
  // Source and destination are the same list, so the elements copied must be those present before
  // it grew.
  c.Append(c);
  EXPECT_EQ(c, Of({1, 3, 1, 3}));
}

TEST(QAXRawCollPV, QuickSortOrdersAndSurvivesABadComparator) {
  QAXRawCollPV c = Of({5, 3, 9, 1, 3, 7});
  c.QuickSort(ByValue);
  EXPECT_EQ(c, Of({1, 3, 3, 5, 7, 9}));
  QAXRawCollPV big;
  for (int i = 0; i < 500; ++i)
    big.Append(P(i % 17));
  big.QuickSort(Liar);
  EXPECT_EQ(big.Size(), 500);
  // 500 = 29 * 17 + 7, so 0 to 6 occur 30 times and the others 29.
  for (int v = 0; v < 17; ++v)
    EXPECT_EQ(big.NbOccur(P(v)), v < 500 % 17 ? 30 : 29);
}
