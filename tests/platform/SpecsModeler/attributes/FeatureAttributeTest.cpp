// Attributes of every kind: typed reads and writes, list positions, wrong kinds refused without
// change, moves, octets, added and removed attributes.
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../FeatureTestFixture.h"
#include "LifeCycleObject.h"
#include "QAXOmNode.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecServices.h"
#include "QAXTie.h"

namespace {

using AttributeTest = FeatureTest;

// One attribute kind: how to write a value, read it back as text, and the attribute names of a
// wrong kind for its setter.
struct KindCase {
  const char* attr;
  // The last argument of both functions is a list position, which the single kinds below ignore.
  std::function<HRESULT(QAXISpecAttrAccess*, QAXISpecAttrKey*, int)> write; // value by position
  std::function<std::string(QAXISpecAttrAccess*, QAXISpecAttrKey*, int)> read;
};

std::vector<KindCase> SingleKinds() {
  return {
      {"Count", [](auto* a, auto* k, int) { return a->SetInteger(k, 42); },
       [](auto* a, auto* k, int) { return std::to_string(a->GetInteger(k)); }},
      {"Ratio", [](auto* a, auto* k, int) { return a->SetReal(k, 2.25); },
       [](auto* a, auto* k, int) { return std::to_string(a->GetReal(k)); }},
      {"Label", [](auto* a, auto* k, int) { return a->SetString(k, QAXUnicodeString("é ok")); },
       [](auto* a, auto* k, int) { return a->GetString(k).ToUTF8(); }},
      {"Flag", [](auto* a, auto* k, int) { return a->SetBoolean(k, 0); },
       [](auto* a, auto* k, int) { return std::to_string(a->GetBoolean(k)); }},
  };
}

TEST_F(AttributeTest, EverySetterRefusesAnotherKindAndChangesNothing) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  const std::vector<KindCase> kinds = SingleKinds();
  // Each of the four attributes faces the three writers of the other kinds and then its own, which
  // makes twelve refusals and four accepted writes.
  for (const KindCase& target : kinds) {
    QAXISpecAttrKey_var key = Key(part, target.attr);
    const std::string before = target.read(a, key, 0);
    for (const KindCase& writer : kinds) {
      // Both loops go over the same vector by reference, so equal addresses mean the same kind.
      if (&writer == &target)
        continue;
      SCOPED_TRACE(std::string(writer.attr) + " writer on " + target.attr);
      EXPECT_EQ(writer.write(a, key, 0), E_FAIL);
      EXPECT_EQ(target.read(a, key, 0), before);
      // S_FALSE says that the value still comes from the start-up: a refused write may not even
      // leave a local copy of the default.
      EXPECT_EQ(QAXSpecIsLocalValue(a, key), S_FALSE);
    }
    // The matching write has to come last, since it makes the value local and the S_FALSE check
    // above would no longer hold.
    EXPECT_EQ(target.write(a, key, 0), S_OK) << target.attr;
    EXPECT_NE(target.read(a, key, 0), before) << target.attr;
    EXPECT_EQ(QAXSpecIsLocalValue(a, key), S_OK);
  }
  EXPECT_EQ(a->SetOctetList(Key(part, "Label"), _SEQUENCE_octet("x", 1)), E_FAIL);
  EXPECT_EQ(a->SetLinkName(Key(part, "Label"), _SEQUENCE_octet("x", 1)), E_FAIL);
  EXPECT_EQ(a->SetSpecObject(Key(part, "Label"), part), E_FAIL);
  // The value is 1 and the position 2, while Numbers is still empty.
  EXPECT_EQ(a->SetInteger(Key(part, "Numbers"), 1, 2), E_FAIL) << "position past the end";
}

