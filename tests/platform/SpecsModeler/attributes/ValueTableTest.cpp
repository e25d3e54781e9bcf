/*
 * Checks how attribute values are stored, from single texts and octet runs up to elements, lists
 * of elements and the table that files them by attribute number. The types are used directly,
 * without a document or a container. Texts, runs and lists are compared with a standard string or
 * vector that went through the same steps, so the expected result does not rest on the storage
 * under test. Lengths, write orders and orders of release are varied because copies, moves and
 * shared blocks must not change what a value reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QAXSpecValue.h"

using qax::spec::Element;
using qax::spec::LocalValue;
using qax::spec::Octets;
using qax::spec::OctetsBox;
using qax::spec::Text;
using qax::spec::TextOf;
using qax::spec::ValueTable;

namespace {

// Gives 1090 characters: ten segments of 10 and ninety of 11.
std::string LongText() {
  std::string s;
  for (int i = 0; i < 100; ++i)
    s += "segment " + std::to_string(i) + ';';
  return s; // past the small blocks
}

} // namespace

// The attribute and the list flag share the element's bytes: no write of the element, whatever it
// held before, may touch them, nor the list beside them.
TEST(ValueTable, WritingAnEntrysElementKeepsItsAttributeAndList) {
  // No object lives at this address; the test only stores the pointer in an element and compares
  // it.
  auto* feature = reinterpret_cast<QAXSpecFeature*>(std::uintptr_t(0x1000));
  const std::vector<std::function<void(Element&)>> writes = {
      [](Element& e) { e = int64_t(-1); },
      [](Element& e) { e = -0.0; },
      [](Element& e) { e = Text("Steel"); },
      [](Element& e) { e.emplace<Text>(LongText()); },
      [](Element& e) { e = OctetsBox(Octets(40, 0xff)); },
      [=](Element& e) { e = feature; },
      [](Element& e) { e = std::monostate(); },
      [](Element& e) { e = Element(Text("copied")); },
      [](Element& e) {
        // Assigns from a named element, so the copy assignment is tried here, where the line above
        // it moves from a temporary.
        Element other = int64_t(INT64_MIN);
        e = other;
      },
      [](Element& e) { e.emplace<int64_t>(INT64_MAX); },
  };
  // Runs each ordered pair of writes, a write followed by itself included, because the second one
  // must first let go of whatever the first left behind.
  for (size_t before = 0; before < writes.size(); ++before)
    for (size_t after = 0; after < writes.size(); ++after) {
      ValueTable table;
      // This number has both its highest and its lowest bit set, so a stray write at either end of
      // it would make the Find below miss the entry.
      LocalValue& v = table.Ensure(-2147483647, true);
      v.items.push_back(Text("first"));
      writes[before](v.single);
      writes[after](v.single);
      LocalValue* found = table.Find(-2147483647);
      ASSERT_EQ(found, &v) << before << " then " << after;
      EXPECT_TRUE(v.isList) << before << " then " << after;
      ASSERT_EQ(v.items.size(), 1u) << before << " then " << after;
      EXPECT_EQ(TextOf(v.items[0])->view(), "first");
      // A fresh element gets only the second write, so anything left over from the first would
      // make the two unequal.
      Element expected;
      writes[after](expected);
      EXPECT_EQ(v.single, expected) << before << " then " << after;
    }
}

// Entries move when others are put in front of them or leave: each keeps its attribute, flag and
// elements.
TEST(ValueTable, EntriesKeepTheirValuesAsTheTableChanges) {
  ValueTable table;
  // The order puts entries at the front, in the middle and at the end: 10 goes before 50, 40
  // between them, 60 last. Multiples of 20 become lists with one item, and 70 gets a long text.
  for (int attr : {50, 10, 40, 20, 30, 60, 5, 70, 1}) {
    // The reference is used only within this round, since the next Ensure may move the entries.
    LocalValue& v = table.Ensure(attr, attr % 20 == 0);
    v.single = Text(std::to_string(attr) + (attr == 70 ? LongText() : ""));
    if (v.isList)
      v.items.push_back(int64_t(attr));
  }
  // 40 sits in the middle and holds a list item, so its removal shifts later entries and drops a
  // list. The second call finds nothing and answers false.
  EXPECT_TRUE(table.Erase(40));
  EXPECT_FALSE(table.Erase(40));
  std::vector<int> order;
  for (const LocalValue& v : table.All()) {
    order.push_back(v.attr);
    EXPECT_EQ(v.isList, v.attr % 20 == 0) << v.attr;
    EXPECT_EQ(TextOf(v.single)->view(), std::to_string(v.attr) + (v.attr == 70 ? LongText() : ""));
    EXPECT_EQ(v.items.size(), v.isList ? 1u : 0u) << v.attr;
  }
  // The table keeps its entries in ascending attribute order whatever the order of insertion.
  EXPECT_EQ(order, (std::vector<int>{1, 5, 10, 20, 30, 50, 60, 70}));
}

TEST(ValueText, HoldsAnyTextAndCopiesItDeeply) {
  // The lengths step from 7 to 8 and from 252 to 253. Texts with nul characters are built with an
  // explicit length, 10 for the one with "inside", so storage that stopped at the first nul would
  // fail.
  const std::string cases[] = {"",
                               "a",
                               "Steel",
                               "P100000",
                               "P1000000",
                               std::string("\0\0\0", 3),
                               std::string("nul\0inside", 10),
                               std::string(252, 'x'),
                               std::string(253, 'y'),
                               LongText()};
  for (const std::string& s : cases) {
    auto* original = new Text(s);
    EXPECT_EQ(original->view(), s);
    EXPECT_EQ(original->size(), s.size());
    EXPECT_EQ(original->empty(), s.empty());
    Text copy = *original;
    Text assigned("before");
    assigned = *original;
    // The original goes before its copies are read; a copy that merely borrowed its characters
    // would now read freed memory.
    delete original;
    EXPECT_EQ(copy.view(), s) << "a copy outlives its original";
    EXPECT_EQ(assigned.view(), s);
    Text moved = std::move(copy);
    EXPECT_EQ(moved.view(), s);
    EXPECT_TRUE(copy.view().empty()) << "a moved-from text reads empty";
    // A moved-from text must also take a new value, not just read as empty.
    copy = moved;
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(std::string(moved), s);
  }
  Text self("self");
  const Text& same = self;
  // An assignment that released its own characters before copying them would lose the text here.
  self = same;
  EXPECT_EQ(self.view(), "self");
}

TEST(ValueOctets, HoldAnyBytesAndAnEmptyRunStillHandsOnItsBytes) {
  const Octets cases[] = {
      {}, {0}, {0, 0xff, 0, 7}, Octets(252, 1), Octets(253, 2), Octets(5000, 3)};
  for (const Octets& o : cases) {
    OctetsBox box(o);
    OctetsBox copy = box;
    // Gives the first box another run, which must not show through in the copy made from it.
    box = OctetsBox(Octets{9});
    EXPECT_EQ(Octets(copy.begin(), copy.end()), o);
    EXPECT_EQ(copy.size(), o.size());
    ASSERT_NE(copy.data(), nullptr) << "even for no bytes";
    EXPECT_EQ(Element(o), Element(copy));
  }
}

// Equal runs of octets made one after the other share a block: each value still reads its own
// bytes whichever goes first, and runs that differ only in their middle never mix.
TEST(ValueOctets, EqualRunsShareAndEachReadsItsOwn) {
  // The two runs have equal length and differ only at index 20, so comparing just the length or
  // the ends would take them for the same.
  const Octets a(40, 'a');
  const Octets b = [&] {
    Octets o = a;
    o[20] = 'b';
    return o;
  }();
  std::vector<std::unique_ptr<OctetsBox>> held;
  // Each round adds six boxes and drops those at even positions: 3 are left after the first round,
  // 4 after the second and 5 after the third, so later runs are made beside survivors of earlier
  // ones.
  for (int round = 0; round < 3; ++round) {
    for (const Octets* o : {&a, &b, &a, &a, &b})
      held.push_back(std::make_unique<OctetsBox>(*o));
    held.push_back(std::make_unique<OctetsBox>(*held.front()));
    // Leave in another order than made, some of each kind in every round.
    for (size_t i = 0; i < held.size(); i += 2)
      held[i].reset();
    // Taking out the emptied pointers keeps front() and the loop below from meeting null.
    std::erase(held, nullptr);
    for (const auto& h : held) {
      const Octets got(h->begin(), h->end());
      EXPECT_TRUE(got == a || got == b);
    }
  }
  // Made while equal runs are still held, then read after those have gone.
  const OctetsBox again(a), other(b);
  held.clear();
  EXPECT_EQ(Octets(again.begin(), again.end()), a);
  EXPECT_EQ(Octets(other.begin(), other.end()), b);
}

// A list goes through one element often (its block then has no head): every change to and from it
// reads as the same changes to a vector would.
TEST(ValueList, ReadsAsAVectorThroughEveryChange) {
  using qax::spec::ElementList;
  // Each step does the same to both sides. The contents go from "one" to empty, to 2, to 3.5 and
  // 2, to 3.5 alone and to 3.5 twice; then one is erased, erase_if takes the last, and clear meets
  // an empty list. It ends with "front" twice. Pushing l[0] or l.back() passes an element of the
  // list itself, which must survive the list's growth.
  const std::vector<std::function<void(ElementList&, std::vector<Element>&)>> steps = {
      [](auto& l, auto& v) { l.push_back(Text("one")), v.push_back(Text("one")); },
      [](auto& l, auto& v) { l.erase(l.begin()), v.erase(v.begin()); },
      [](auto& l, auto& v) { l.emplace_back(int64_t(2)), v.emplace_back(int64_t(2)); },
      [](auto& l, auto& v) { l.insert(l.begin(), 3.5), v.insert(v.begin(), 3.5); },
      [](auto& l, auto& v) { l.erase(l.begin() + 1), v.erase(v.begin() + 1); },
      [](auto& l, auto& v) { l.push_back(l[0]), v.push_back(v[0]); },
      [](auto& l, auto&) { l.reserve(1); },
      [](auto& l, auto& v) { l.erase(l.begin()), v.erase(v.begin()); },
      [](auto& l, auto& v) {
        l.erase_if([](const Element& e) { return std::holds_alternative<double>(e); });
        std::erase_if(v, [](const Element& e) { return std::holds_alternative<double>(e); });
      },
      [](auto& l, auto& v) { l.clear(), v.clear(); },
      [](auto&, auto&) {},
      [](auto& l, auto& v) {
        l.emplace(l.begin(), Text("front")), v.emplace(v.begin(), Text("front"));
      },
      [](auto& l, auto& v) { l = ElementList(l), v = std::vector<Element>(v); },
      [](auto& l, auto& v) { l.push_back(l.back()), v.push_back(v.back()); },
  };
  ElementList list;
  std::vector<Element> model;
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i](list, model);
    EXPECT_EQ(std::vector<Element>(list), model) << "after step " << i;
    EXPECT_EQ(list.size(), model.size()) << "after step " << i;
    // Moving out and back after each step tries the move on empty, single and longer lists alike.
    ElementList moved = std::move(list);
    list = std::move(moved);
  }
}

TEST(ValueTable, AnEntryLeavesAndComesBack) {
  ValueTable table;
  table.Ensure(7, false).single = Text("seven");
  EXPECT_TRUE(table.Erase(7));
  EXPECT_EQ(table.Find(7), nullptr);
  EXPECT_TRUE(table.All().empty());
  // 8 goes in before 6, so the order checked below comes from the table and not from the calls.
  // The table was emptied just before and must work as a new one.
  table.Ensure(8, true).items.push_back(int64_t(8));
  table.Ensure(6, false).single = int64_t(6);
  ASSERT_EQ(table.All().size(), 2u);
  EXPECT_EQ(table.All()[0].attr, 6);
  EXPECT_EQ(table.Find(8)->items.size(), 1u);
  ValueTable copy = table;
  // Clearing the source must leave the copy's entries whole.
  table.Clear();
  EXPECT_EQ(std::get<int64_t>(copy.Find(6)->single), 6);
}
