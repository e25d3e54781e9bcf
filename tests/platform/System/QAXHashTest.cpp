/*
 * Exercises a dictionary keyed by text and a hash table whose hash and compare functions the
 * caller supplies. The tables hold bare pointers to locals of each test, so a lookup is checked by
 * the address it answers, not by equal contents. The small functions at the top steer the simple
 * table: one pair treats elements as text, the others force collisions or give an odd compare
 * answer. Iteration goes through an int state that starts at 0 and ends when Next answers null.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "QAXHashDico.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

namespace {

// Elements are C strings; equal texts are equal elements, and two nulls are equal too.
unsigned int HashText(void* p) {
  // A null and an empty text both hash to 5381, so they can meet in one chain; SameText is what
  // keeps them apart.
  unsigned int h = 5381;
  for (const char* s = (const char*)p; s && *s; ++s)
    h = h * 33 + (unsigned char)*s;
  return h;
}
int SameText(void* a, void* b) {
  // Two nulls are equal and a null differs from any text; strcmp must not be handed a null.
  if (!a || !b)
    return a == b ? 1 : 0;
  return std::strcmp((const char*)a, (const char*)b) == 0 ? 1 : 0;
}
unsigned int Collide(void*) {
  return 7;
} // every element in one chain
int NotOne(void* a, void* b) {
  return a == b ? 2 : 0;
} // "equal" but not 1: never equal

} // namespace

TEST(QAXHashDico, InsertOfAPresentKeyAnswersZeroAndChangesNothing) {
  int a = 1, b = 2;
  QAXHashDico d(0);
  EXPECT_EQ(d.Insert("Length", &a), 1);
  EXPECT_EQ(d.Insert("Length", &b), 0);
  EXPECT_EQ(d.Locate("Length"), &a);
  EXPECT_EQ(d.Locate("length"), nullptr); // keys compare exactly
  EXPECT_EQ(d.Insert("length", &b), 1);
  EXPECT_EQ(d.Remove("Length"), &a);
  EXPECT_EQ(d.Remove("Length"), nullptr);
  EXPECT_EQ(d.Locate("length"), &b);
  d.RemoveAll();
  EXPECT_EQ(d.Size(), 0);
}

TEST(QAXHashDico, NextVisitsEveryValueOnceAfterRemovals) {
  QAXHashDico d(3);
  int values[50];
  for (int i = 0; i < 50; ++i)
    d.Insert(QAXUnicodeString::BuildFromNum(i, "K%d"), &values[i]);
  for (int i = 0; i < 50; i += 3)
    EXPECT_EQ(d.Remove(QAXUnicodeString::BuildFromNum(i, "K%d")), &values[i]);
  std::set<void*> seen;
  int state = 0;
  // A stored null would end this loop early, so the values are real addresses. The set's insert
  // answers false for a value visited twice.
  while (void* v = d.Next(state))
    EXPECT_TRUE(seen.insert(v).second);
  EXPECT_EQ((int)seen.size(), d.Size());
  // Keys 0, 3, ... 48 were removed, 17 of 50, so the 33 values whose index is no multiple of 3
  // must remain.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(seen.count(&values[i]), i % 3 ? 1u : 0u) << i;
}

TEST(QAXSysSimpleHashTable, InsertOfAnEqualElementAnswersZeroAndKeepsTheFirst) {
  std::string first = "steel", second = "steel", other = "brass";
  QAXSysSimpleHashTable t(0, HashText, SameText);
  EXPECT_EQ(t.Insert(first.data()), 1);
  EXPECT_EQ(t.Insert(second.data()), 0);
  EXPECT_EQ(t.Insert(nullptr), 1);
  EXPECT_EQ(t.Insert(nullptr), 0);
  char probe[] = "steel"; // a bare probe the compare function understands
  EXPECT_EQ(t.Locate(probe), first.data());
  EXPECT_EQ(t.Locate(other.data()), nullptr);
  EXPECT_EQ(t.Size(), 2);
  EXPECT_EQ(t.Remove(probe), 1);
  EXPECT_EQ(t.Remove(probe), 0);
  EXPECT_EQ(t.Size(), 1);
}

TEST(QAXSysSimpleHashTable, CollisionsRemovalsAndIteration) {
  int cells[40];
  QAXSysSimpleHashTable t(2, Collide, [](void* a, void* b) { return a == b ? 1 : 0; });
  for (int& c : cells)
    EXPECT_EQ(t.Insert(&c), 1);
  // Every second element leaves the single chain, so unlinking must keep the neighbours on both
  // sides reachable.
  for (int i = 0; i < 40; i += 2)
    EXPECT_EQ(t.Remove(&cells[i]), 1);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(t.Locate(&cells[i]), i % 2 ? &cells[i] : nullptr) << i;
  std::set<void*> seen;
  int state = 0;
  while (void* e = t.Next(state))
    seen.insert(e);
  EXPECT_EQ(seen.size(), 20u);
  t.RemoveAll();
  state = 0;
  EXPECT_EQ(t.Next(state), nullptr);

  QAXSysSimpleHashTable strict(0, QAXSimpleHashIt, NotOne);
  EXPECT_EQ(strict.Insert(&cells[0]), 1);
  // NotOne answers 2 for the same pointer, so the table takes the element again as a new one.
  EXPECT_EQ(strict.Insert(&cells[0]), 1); // only the answer 1 means equal
  EXPECT_EQ(strict.Locate(&cells[0]), nullptr);
  EXPECT_THROW(QAXSysSimpleHashTable(0, nullptr, SameText), QAXFatalErrorException);
}

TEST(QAXSimpleHashIt, SpreadsAlignedAddresses) {
  alignas(64) char block[64 * 16];
  std::set<unsigned int> low;
  // The addresses lie 64 apart on a 64-byte boundary, so their low four bits are all 0. Without
  // mixing, the mask would give one value for all 16.
  for (int i = 0; i < 16; ++i)
    low.insert(QAXSimpleHashIt(block + 64 * i) & 15u);
  EXPECT_GT(low.size(), 4u);
  EXPECT_EQ(QAXSimpleHashIt(block), QAXSimpleHashIt(block));
}
