// What a feature holds compactly reads back whole: names short and long, narrow and wide;
// identifiers and time stamps of any 64-bit value, as a file may hold them.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "../FeatureTestFixture.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecDocImage.h"
#include "QAXSpecFeature.h"
#include "QAXSpecStore.h"

namespace {

using FeatureRecordTest = FeatureTest;

QAXISpecObject_var Find(QAXBaseUnknown* iContainer, const std::string& iName) {
  QAXIContainer_var c(iContainer);
  void* f = nullptr;
  c->FindMember(QAXUnicodeString(iName.c_str()), IID_QAXISpecObject, &f);
  return Adopt(static_cast<QAXISpecObject*>(f));
}

QAXBaseUnknown_var AppContainer(QAXDocument* iDocument) {
  QAXIContainer* compound = iDocument->GetCompoundContainer();
  void* c = nullptr;
  compound->FindMember(QAXUnicodeString("catalogContainer"), IID_QAXIContainer, &c);
  compound->Release();
  QAXBaseUnknown_var held(static_cast<QAXBaseUnknown*>(c));
  if (c)
    static_cast<QAXBaseUnknown*>(c)->Release();
  return held;
}

TEST_F(FeatureRecordTest, NamesOfAnyLengthAndUnitsReadBackAndAreFoundByName) {
  const std::vector<std::string> names = {
      "P",
      std::string(15, 'a'),
      std::string(16, 'a'),
      "Diameter.100000",
      "Diameter.1000000",
      "\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage", // units below 256, two bytes each in UTF-8
      "\xCE\xA9",                            // one unit above 255
      "Long \xCE\xA9 name " + std::string(300, 'x'),
  };
  for (const std::string& name : names) {
    QAXISpecObject_var f = Make("Part", name.c_str());
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->GetName().ToUTF8(), name);
    EXPECT_EQ(Find(_container, name), f) << name;
  }
  // Renamed across the forms, a feature is found by its new name only.
  QAXISpecObject_var moving = Make("Part", "m");
  for (const std::string& name : names) {
    const std::string renamed = name + "~";
    ASSERT_EQ(moving->SetName(QAXUnicodeString(renamed.c_str())), S_OK);
    EXPECT_EQ(moving->GetName().ToUTF8(), renamed);
    EXPECT_EQ(Find(_container, renamed), moving) << renamed;
  }
  EXPECT_FALSE(Find(_container, "m"));

  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("names").c_str())), S_OK);
  const QAXUnicodeString path = _doc->StorageName();
  moving = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _container = NULL_var;
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(path, doc), S_OK);
  QAXBaseUnknown_var container = AppContainer(doc);
  ASSERT_TRUE(container);
  for (const std::string& name : names) {
    QAXISpecObject_var f = Find(container, name);
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->GetName().ToUTF8(), name);
  }
  EXPECT_TRUE(Find(container, names.back() + "~"));
}

// A name read in line answers as the name read through its block: inline, in a block, wide, empty.
TEST(FeatureNameTest, NarrowUnitsReadInLineAnswerAsNarrowUnits) {
  const std::u16string names[] = {u"",
                                  u"P",
                                  u"Diameter.100000",
                                  u"Diameter.1000000",
                                  std::u16string(300, u'x'),
                                  u"\u00e9t\u00e9 \u00e0 la plage, longue",
                                  u"\u03a9",
                                  u"Long \u03a9 name of many units"};
  std::vector<std::unique_ptr<qax::spec::FeatureName>> forms;
  forms.push_back(std::make_unique<qax::spec::FeatureName>());
  for (const std::u16string& name : names)
    forms.push_back(std::make_unique<qax::spec::FeatureName>(name));
  for (const auto& form : forms) {
    std::basic_string_view<unsigned char> through, inLine;
    const bool narrow = form->NarrowUnits(through);
    EXPECT_EQ(form->NarrowUnitsInLine(inLine), narrow) << form->Size();
    EXPECT_EQ(inLine.data(), through.data()) << form->Size();
    EXPECT_TRUE(inLine == through) << form->Size();
    EXPECT_EQ(inLine.size(), narrow ? form->Size() : 0u);
  }
}

