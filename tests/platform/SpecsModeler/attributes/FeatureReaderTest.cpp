// The feature reader answers every read exactly as the feature's attribute access does, for local,
// inherited and default values, lists, wrong kinds and positions, keys of other start-ups, and
// features that are gone.
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../FeatureTestFixture.h"
#include "LifeCycleObject.h"
#include "QAXSpecFeatureReader.h"

namespace {

using FeatureReaderTest = FeatureTest;

const char* const kAttributes[] = {"Label",   "Count",    "Ratio",    "Flag",    "Link",  "Child",
                                   "Pointer", "Children", "Pointers", "Numbers", "Reals", "Texts",
                                   "Flags",   "Links",    "Bytes",    "Size",    "Thread"};

// Every read of one key at one position, as text, through the access or through the reader.
template <class Reads> std::string ReadAll(const Reads& iReads, QAXISpecAttrKey* iKey, int iPos) {
  std::string text;
  text += "type " + std::to_string(iReads.GetType(iKey));
  text += " list " + std::to_string(iReads.GetListType(iKey));
  text += " quality " + std::to_string(iReads.GetQuality(iKey));
  text += " knowledge " + std::string(iReads.GetKnowledgeTypeName(iKey).CastToCharPtr());
  text += " valuated " + std::to_string(iReads.IsValuated(iKey));
  text += " integer " + std::to_string(iReads.GetInteger(iKey, iPos));
  text += " real " + std::to_string(iReads.GetReal(iKey, iPos));
  text += " string " + iReads.GetString(iKey, iPos).ToUTF8();
  text += " boolean " + std::to_string(iReads.GetBoolean(iKey, iPos));
  text += " size " + std::to_string(iReads.GetListSize(iKey));
  QAXISpecObject_var object = Adopt(iReads.GetSpecObject(iKey, iPos));
  text += " object " + (object ? NameOf(object) : std::string("none"));
  return text;
}

// The access's reads under the reader's names.
struct AccessReads {
  QAXISpecAttrAccess* access;
  int GetType(QAXISpecAttrKey* k) const { return access->GetType(k); }
  int GetListType(QAXISpecAttrKey* k) const { return access->GetListType(k); }
  int GetQuality(QAXISpecAttrKey* k) const { return access->GetQuality(k); }
  QAXString GetKnowledgeTypeName(QAXISpecAttrKey* k) const {
    return access->GetKnowledgeTypeName(k);
  }
  int IsValuated(QAXISpecAttrKey* k) const { return access->IsValuated(k); }
  int GetInteger(QAXISpecAttrKey* k, int p) const { return access->GetInteger(k, p); }
  double GetReal(QAXISpecAttrKey* k, int p) const { return access->GetReal(k, p); }
  QAXUnicodeString GetString(QAXISpecAttrKey* k, int p) const { return access->GetString(k, p); }
  unsigned char GetBoolean(QAXISpecAttrKey* k, int p) const { return access->GetBoolean(k, p); }
  int GetListSize(QAXISpecAttrKey* k) const { return access->GetListSize(k); }
  QAXISpecObject* GetSpecObject(QAXISpecAttrKey* k, int p) const {
    return access->GetSpecObject(k, p);
  }
};

TEST_F(FeatureReaderTest, EveryReadAnswersAsTheAttributeAccess) {
  // A reference with local values of every kind, an instance reading most of them from it and
  // holding a few of its own, a feature reading its start-up's defaults, and a screw whose keys
  // are those of another start-up.
  QAXISpecObject_var reference = Make("Part", "Reference");
  QAXISpecObject_var target = Make("Part", "Target");
  QAXISpecAttrAccess_var r(reference);
  r->SetString(Key(reference, "Label"), QAXUnicodeString("é reference"));
  r->SetInteger(Key(reference, "Count"), 7);
  r->SetReal(Key(reference, "Ratio"), 1.75);
  r->SetBoolean(Key(reference, "Flag"), 0);
  r->SetSpecObject(Key(reference, "Pointer"), target);
  r->SetSpecObject(Key(reference, "Pointers"), target);
  r->SetSpecObject(Key(reference, "Pointers"), reference);
  r->SetInteger(Key(reference, "Numbers"), 4);
  r->SetInteger(Key(reference, "Numbers"), 5);
  r->SetReal(Key(reference, "Reals"), 0.5);
  r->SetString(Key(reference, "Texts"), QAXUnicodeString("one"));
  r->SetBoolean(Key(reference, "Flags"), 1);
  r->SetOctetList(Key(reference, "Bytes"), _SEQUENCE_octet("abc", 3));
  r->SetLinkName(Key(reference, "Link"), _SEQUENCE_octet("somewhere", 9));
  QAXISpecObject_var child = Make("Part", "Child");
  QAXISpecAttrAccess_var(child)->SetInteger(Key(child, "Count"), 9);
  r->SetSpecObject(Key(reference, "Child"), child);
  QAXISpecObject_var instance =
      Adopt(reference->Instanciate(QAXUnicodeString("Instance"), _container));
  ASSERT_TRUE(instance);
  QAXISpecAttrAccess_var(instance)->SetInteger(Key(instance, "Count"), -3);
  QAXISpecAttrAccess_var(instance)->SetString(Key(instance, "Texts"), QAXUnicodeString("own"));
  QAXISpecObject_var fresh = Make("Part", "Fresh");
  QAXISpecObject_var screw = Make("Screw", "Screw");
  QAXISpecAttrAccess_var(screw)->SetReal(Key(screw, "Size"), 0.004);
  QAXISpecAttrAccess_var(screw)->SetString(Key(screw, "Thread"), QAXUnicodeString("M4"));

  const QAXISpecObject_var features[] = {reference, instance, fresh, screw, target};
  // Keys made by each start-up: a key names its attribute in every feature that has one.
  const QAXISpecObject_var keyOwners[] = {fresh, screw};
  for (const QAXISpecObject_var& feature : features) {
    QAXISpecAttrAccess_var access(feature);
    ASSERT_TRUE(access);
    const QAXSpecFeatureReader reader(feature);
    ASSERT_TRUE(reader.IsFeature());
    EXPECT_EQ(reader.GetName().ToUTF8(), feature->GetName().ToUTF8());
    std::u16string units = u"a longer name read before this one";
    reader.GetNameUnits(units);
    EXPECT_TRUE(units == feature->GetName().Units());
    QAXISpecObject_var itself = Adopt(reader.GetObject());
    EXPECT_EQ(itself->GetImpl(), feature->GetImpl());
    for (const char* attr : kAttributes) {
      QAXISpecAttrKey_var own = QAXAdopt(access->GetAttrKey(attr));
      QAXISpecAttrKey_var read = QAXAdopt(reader.GetAttrKey(attr));
      EXPECT_EQ((QAXISpecAttrKey*)own, (QAXISpecAttrKey*)read) << attr;
      for (const QAXISpecObject_var& owner : keyOwners) {
        QAXISpecAttrKey_var key = Key(owner, attr);
        for (int pos = 0; pos <= 3; ++pos) {
          SCOPED_TRACE(NameOf(feature) + " " + attr + " key of " + NameOf(owner) + " at " +
                       std::to_string(pos));
          EXPECT_EQ(ReadAll(reader, key, pos), ReadAll(AccessReads{access}, key, pos));
        }
      }
    }
  }
  // The features of a list, as readers of their own.
  const QAXSpecFeatureReader reader(reference);
  QAXISpecAttrKey_var pointers = Key(reference, "Pointers");
  EXPECT_EQ(reader.FeatureAt(pointers, 1).GetName().ToUTF8(), "Target");
  EXPECT_EQ(reader.FeatureAt(pointers, 2).GetName().ToUTF8(), "Reference");
  EXPECT_FALSE(reader.FeatureAt(pointers, 3).IsFeature());
  EXPECT_FALSE(reader.FeatureAt(Key(reference, "Numbers"), 1).IsFeature()) << "no feature kind";
  std::vector<QAXSpecFeatureReader> listed;
  reader.ListFeatures(pointers, listed);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].GetName().ToUTF8(), "Target");
  EXPECT_EQ(listed[1].GetName().ToUTF8(), "Reference");
  for (const char* other : {"Numbers", "Pointer", "Children", "Bytes"}) {
    reader.ListFeatures(Key(reference, other), listed);
    EXPECT_TRUE(listed.empty()) << other << ": no list of features, or none held";
  }
  EXPECT_EQ(reader.FeatureAt(Key(reference, "Child")).GetInteger(Key(fresh, "Count")), 9);
}