TEST_F(AttributeTest, ReadsOfTheWrongKindAnswerNeutralValues) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  // The label gets a text first, so the zeros and the null below come from the wrong kind and not
  // from a missing value.
  a->SetString(Key(part, "Label"), QAXUnicodeString("text"));
  EXPECT_EQ(a->GetInteger(Key(part, "Label")), 0);
  EXPECT_EQ(a->GetReal(Key(part, "Label")), 0.0);
  EXPECT_EQ(a->GetSpecObject(Key(part, "Label")), nullptr);
  EXPECT_TRUE(a->GetString(Key(part, "Count")).IsEmpty());
  // Count holds 3, so 0 shows that the position is refused and not just ignored.
  EXPECT_EQ(a->GetInteger(Key(part, "Count"), 1), 0) << "a position on a single value";
  EXPECT_EQ(a->GetString(Key(part, "Label")).ToUTF8(), "text");
}

TEST_F(AttributeTest, GetBooleanOnAnIntegerAnswersTheIntegerItself) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  // The values 2 and 7 matter here: they come back as they are, not reduced to 1.
  for (int v : {0, 1, 2, 7}) {
    a->SetInteger(Key(part, "Count"), v);
    EXPECT_EQ(a->GetBoolean(Key(part, "Count")), v);
  }
  // On a boolean attribute the reduction does take place: 5 is accepted and reads back as 1.
  EXPECT_EQ(a->SetBoolean(Key(part, "Flag"), 5), S_OK);
  EXPECT_EQ(a->GetBoolean(Key(part, "Flag")), 1) << "a boolean holds true or false";
}

TEST_F(AttributeTest, ListPositionsAppendReplaceAndRefuseOutOfRange) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  // Positions count from 1. In a setter 0 means append; in a getter it is out of range and gives
  // 0.
  QAXISpecAttrKey_var numbers = Key(part, "Numbers");
  EXPECT_EQ(a->IsValuated(numbers), 0);
  // A list never written gives null, not an empty list, so callers must test the pointer.
  EXPECT_EQ(a->GetListOfInt(numbers), nullptr);
  for (int v : {10, 20, 30})
    EXPECT_EQ(a->SetInteger(numbers, v, 0), S_OK);
  // The list goes from 10, 20, 30 to 10, 21, 30. Position 4, just past the end, does not append,
  // and like -1 it leaves the size at 3.
  EXPECT_EQ(a->SetInteger(numbers, 21, 2), S_OK);
  EXPECT_EQ(a->SetInteger(numbers, 99, 4), E_FAIL);
  EXPECT_EQ(a->SetInteger(numbers, 99, -1), E_FAIL);
  EXPECT_EQ(a->GetListSize(numbers), 3);
  // The caller owns the returned list, hence the unique_ptr.
  std::unique_ptr<QAXListValInt> list(a->GetListOfInt(numbers));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ((*list)[1], 10);
  EXPECT_EQ((*list)[2], 21);
  EXPECT_EQ((*list)[3], 30);
  EXPECT_EQ(a->GetInteger(numbers, 0), 0);
  EXPECT_EQ(a->GetInteger(numbers, 4), 0);
  // Later values move up: with 10 gone, 21 is at position 1.
  EXPECT_EQ(a->RemovePosition(numbers, 1), S_OK);
  EXPECT_EQ(a->GetInteger(numbers, 1), 21);

  QAXISpecAttrKey_var texts = Key(part, "Texts");
  a->SetString(texts, QAXUnicodeString("a"), 0);
  a->SetString(texts, QAXUnicodeString("b"), 0);
  EXPECT_EQ(a->GetString(texts, 2).ToUTF8(), "b");
  QAXISpecAttrKey_var reals = Key(part, "Reals");
  a->SetReal(reals, 1.5, 0);
  EXPECT_EQ(a->GetReal(reals, 1), 1.5);
  // A real that is not a number is refused, and the list keeps its single value.
  EXPECT_EQ(a->SetReal(reals, std::nan(""), 0), E_FAIL);
  EXPECT_EQ(a->GetListSize(reals), 1);
  QAXISpecAttrKey_var flags = Key(part, "Flags");
  a->SetBoolean(flags, 1, 0);
  EXPECT_EQ(a->GetBoolean(flags, 1), 1);

  // An emptied list is still a list of its own.
  a->RemovePosition(reals, 1);
  EXPECT_EQ(a->IsValuated(reals), 1);
  EXPECT_EQ(a->GetListSize(reals), 0);
  // Only Unset takes the list away; removing its last value did not.
  EXPECT_EQ(a->Unset(reals), S_OK);
  EXPECT_EQ(a->IsValuated(reals), 0);
}