// Identifiers beyond 32 bits and stamps of any value, written into a file, come back from a
// document read from it and saved again.
TEST_F(FeatureRecordTest, IdentifiersAndStampsOfAnyValueReadBackExactly) {
  QAXISpecObject_var reference = Make("Part", "Reference");
  QAXISpecObject_var child = Make("Part", "Child");
  QAXISpecAttrAccess_var(reference)->SetSpecObject(Key(reference, "Child"), child);
  QAXISpecObject_var instance = Adopt(reference->Instanciate(QAXUnicodeString("Instance")));
  ASSERT_TRUE(instance);
  QAXISpecAttrAccess_var(instance)->SetSpecObject(Key(instance, "Pointer"), reference);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("first").c_str())), S_OK);

  QAXSpecDocImage image;
  ASSERT_TRUE(QAXSpecStore::Load(_doc->StorageName().ToUTF8(), image).IsOk());
  ASSERT_GE(image.features.size(), 4u);
  constexpr int64_t kShift = int64_t(1) << 33;
  auto shifted = [&](int64_t iId) { return iId ? iId + kShift : 0; };
  const std::vector<std::pair<int64_t, int64_t>> stamps = {
      {-1, 0},
      {4294967294, 4294967295}, // the largest in 32 bits, then one more
      {int64_t(1) << 40, (int64_t(1) << 40) + 1},
      {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
      {1700000000, 1700000100},
  };
  for (size_t i = 0; i < image.features.size(); ++i) {
    QAXSpecDocImage::Feature& f = image.features[i];
    f.id = shifted(f.id);
    f.referenceId = shifted(f.referenceId);
    f.fatherId = shifted(f.fatherId);
    for (QAXSpecDocImage::Value& v : f.values)
      if (auto* ref = std::get_if<QAXSpecDocImage::FeatureRef>(&v.data))
        ref->id = shifted(ref->id);
    std::tie(f.created, f.modified) = stamps[i % stamps.size()];
  }
  const std::string second = File("second.catalog");
  ASSERT_TRUE(QAXSpecStore::Save(second, image).IsOk());

  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(second.c_str()), doc), S_OK);
  QAXBaseUnknown_var container = AppContainer(doc);
  ASSERT_TRUE(Find(container, "Instance"));
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("third").c_str())), S_OK);
  QAXSpecDocImage again;
  ASSERT_TRUE(QAXSpecStore::Load(doc->StorageName().ToUTF8(), again).IsOk());
  ASSERT_EQ(again.features.size(), image.features.size());
  for (size_t i = 0; i < image.features.size(); ++i) {
    const QAXSpecDocImage::Feature& want = image.features[i];
    const QAXSpecDocImage::Feature& got = again.features[i];
    EXPECT_EQ(got.id, want.id) << want.name;
    EXPECT_EQ(got.referenceId, want.referenceId) << want.name;
    EXPECT_EQ(got.fatherId, want.fatherId) << want.name;
    EXPECT_EQ(got.created, want.created) << want.name;
    EXPECT_EQ(got.modified, want.modified) << want.name;
    EXPECT_EQ(got.values, want.values) << want.name;
  }
}

// An unnamed instance takes the next number of its reference's counter, however many digits it
// has and whether or not the name still fits inline; the counter is read from a file.
TEST_F(FeatureRecordTest, InstancesAreNumberedPastAStoredCounterOfAnyWidth) {
  struct Case {
    const char* reference;
    int64_t counter;
    const char* first;
  };
  const std::vector<Case> cases = {
      {"A", 8, "A.9"},
      {"B", 9, "B.10"},
      {"C", 98, "C.99"},
      {"D", 99, "D.100"},
      {"E", 9998, "E.9999"},
      {"F", 9999, "F.10000"},
      {"G", 99999, "G.100000"},
      {"H", 1234567, "H.1234568"},
      {"Thirteen.five", 99, "Thirteen.five.100"}, // one past the inline room
      {"I", 999999999999, "I.1000000000000"},     // the most digits inline after "I."
      {"J", 9999999999999, "J.10000000000000"},   // one more digit: no longer inline
      {"K", std::numeric_limits<int64_t>::max() - 1, "K.9223372036854775807"},
      {"\xC3\xA9", 41, "\xC3\xA9.42"}, // a unit below 256 above 127
      {"\xCE\xA9", 41, "\xCE\xA9.42"}, // a wide unit
  };
  for (const Case& c : cases)
    ASSERT_TRUE(Make("Part", c.reference)) << c.reference;
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("numbers").c_str())), S_OK);
  QAXSpecDocImage image;
  ASSERT_TRUE(QAXSpecStore::Load(_doc->StorageName().ToUTF8(), image).IsOk());
  for (const Case& c : cases) {
    bool found = false;
    for (QAXSpecDocImage::Feature& f : image.features)
      if (f.name == c.reference) {
        f.instanceCounter = c.counter;
        found = true;
      }
    ASSERT_TRUE(found) << c.reference;
  }
  const std::string stored = File("counters.catalog");
  ASSERT_TRUE(QAXSpecStore::Save(stored, image).IsOk());

  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(stored.c_str()), doc), S_OK);
  QAXBaseUnknown_var container = AppContainer(doc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    QAXISpecObject_var reference = Find(container, c.reference);
    ASSERT_TRUE(reference);
    QAXISpecObject_var first = Adopt(reference->Instanciate(QAXUnicodeString()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName().ToUTF8(), c.first);
    EXPECT_EQ(Find(container, c.first), first) << "found by its name";
  }
}

// The container a feature says it is in, as its own object; null for none.
const void* HomeOf(QAXISpecObject* iFeature) {
  QAXIContainer* c = iFeature->GetFeatContainer();
  if (!c)
    return nullptr;
  const void* impl = c->GetImpl();
  c->Release();
  return impl;
}