// A name of units up to 0xFF is read in place, one byte a unit, on either side of the longest name
// held inline; a name with a wider unit is refused; a rename is read from the new name.
TEST_F(FeatureReaderTest, NarrowNamesReadInPlace) {
  struct Row {
    std::u16string name;
    bool narrow;
  };
  const Row rows[] = {
      {u"", true},
      {u"A", true},
      {u"Diameter.12", true},
      {u"Fifteen_units15", true},
      {u"Sixteen_units_16", true},
      {u"Caf\u00e9 \u00ff", true},
      {std::u16string(u"nul\0in", 6), true},
      {u"\u03a9mega", false},
      {u"a long name of many units past the inline room \u00e9", true},
  };
  QAXISpecObject_var part = Make("Part", "Start");
  for (const Row& row : rows) {
    ASSERT_EQ(part->SetName(QAXUnicodeString(row.name)), S_OK);
    std::basic_string_view<unsigned char> units;
    const QAXSpecFeatureReader reader(part);
    ASSERT_EQ(reader.GetNarrowName(units), row.narrow) << row.name.size();
    if (!row.narrow)
      continue;
    ASSERT_EQ(units.size(), row.name.size());
    for (std::size_t i = 0; i < units.size(); ++i)
      EXPECT_EQ(char16_t(units[i]), row.name[i]) << i;
  }
  std::basic_string_view<unsigned char> units;
  EXPECT_TRUE(QAXSpecFeatureReader().GetNarrowName(units));
  EXPECT_TRUE(units.empty()) << "a reader of nothing has the empty name";
}