TEST_F(AttributeTest, MoveValueUsesPositionsBeforeTheMove) {
  struct Case {
    int from, to;
    const char* expected;
    HRESULT hr;
  };
  // The moved value ends up at the target position as counted before the move. For 1 to 3, A takes
  // the place of C while B and C move up, giving BCAD; for 4 to 2, D takes the place of B, giving
  // ADBC. Positions 0 and 5 lie outside the four values, so the order stays.
  const Case cases[] = {{1, 3, "BCAD", S_OK},  {4, 2, "ADBC", S_OK}, {2, 2, "ABCD", S_OK},
                        {1, 4, "BCDA", S_OK},  {4, 1, "DABC", S_OK}, {0, 2, "ABCD", E_FAIL},
                        {2, 5, "ABCD", E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
    // A new owner for each case, so every move starts from ABCD.
    QAXISpecObject_var owner = Make("Part", "owner");
    QAXISpecAttrAccess_var a(owner);
    QAXISpecAttrKey_var pointers = Key(owner, "Pointers");
    // With no position given, SetSpecObject on a list appends, so the features stand in the order
    // of this loop.
    for (const char* n : {"A", "B", "C", "D"})
      ASSERT_EQ(a->SetSpecObject(pointers, Make("Part", n)), S_OK);
    EXPECT_EQ(a->MoveValue(pointers, c.from, c.to), c.hr);
    std::string order;
    // GetSpecObject gives a reference with each feature; Adopt takes it over, so none is left
    // behind.
    for (int i = 1; i <= a->GetListSize(pointers); ++i)
      order += NameOf(Adopt(a->GetSpecObject(pointers, i)));
    EXPECT_EQ(order, c.expected);
  }
}

TEST_F(AttributeTest, OctetListsAreReadAndWrittenWhole) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  QAXISpecAttrKey_var bytes = Key(part, "Bytes");
  _SEQUENCE_octet out;
  // An octet list never written is an error to read, not an empty sequence.
  EXPECT_EQ(a->GetOctetList(bytes, out), E_FAIL);
  // The zero in the middle shows that the given length decides and not a terminator.
  const unsigned char raw[] = {0xFF, 0xD8, 0, 1, 2};
  EXPECT_EQ(a->SetOctetList(bytes, _SEQUENCE_octet(raw, 5)), S_OK);
  EXPECT_EQ(a->GetOctetList(bytes, out), S_OK);
  EXPECT_EQ(out, _SEQUENCE_octet(raw, 5));
  EXPECT_EQ(a->GetListSize(bytes), 5);
  // Although it reports a size like other lists, an octet list takes no single values.
  EXPECT_EQ(a->SetInteger(bytes, 1, 0), E_FAIL);
}

TEST_F(AttributeTest, AddedAttributesAreTheFeaturesOwn) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecObject_var other = Make("Part", "Q");
  // Pointers also answers type 25 and Count answers 28, so Extra becomes a list of integers, as
  // the SetInteger with position 0 further down needs.
  QAXISpecAttrKey* k = part->AddAttribute("Extra", 25, 0, 28);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->GetType(), 25);
  EXPECT_EQ(k->GetListType(), 28);
  QAXISpecAttrKey* again = part->AddAttribute("Extra", 18);
  // The type asked for, 18, differs from that of the existing attribute and is ignored. Each call
  // gives a reference of its own, hence the two releases.
  EXPECT_EQ(again, k) << "an existing name answers its key";
  again->Release();
  k->Release();
  QAXISpecAttrKey* count = part->AddAttribute("Count", 18);
  EXPECT_EQ(count->GetType(), 28) << "the start-up's attribute, unchanged";
  count->Release();
  EXPECT_EQ(part->AddAttribute("Bad", 99), nullptr);
  // A list type is refused as the kind of a list's values.
  EXPECT_EQ(part->AddAttribute("BadList", 25, 0, 25), nullptr);
  // The attribute was added to one feature; another one of the same start-up does not get it.
  EXPECT_EQ(Key(other, "Extra"), NULL_var);

  QAXISpecAttrAccess_var a(part);
  a->SetInteger(Key(part, "Extra"), 5, 0);
  EXPECT_EQ(part->RemoveAttribute("Extra"), S_OK);
  EXPECT_EQ(Key(part, "Extra"), NULL_var);
  EXPECT_EQ(part->RemoveAttribute("Extra"), E_FAIL);
  // A start-up's attribute stays; only the local value goes.
  a->SetInteger(Key(part, "Count"), 8);
  EXPECT_EQ(part->RemoveAttribute("Count"), S_OK);
  // With the local 8 gone, the start-up's default of 3 shows again.
  EXPECT_EQ(a->GetInteger(Key(part, "Count")), 3);

  QAXListValQAXBaseUnknown_var keys;
  EXPECT_EQ(a->ListAttrKeys(keys), S_OK);
  // The start-up Part declares fifteen attributes in the test catalog, so the removed Extra has
  // left no key.
  EXPECT_EQ(keys.Size(), 15);
}