// Documents made and removed in turn: a container made after another went may take its place in
// the records, and every feature still answers its own.
TEST_F(FeatureRecordTest, FeaturesAnswerTheirOwnContainerWhileOthersComeAndGo) {
  QAXISpecObject_var first = Make("Part", "First");
  const void* firstHome = _container->GetImpl();
  std::vector<std::pair<QAXISpecObject_var, const void*>> kept;
  for (int round = 0; round < 4; ++round) {
    QAXDocument* doc = NewCatalogDocument();
    QAXISpecObject_var here = Make("Part", "Here");
    const void* home = _container->GetImpl();
    EXPECT_EQ(HomeOf(here), home) << round;
    if (round % 2) {
      kept.emplace_back(here, home);
      continue;
    }
    _container = NULL_var;
    ASSERT_EQ(QAXDocumentServices::Remove(doc), S_OK);
    EXPECT_EQ(HomeOf(here), nullptr) << "a feature of a removed document is in none";
  }
  EXPECT_EQ(HomeOf(first), firstHome);
  for (const auto& [feature, home] : kept)
    EXPECT_EQ(HomeOf(feature), home);
}

// Attribute numbers beyond what a record holds inline: a component knows the attribute of its
// father by name, before and after a save.
TEST_F(FeatureRecordTest, AFatherAttributeOfAnyNumberReadsBack) {
  for (int i = 0; i < 70000; ++i)
    qax::spec::AttrId("Spare" + std::to_string(i));
  QAXISpecObject_var father = Make("Part", "Father");
  QAXISpecAttrKey* late = father->AddAttribute("Late", QAXSpecKindFeature, QAXSpecQualityComponent);
  ASSERT_TRUE(late);
  late->Release();
  ASSERT_GT(qax::spec::FindAttrId("Late"), 0xFFFF);
  QAXISpecAttrAccess_var access(father);
  ASSERT_EQ(access->SetSpecObject(Key(father, "Late"), Make("Part", "LateChild")), S_OK);
  ASSERT_EQ(access->SetSpecObject(Key(father, "Child"), Make("Part", "EarlyChild")), S_OK);
  auto check = [](QAXBaseUnknown* iContainer) {
    for (const auto& [child, attr] : {std::pair{"LateChild", "Late"}, {"EarlyChild", "Child"}}) {
      QAXISpecObject_var f = Find(iContainer, child);
      ASSERT_TRUE(f) << child;
      EXPECT_STREQ(f->GetFatherAttribute(), attr) << child;
      QAXISpecObject_var fatherOf = Adopt(f->GetFather());
      ASSERT_TRUE(fatherOf) << child;
      EXPECT_EQ(fatherOf->GetName().ToUTF8(), "Father") << child;
    }
  };
  check(_container);

  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("late").c_str())), S_OK);
  const QAXUnicodeString path = _doc->StorageName();
  father = NULL_var;
  access = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _container = NULL_var;
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(path, doc), S_OK);
  check(AppContainer(doc));
}

// A record links to another by distance when it fits, and says so when it does not: the owner
// then keeps the pointer itself. Addresses only, never followed.
TEST(FeatureRecordLinkTest, DistancesThatFitAreKeptAndOthersAreFar) {
  const std::uintptr_t at = std::uintptr_t(1) << 45;
  constexpr std::uintptr_t kStep = 8;
  const std::uintptr_t most = std::uintptr_t(std::numeric_limits<int32_t>::max()) * kStep;
  struct Case {
    const char* what;
    std::uintptr_t to;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"the next record", at + 96, true},
      {"a record before", at - 96, true},
      {"the farthest after", at + most, true},
      {"one step more", at + most + kStep, false},
      {"the farthest before", at - most, true},
      {"one step more before: the step that marks a far link", at - most - kStep, false},
      {"itself: the distance that marks no link", at, false},
      {"not a whole step away", at + 4, false},
      {"terabytes away", at + (std::uintptr_t(1) << 42), false},
  };
  const auto* from = reinterpret_cast<const void*>(at);
  for (const Case& c : cases) {
    qax::spec::NearLink link;
    const auto* to = reinterpret_cast<const void*>(c.to);
    EXPECT_EQ(link.Set(from, to), c.fits) << c.what;
    EXPECT_EQ(link.IsFar(), !c.fits) << c.what;
    EXPECT_EQ(link.Get<const void>(from), c.fits ? to : nullptr) << c.what;
    // Two records linked both ways at once: the same answer each way.
    qax::spec::NearLink forward;
    qax::spec::NearLink back;
    EXPECT_EQ(qax::spec::NearLink::SetPair(forward, back, from, to), c.fits) << c.what;
    EXPECT_EQ(forward.Get<const void>(from), c.fits ? to : nullptr) << c.what;
    EXPECT_EQ(back.IsFar(), !c.fits) << c.what;
    EXPECT_EQ(back.Get<const void>(to), c.fits ? from : nullptr) << c.what;
  }
  qax::spec::NearLink link;
  ASSERT_FALSE(link.Set(from, reinterpret_cast<const void*>(at + 4)));
  EXPECT_TRUE(link.Set(from, nullptr)) << "none is always kept";
  EXPECT_FALSE(link.IsFar());
  EXPECT_EQ(link.Get<const void>(from), nullptr);
}

} // namespace