// The numbered form: the prefix, a dot and one to eight digits in eight units or more, for names
// held inline and in a block, prefixes on either side of a word and of the longest form, and
// names just off the form.
TEST_F(FeatureReaderTest, NumberedNamesAreThePrefixADotAndOneToEightDigits) {
  struct Row {
    std::u16string name;
    const char* prefix;
    bool numbered;
  };
  const Row rows[] = {
      {u"Diameter.17", "Diameter", true},
      {u"Diameter.1", "Diameter", true},
      {u"Diameter.12345678", "Diameter", true},
      {u"Diameter.123456789", "Diameter", false},
      {u"Diameter.", "Diameter", false},
      {u"Diameter", "Diameter", false},
      {u"Diameter.1.2", "Diameter", false},
      {u"Diameter.1a", "Diameter", false},
      {u"Diameter.a1", "Diameter", false},
      {u"Diameter:12", "Diameter", false},
      {u"Diametex.12", "Diameter", false},
      {u"diameter.12", "Diameter", false},
      {u"Diameter.12", "Diamete", false},
      {u"Diameter.12", "Diameter.1", false},
      {u"Mass.1", "Mass", false},
      {u"Mass.12", "Mass", false},
      {u"Mass.123", "Mass", true},
      {u"Mass.12345678", "Mass", true},
      {u"Masx.123", "Mass", false},
      {u"M.123456", "M", true},
      {u"M.1234567", "M", true},
      {u"N.123456", "M", false},
      {u"Seven_7.1", "Seven_7", true},
      {u"Seven_8.1", "Seven_7", false},
      {u"Fifteen_units15.12345678", "Fifteen_units15", true},
      {u"Fifteen_units1x.12345678", "Fifteen_units15", false},
      {u"Sixteen_units_16.1", "Sixteen_units_16", false},
      {u"Caf\u00e9s.4242", "Caf\xe9s", true},
      {u"Caf\u00e9s.4242", "Cafes", false},
      {u"\u03a9mega.4242", "\xa9mega", false},
      {u"", "Diameter", false},
      {u"Diameter.17", "", false},
  };
  QAXISpecObject_var part = Make("Part", "Start");
  for (const Row& row : rows) {
    ASSERT_EQ(part->SetName(QAXUnicodeString(row.name)), S_OK);
    const std::string prefix = row.prefix;
    const QAXSpecFeatureReader::NumberedName form = QAXSpecFeatureReader::Numbered(
        {reinterpret_cast<const unsigned char*>(prefix.data()), prefix.size()});
    const QAXSpecFeatureReader reader(part);
    EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(&reader, &form, 1), row.numbered ? 1u : 0u)
        << QAXUnicodeString(row.name).ToUTF8() << " / " << prefix;
  }
}