TEST_F(AttributeTest, KnowledgeTypeNamesOfTheValueKinds) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var a(part);
  const std::pair<const char*, const char*> names[] = {{"Count", "Integer"}, {"Ratio", "Real"},
                                                       {"Flag", "Boolean"},  {"Label", "String"},
                                                       {"Link", ""},         {"Numbers", ""}};
  for (auto [attr, name] : names)
    EXPECT_STREQ(a->GetKnowledgeTypeName(Key(part, attr)), name) << attr;
  EXPECT_EQ(a->GetType(Key(part, "Pointers")), 25);
  EXPECT_EQ(a->GetListType(Key(part, "Pointers")), 26);
  // The catalog declares Pointers with references and Children with components, which shows as
  // quality 1 and 0.
  EXPECT_EQ(a->GetQuality(Key(part, "Pointers")), 1);
  EXPECT_EQ(a->GetQuality(Key(part, "Children")), 0);
}

TEST_F(AttributeTest, StartUpsReadTheirDefaultsAndRefuseWrites) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecObject_var su = Adopt(part->GetStartUp());
  QAXISpecAttrAccess_var a(su);
  ASSERT_NE(a, NULL_var);
  EXPECT_EQ(a->GetReal(Key(su, "Ratio")), 0.5);
  // Features without a local value read their defaults from the start-up, which takes neither new
  // values nor new attributes.
  EXPECT_EQ(a->SetReal(Key(su, "Ratio"), 1.0), E_FAIL);
  EXPECT_EQ(su->AddAttribute("Extra", 28), nullptr);
}

// A feature's attribute access keeps nothing of its own: it is made for a use and goes after it,
// while the feature and its values stay. Held twice, it is one object.
TEST_F(AttributeTest, TheAttributeAccessIsMadeForAUseAndGoesAfterIt) {
  QAXISpecObject_var part = Make("Part", "P");
  // The counters are running totals, so the test compares differences from this point.
  const QAXObjectModelerStats before = QAXGetObjectModelerStats();
  QAXISpecAttrAccess* first = nullptr;
  QAXISpecAttrAccess* second = nullptr;
  ASSERT_EQ(part->QueryInterface(IID_QAXISpecAttrAccess, (void**)&first), S_OK);
  ASSERT_EQ(part->QueryInterface(IID_QAXISpecAttrAccess, (void**)&second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetImpl(), part->GetImpl());
  // Key asks for an attribute access too. As one is already held, it gets that same object, and
  // the counts below stay at one.
  EXPECT_EQ(first->SetInteger(Key(part, "Count"), 7), S_OK);
  const QAXObjectModelerStats held = QAXGetObjectModelerStats();
  EXPECT_EQ(held.adaptersMade - before.adaptersMade, 1);
  EXPECT_EQ(held.extensionsMade - before.extensionsMade, 1);
  // The first pointer still holds the access, so giving up one of two references destroys nothing.
  second->Release();
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersDestroyed, before.adaptersDestroyed);
  first->Release();
  const QAXObjectModelerStats gone = QAXGetObjectModelerStats();
  EXPECT_EQ(gone.adaptersDestroyed - before.adaptersDestroyed, 1);
  EXPECT_EQ(gone.extensionsDestroyed - before.extensionsDestroyed, 1);

  QAXISpecAttrAccess_var again(part);
  ASSERT_TRUE(again);
  // The 7 written through the earlier access is read through a new one, so the value lies in the
  // feature.
  EXPECT_EQ(again->GetInteger(Key(part, "Count")), 7);
  // One extension from the first use and one for this handle; the Key call above shares the
  // latter.
  EXPECT_EQ(QAXGetObjectModelerStats().extensionsMade - before.extensionsMade, 2);
}