// A run counts its leading features of the form, each position its own, and stops at the first
// other name, a reader of nothing or a removed feature; an empty run counts none.
TEST_F(FeatureReaderTest, NumberedRunsCountTheirLeadingNamesOfTheForm) {
  const char* const prefixes[] = {"Size", "In_a_block_name", "Material"};
  std::vector<QAXSpecFeatureReader::NumberedName> forms;
  for (const std::string prefix : prefixes)
    forms.push_back(QAXSpecFeatureReader::Numbered(
        {reinterpret_cast<const unsigned char*>(prefix.data()), prefix.size()}));
  std::vector<QAXISpecObject_var> parts;
  for (const char* name : {"Size.101", "In_a_block_name.12", "Material.7"})
    parts.push_back(Make("Part", name));
  std::vector<QAXSpecFeatureReader> run;
  for (const QAXISpecObject_var& part : parts)
    run.push_back(QAXSpecFeatureReader(part));
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data(), forms.data(), 0), 0u);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data(), forms.data(), 3), 3u);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data() + 1, forms.data() + 1, 2), 2u);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data() + 1, forms.data(), 2), 0u)
      << "each position is checked against its own form";
  ASSERT_EQ(parts[1]->SetName("In_a_block_name.x"), S_OK);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data(), forms.data(), 3), 1u);
  ASSERT_EQ(parts[1]->SetName("In_a_block_name.12"), S_OK);
  ASSERT_EQ(parts[2]->SetName("Material"), S_OK);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data(), forms.data(), 3), 2u);
  ASSERT_EQ(parts[2]->SetName("Material.7"), S_OK);
  std::vector<QAXSpecFeatureReader> gap = run;
  gap[1] = QAXSpecFeatureReader();
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(gap.data(), forms.data(), 3), 1u);
  ASSERT_EQ(LifeCycleObject_var(parts[0])->remove(0), S_OK);
  EXPECT_EQ(QAXSpecFeatureReader::CountNumbered(run.data(), forms.data(), 3), 0u)
      << "a removed feature has no name";
}

TEST_F(FeatureReaderTest, WhatIsNoLiveFeatureReadsNothing) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrKey_var count = Key(part, "Count");
  QAXISpecAttrAccess_var(part)->SetInteger(count, 5);
  for (const QAXSpecFeatureReader& nothing :
       {QAXSpecFeatureReader(), QAXSpecFeatureReader(static_cast<QAXBaseUnknown*>(nullptr)),
        QAXSpecFeatureReader(static_cast<QAXBaseUnknown*>(count))}) {
    EXPECT_FALSE(nothing.IsFeature());
    EXPECT_EQ(nothing.GetAttrKey("Count"), nullptr);
    EXPECT_EQ(nothing.IsValuated(count), 0);
    EXPECT_EQ(nothing.GetInteger(count), 0);
    EXPECT_TRUE(nothing.GetName().IsEmpty());
    std::u16string units = u"stale";
    nothing.GetNameUnits(units);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(nothing.GetObject(), nullptr);
  }
  // A removed feature still held: dead, it reads nothing, as its handle answers nothing.
  EXPECT_EQ(QAXSpecFeatureReader(part).GetInteger(count), 5);
  EXPECT_EQ(LifeCycleObject_var(part)->remove(0), S_OK);
  const QAXSpecFeatureReader dead(part);
  EXPECT_FALSE(dead.IsFeature());
  EXPECT_EQ(dead.GetAttrKey("Count"), nullptr);
  EXPECT_EQ(dead.IsValuated(count), 0);
  EXPECT_EQ(dead.GetInteger(count), 0);
  EXPECT_TRUE(dead.GetName().IsEmpty());
  std::u16string units = u"stale";
  dead.GetNameUnits(units);
  EXPECT_TRUE(units.empty());
}