// Walks the object modeler's chain of live objects. Whatever else is alive is counted too, so only
// differences between two calls mean anything.
int LiveObjects() {
  int count = 0;
  for (QAXBaseUnknown* o = qax::om::Access::FirstLive(); o; o = qax::om::Access::NextLive(o))
    ++count;
  return count;
}

// One feature's attribute access gone, the next feature's serves that feature alone; whatever was
// made is gone once nobody holds it, and counts no more among the live objects.
TEST_F(AttributeTest, AnAttributeAccessLetGoByOneFeatureServesTheNextAsItsOwn) {
  QAXISpecObject_var first = Make("Part", "First");
  QAXISpecObject_var second = Make("Part", "Second");
  // The key is fetched once, before the counters are read, because Key makes an attribute access
  // of its own. It serves both features: the access it is passed to decides whose value is meant.
  QAXISpecAttrKey_var count = Key(first, "Count");
  const int unset = QAXISpecAttrAccess_var(second)->GetInteger(count);
  const QAXObjectModelerStats before = QAXGetObjectModelerStats();
  const int live = LiveObjects();
  // This access lives for one statement only, so the live count is back where it was on the next
  // line. It is the first of the three counted at the end.
  EXPECT_EQ(QAXISpecAttrAccess_var(first)->SetInteger(count, unset + 1), S_OK);
  EXPECT_EQ(LiveObjects(), live);
  {
    QAXISpecAttrAccess_var onSecond(second);
    ASSERT_TRUE(onSecond);
    EXPECT_EQ(onSecond->GetImpl(), second->GetImpl());
    // The first feature holds unset + 1, which is 4 against the default of 3, so a value carried
    // over would show.
    EXPECT_EQ(onSecond->GetInteger(count), unset) << "not the first feature's value";
    EXPECT_EQ(onSecond->SetInteger(count, unset + 2), S_OK);
    QAXISpecAttrAccess_var onFirst(first);
    ASSERT_TRUE(onFirst);
    EXPECT_NE(static_cast<QAXISpecAttrAccess*>(onFirst),
              static_cast<QAXISpecAttrAccess*>(onSecond));
    EXPECT_EQ(onFirst->GetImpl(), first->GetImpl());
    EXPECT_EQ(onFirst->GetInteger(count), unset + 1);
    EXPECT_EQ(onSecond->GetInteger(count), unset + 2);
    QAXISpecObject_var back(onSecond);
    EXPECT_EQ(back->GetImpl(), second->GetImpl()) << "its requests go to its own feature";
    EXPECT_EQ(LiveObjects(), live + 4) << "two adapters and their extensions";
  }
  EXPECT_EQ(LiveObjects(), live);
  const QAXObjectModelerStats after = QAXGetObjectModelerStats();
  // Three in all: the one-statement use on the first feature, then onSecond and onFirst. The back
  // handle adds none, since its request leads to the feature itself.
  EXPECT_EQ(after.adaptersMade - before.adaptersMade, 3);
  EXPECT_EQ(after.adaptersDestroyed - before.adaptersDestroyed, 3);
  EXPECT_EQ(after.extensionsMade - before.extensionsMade, 3);
  EXPECT_EQ(after.extensionsDestroyed - before.extensionsDestroyed, 3);
}