// The reads of one value answer what IsValuated and then the typed read at position 0 answer, and
// leave the output alone for no value: local, inherited and default values, wrong kinds, lists,
// and keys of another start-up.
TEST_F(FeatureReaderTest, SingleValueReadsAnswerAsIsValuatedThenTheTypedRead) {
  QAXISpecObject_var reference = Make("Part", "Reference");
  QAXISpecAttrAccess_var r(reference);
  r->SetString(Key(reference, "Label"), QAXUnicodeString("é label"));
  r->SetInteger(Key(reference, "Count"), 7);
  r->SetReal(Key(reference, "Ratio"), 1.75);
  r->SetBoolean(Key(reference, "Flag"), 0);
  r->SetString(Key(reference, "Texts"), QAXUnicodeString("one"));
  r->SetLinkName(Key(reference, "Link"), _SEQUENCE_octet("somewhere", 9));
  QAXISpecObject_var instance =
      Adopt(reference->Instanciate(QAXUnicodeString("Instance"), _container));
  ASSERT_TRUE(instance);
  QAXISpecAttrAccess_var(instance)->SetInteger(Key(instance, "Count"), -3);
  QAXISpecObject_var fresh = Make("Part", "Fresh");
  QAXISpecObject_var screw = Make("Screw", "Screw");
  QAXISpecAttrAccess_var(screw)->SetString(Key(screw, "Thread"), QAXUnicodeString("M4"));
  QAXISpecAttrAccess_var(screw)->SetReal(Key(screw, "Size"), 0.004);
  // A feature of the same start-up that adds a key of its own: memos made on the others are no
  // answer for it.
  QAXISpecObject_var own = Make("Part", "Own");
  QAXISpecAttrKey_var mine = QAXAdopt(own->AddAttribute("Mine", Key(own, "Count")->GetType()));
  ASSERT_TRUE(mine);
  QAXISpecAttrAccess_var(own)->SetReal(Key(own, "Ratio"), 2.5);
  QAXISpecAttrAccess_var(own)->SetString(Key(own, "Label"), QAXUnicodeString("own"));

  // Memos by key, kept from one feature to the next as a walk keeps them.
  std::map<std::string, std::pair<QAXSpecFeatureReader::KeyMemo, QAXSpecFeatureReader::KeyMemo>>
      memos;
  for (const QAXISpecObject_var& feature : {reference, instance, fresh, own, screw, fresh}) {
    QAXISpecAttrAccess_var access(feature);
    const QAXSpecFeatureReader reader(feature);
    for (const QAXISpecObject_var& owner : {fresh, screw}) {
      for (const char* attr : kAttributes) {
        QAXISpecAttrKey_var key = Key(owner, attr);
        SCOPED_TRACE(NameOf(feature) + " " + attr + " key of " + NameOf(owner));
        const bool valuated = access->IsValuated(key) != 0;
        int integer = -99;
        EXPECT_EQ(reader.ReadInteger(key, integer), valuated);
        EXPECT_EQ(integer, valuated ? access->GetInteger(key) : -99);
        double real = -9.5;
        EXPECT_EQ(reader.ReadReal(key, real), valuated);
        EXPECT_EQ(real, valuated ? access->GetReal(key) : -9.5);
        QAXUnicodeString string("unchanged");
        EXPECT_EQ(reader.ReadString(key, string), valuated);
        EXPECT_EQ(string.ToUTF8(), valuated ? access->GetString(key).ToUTF8() : "unchanged");
        std::string text = "unchanged";
        EXPECT_EQ(reader.ReadText(key, text), valuated);
        EXPECT_EQ(text, valuated ? access->GetString(key).ToUTF8() : "unchanged");
        auto& [realMemo, textMemo] = memos[NameOf(owner) + " " + attr];
        double memoReal = -9.5;
        EXPECT_EQ(reader.ReadReal(key, realMemo, memoReal), valuated);
        EXPECT_EQ(memoReal, real);
        std::string_view inPlace = "unchanged";
        if (reader.ReadOwnText(key, textMemo, inPlace)) {
          EXPECT_TRUE(valuated);
          EXPECT_EQ(inPlace, text);
        } else {
          EXPECT_EQ(inPlace, "unchanged");
        }
      }
    }
  }
}

// The reads a walk's bindings make through key memos (the reference without a value, the list of
// features, and both at once) answer as the plain reads, with memos kept from one feature to the
// next: features of two start-ups, an instance without a value of its own and one with, a feature
// that adds a key, no list or a shorter one, and the same memos after the model changed.
TEST_F(FeatureReaderTest, MemoReadsOfReferencesAndListsAnswerAsThePlainOnes) {
  QAXISpecObject_var reference = Make("Part", "Reference");
  QAXISpecObject_var target = Make("Part", "Target");
  QAXISpecAttrAccess_var r(reference);
  r->SetInteger(Key(reference, "Count"), 7);
  r->SetSpecObject(Key(reference, "Pointers"), target);
  r->SetSpecObject(Key(reference, "Pointers"), reference);
  r->SetSpecObject(Key(reference, "Pointers"), target);
  QAXISpecObject_var plain = Adopt(reference->Instanciate(QAXUnicodeString("Plain"), _container));
  QAXISpecObject_var counted =
      Adopt(reference->Instanciate(QAXUnicodeString("Counted"), _container));
  ASSERT_TRUE(plain && counted);
  QAXISpecAttrAccess_var(counted)->SetInteger(Key(counted, "Count"), 2);
  QAXISpecAttrAccess_var(counted)->SetSpecObject(Key(counted, "Pointers"), reference);
  QAXISpecObject_var own = Make("Part", "Own");
  QAXISpecAttrKey_var mine = QAXAdopt(own->AddAttribute("Mine", Key(own, "Count")->GetType()));
  ASSERT_TRUE(mine);
  QAXISpecAttrAccess_var(own)->SetSpecObject(Key(own, "Pointers"), own);
  QAXISpecObject_var fresh = Make("Part", "Fresh");
  QAXISpecObject_var screw = Make("Screw", "Screw");
  QAXISpecAttrAccess_var(screw)->SetSpecObject(Key(screw, "Pointers"), target);

  const auto names = [](const std::vector<QAXSpecFeatureReader>& iList) {
    std::string text;
    for (const QAXSpecFeatureReader& f : iList)
      text += (f.IsFeature() ? f.GetName().ToUTF8() : std::string("-")) + " ";
    return text;
  };
  // Memos by the keys' start-up, kept across the features and both rounds as a walk keeps them.
  struct Memos {
    QAXSpecFeatureReader::KeyMemo count, pointers, bothCount, bothPointers, ofCount, ofPointers;
    std::vector<QAXSpecFeatureReader> listed, both, of;
  };
  std::map<std::string, Memos> memos;
  const QAXISpecObject_var features[] = {plain, counted, plain, own,    plain,
                                         fresh, screw,   plain, counted};
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      // The model changes between two bindings: a value of its own, a key added, a longer list.
      QAXISpecAttrAccess_var(plain)->SetSpecObject(Key(plain, "Pointers"), plain);
      QAXISpecAttrKey_var added =
          QAXAdopt(fresh->AddAttribute("Added", Key(fresh, "Count")->GetType()));
      ASSERT_TRUE(added);
      QAXISpecAttrAccess_var(counted)->Unset(Key(counted, "Count"));
    }
    for (const QAXISpecObject_var& feature : features) {
      const QAXSpecFeatureReader reader(feature);
      for (const QAXISpecObject_var& owner : {fresh, screw}) {
        SCOPED_TRACE(NameOf(feature) + " keys of " + NameOf(owner) + " round " +
                     std::to_string(round));
        QAXISpecAttrKey_var count = Key(owner, "Count");
        QAXISpecAttrKey_var pointers = Key(owner, "Pointers");
        const void* plainKey = nullptr;
        const QAXSpecFeatureReader through = reader.ReferenceWithout(count, plainKey);
        std::vector<QAXSpecFeatureReader> listed;
        reader.ListFeatures(pointers, listed);

        Memos& m = memos[NameOf(owner)];
        const void* memoKey = &m;
        EXPECT_EQ(reader.ReferenceWithout(count, m.count, memoKey).Feature(), through.Feature());
        EXPECT_EQ(memoKey, plainKey);
        reader.ListFeatures(pointers, m.pointers, m.listed);
        EXPECT_EQ(names(m.listed), names(listed));
        const void* bothKey = &m;
        EXPECT_EQ(reader
                      .ReferenceWithoutAndList(count, m.bothCount, bothKey, pointers,
                                               m.bothPointers, m.both)
                      .Feature(),
                  through.Feature());
        EXPECT_EQ(bothKey, plainKey);
        EXPECT_EQ(names(m.both), names(listed));
        QAXSpecFeatureReader made;
        const void* ofKey = &m;
        EXPECT_EQ(QAXSpecFeatureReader::ReferenceWithoutAndList(feature, made, count, m.ofCount,
                                                                ofKey, pointers, m.ofPointers, m.of)
                      .Feature(),
                  through.Feature());
        EXPECT_EQ(made.Feature(), reader.Feature());
        EXPECT_EQ(ofKey, plainKey);
        EXPECT_EQ(names(m.of), names(listed));
      }
    }
  }
  // A reader of nothing reads nothing through memos either.
  Memos& m = memos["Fresh"];
  const void* key = &m;
  EXPECT_FALSE(QAXSpecFeatureReader()
                   .ReferenceWithoutAndList(Key(fresh, "Count"), m.bothCount, key,
                                            Key(fresh, "Pointers"), m.bothPointers, m.both)
                   .IsFeature());
  EXPECT_EQ(key, nullptr);
  EXPECT_TRUE(m.both.empty());
  // Nor does what is no feature.
  QAXISpecAttrKey_var aKey = Key(fresh, "Count");
  for (QAXBaseUnknown* nothing :
       {static_cast<QAXBaseUnknown*>(nullptr), static_cast<QAXBaseUnknown*>(aKey)}) {
    QAXSpecFeatureReader made(fresh);
    m.of.assign(2, made);
    key = &m;
    EXPECT_FALSE(QAXSpecFeatureReader::ReferenceWithoutAndList(
                     nothing, made, Key(fresh, "Count"), m.ofCount, key, Key(fresh, "Pointers"),
                     m.ofPointers, m.of)
                     .IsFeature());
    EXPECT_FALSE(made.IsFeature());
    EXPECT_EQ(key, nullptr);
    EXPECT_TRUE(m.of.empty());
  }
}