// A feature removed or released right after a use of its attribute access takes nothing of
// another feature with it, and the next feature still gets one of its own.
TEST_F(AttributeTest, AFeatureGoneRightAfterAUseOfItsAttributeAccessLeavesTheOthersWhole) {
  QAXISpecObject_var kept = Make("Part", "Kept");
  QAXISpecAttrKey_var count = Key(kept, "Count");
  QAXISpecAttrAccess_var(kept)->SetInteger(count, 5);
  {
    QAXISpecObject_var removed = Make("Part", "Removed");
    QAXISpecAttrAccess_var(removed)->SetInteger(count, 6);
    EXPECT_EQ(LifeCycleObject_var(removed)->remove(0), S_OK);
    // The handle still holds the removed feature, so the request can be made and comes back empty.
    EXPECT_FALSE(QAXISpecAttrAccess_var(removed)) << "a removed feature answers no interface";
  }
  {
    // NewCatalogDocument points _container at the new document, so the next Make puts its feature
    // there and not beside Kept.
    QAXDocument* other = NewCatalogDocument();
    QAXISpecObject_var elsewhere = Make("Part", "Elsewhere");
    QAXISpecAttrAccess_var(elsewhere)->SetInteger(count, 7);
    // Both handles into the other document let go before it is removed. _container stays null from
    // here on, so Make cannot be used again in this test.
    elsewhere = NULL_var;
    _container = NULL_var;
    EXPECT_EQ(QAXDocumentServices::Remove(other), S_OK);
  }
  QAXISpecAttrAccess_var again(kept);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetImpl(), kept->GetImpl());
  // The same key wrote 6 and 7 to the other features; Kept still has its own 5.
  EXPECT_EQ(again->GetInteger(count), 5);
}

// Names are asked again and again from the same buffers: a buffer that holds another name since
// reads that name.
TEST(AttributeNames, ANameAskedFromABufferThatChangedIsReadAgain) {
  const int alpha = qax::spec::AttrId("AlphaAttrName");
  const int gamma = qax::spec::AttrId("GammaAttrName");
  char buffer[] = "AlphaAttrName";
  EXPECT_EQ(qax::spec::FindAttrId(buffer), alpha);
  // The second ask has the same address and the same text, so it may be answered from memory, as
  // long as the changes below are noticed.
  EXPECT_EQ(qax::spec::FindAttrId(buffer), alpha);
  // The names have thirteen letters each, so neither the address nor the length gives the change
  // away; only the text does.
  std::memcpy(buffer, "GammaAttrName", sizeof buffer);
  EXPECT_EQ(qax::spec::FindAttrId(buffer), gamma);
  std::memcpy(buffer, "OtherAttrName", sizeof buffer);
  EXPECT_EQ(qax::spec::FindAttrId(buffer), 0) << "never interned";
  // The view covers just "Other" and no terminator follows it, so the lookup must go by the view's
  // length.
  EXPECT_EQ(qax::spec::FindAttrId(std::string_view(buffer, 5)), 0) << "a shorter name";
}

// Names asked from temporary buffers are found by their text; names alike at both ends and of
// the same length, or one a part of another, stay apart.
TEST(AttributeNames, NamesAskedFromFreshBuffersAreToldApartByTheirWholeText) {
  // The first two have equal length and differ only in the middle, "one" against "two".
  // "SameStartXX" is the beginning of both, and "Shor" that of "Short".
  const char* names[] = {"SameStartXX_middle_one_SameEndXXX",
                         "SameStartXX_middle_two_SameEndXXX",
                         "SameStartXX",
                         "Short",
                         "Shor",
                         ""};
  // A name without letters is not interned; 0, the answer for an unknown name, is expected for it.
  std::vector<int> ids;
  for (const char* n : names)
    ids.push_back(*n ? qax::spec::AttrId(n) : 0);
  // After the first round each name has been looked up before, so an answer remembered from then
  // must be right as well.
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < std::size(names); ++i) {
      std::string fresh(names[i]); // another buffer at every ask
      EXPECT_EQ(qax::spec::FindAttrId(fresh), ids[i]) << names[i];
    }
  // Same length and same ends as the first two names, so only the middle can show that it is
  // unknown.
  std::string never("SameStartXX_middle_six_SameEndXXX");
  EXPECT_EQ(qax::spec::FindAttrId(never), 0) << "never interned";
}

} // namespace