// The key of a name is the feature's key of that name among those it lists, whatever buffer the
// name comes in (one buffer reused for every name, or the names themselves): inherited
// attributes, a start-up, attributes added to the feature or to its reference, none of the name,
// and after an added attribute is removed.
TEST_F(FeatureReaderTest, KeysByNameAreTheListedKeysOfThatName) {
  QAXISpecObject_var reference = Make("Part", "Reference");
  const int integer = Key(reference, "Count")->GetType();
  QAXISpecAttrKey_var extra = QAXAdopt(reference->AddAttribute("Extra", integer));
  ASSERT_TRUE(extra);
  QAXISpecObject_var instance =
      Adopt(reference->Instanciate(QAXUnicodeString("Instance"), _container));
  ASSERT_TRUE(instance);
  QAXISpecObject_var own = Make("Part", "Own");
  QAXISpecAttrKey_var mine = QAXAdopt(own->AddAttribute("Mine", integer));
  ASSERT_TRUE(mine);
  QAXISpecObject_var screw = Make("Screw", "Screw");
  QAXISpecObject_var startUp = Adopt(screw->GetStartUp());
  ASSERT_TRUE(startUp);

  std::vector<std::string> names(std::begin(kAttributes), std::end(kAttributes));
  for (const char* more : {"Extra", "Mine", "Nothing", ""})
    names.push_back(more);
  auto listed = [](QAXBaseUnknown* iFeature, const std::string& iName) -> QAXISpecAttrKey* {
    QAXListValQAXBaseUnknown_var keys;
    EXPECT_EQ(QAXISpecAttrAccess_var(iFeature)->ListAttrKeys(keys), S_OK);
    for (int i = 1; i <= keys.Size(); ++i) {
      QAXISpecAttrKey_var key(keys[i]);
      if (key && iName == key->GetName())
        return key;
    }
    return nullptr;
  };
  for (const bool removed : {false, true}) {
    if (removed) {
      ASSERT_EQ(reference->RemoveAttribute("Extra"), S_OK);
    }
    for (const QAXISpecObject_var& feature : {reference, instance, own, screw, startUp}) {
      const QAXSpecFeatureReader reader(feature);
      char buffer[32];
      // Twice over, so that the second time finds what the first remembered.
      for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : names) {
          SCOPED_TRACE(NameOf(feature) + " " + name + (removed ? " after removal" : ""));
          QAXISpecAttrKey* expected = listed(feature, name);
          std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
          QAXISpecAttrKey_var fromBuffer = QAXAdopt(reader.GetAttrKey(buffer));
          QAXISpecAttrKey_var fromName = QAXAdopt(reader.GetAttrKey(name.c_str()));
          EXPECT_EQ((QAXISpecAttrKey*)fromBuffer, expected);
          EXPECT_EQ((QAXISpecAttrKey*)fromName, expected);
        }
      }
    }
  }
  EXPECT_EQ(QAXSpecFeatureReader(instance).GetAttrKey("Extra"), nullptr);
}

} // namespace
