// A document saves, closes, reopens and reads back identically: every attribute kind, lists,
// instances, components, free features, links within and across documents.
#include <algorithm>
#include <functional>

#include "FeatureDocumentDump.h"
#include "../FeatureTestFixture.h"
#include "QAXIFactoryOfContainers.h"
#include "QAXSpecObjServices.h"
#include "QAXSpecStore.h"

namespace {

using RoundTripTest = FeatureTest;

// Saves documents, closes them, opens them again and compares the two states. Most comparisons use
// feature_dump::Dump before the save and after the reload; others read or rearrange the stored
// image through QAXSpecStore, or look features up with Member. The helper here takes the path from
// the document before removing it, so the document must have been saved first, and the old pointer
// is dead afterwards. The tests drop their feature and container handles before calling it. It
// returns null when the file does not open, so callers assert on the result.
QAXDocument* Reopen(QAXDocument* iDocument) {
  const QAXUnicodeString path = iDocument->StorageName();
  EXPECT_EQ(QAXDocumentServices::Remove(iDocument), S_OK);
  QAXDocument* doc = nullptr;
  EXPECT_EQ(QAXDocumentServices::Open(path, doc), S_OK);
  return doc;
}

// Looks up the container by name and then the feature in it, giving NULL_var if there is no such
// container. FindMember hands over a reference each time: the container's is released here and the
// feature's goes to Adopt.
QAXISpecObject_var Member(QAXDocument* iDocument, const char* iContainer, const char* iName) {
  QAXIContainer* compound = iDocument->GetCompoundContainer();
  void* c = nullptr;
  compound->FindMember(QAXUnicodeString(iContainer), IID_QAXIContainer, &c);
  compound->Release();
  if (!c)
    return NULL_var;
  void* f = nullptr;
  static_cast<QAXIContainer*>(c)->FindMember(QAXUnicodeString(iName), IID_QAXISpecObject, &f);
  static_cast<QAXIContainer*>(c)->Release();
  return Adopt(static_cast<QAXISpecObject*>(f));
}

// One case: the feature named what gets its attribute attr written by set, which may use iOther as
// the value for references and components.
struct KindRow {
  const char* what;
  const char* attr;
  std::function<void(QAXISpecAttrAccess*, QAXISpecAttrKey*, QAXISpecObject* iOther)> set;
  const char* expected; // the dumped value
};

// Writes one feature for each row and checks it twice after the reload, first within the whole
// dump and then alone against the row's expected text.
TEST_F(RoundTripTest, EveryAttributeKindReadsBackIdentically) {
  // Zeros inside and at the end, and 255, show up a reader that stops at a zero or treats bytes as
  // signed.
  const unsigned char bytes[] = {0, 255, 7, 0};
  // The smallest integer is written as -2147483647 - 1 because 2147483648 does not fit an int
  // before the minus sign applies. The dump does not escape quotes, so the quoted string is
  // expected with its inner quotes bare.
  const std::vector<KindRow> rows = {
      {"integer", "Count", [](auto* a, auto* k, auto*) { a->SetInteger(k, -2147483647 - 1); },
       "-2147483648"},
      {"real", "Ratio", [](auto* a, auto* k, auto*) { a->SetReal(k, -1.25e-300); }, "-1.25e-300"},
      {"boolean false", "Flag", [](auto* a, auto* k, auto*) { a->SetBoolean(k, 0); }, "0"},
      {"string", "Label",
       [](auto* a, auto* k, auto*) { a->SetString(k, QAXUnicodeString("Ünï \"q\"")); },
       "\"Ünï \"q\"\""},
      {"empty string", "Label",
       [](auto* a, auto* k, auto*) { a->SetString(k, QAXUnicodeString("")); }, "\"\""},
      {"reference", "Pointer", [](auto* a, auto* k, auto* o) { a->SetSpecObject(k, o); }, "Other"},
      {"component", "Child", [](auto* a, auto* k, auto* o) { a->SetSpecObject(k, o); }, "Other"},
      {"list of integers", "Numbers",
       [](auto* a, auto* k, auto*) {
         // Position 0 appends to a list, so the values keep the order 3, 1, 2 and are not sorted.
         for (int v : {3, 1, 2})
           a->SetInteger(k, v, 0);
       },
       "[3;1;2;]"},
      {"list of reals", "Reals", [](auto* a, auto* k, auto*) { a->SetReal(k, 0.5, 0); }, "[0.5;]"},
      {"list of strings", "Texts",
       [](auto* a, auto* k, auto*) {
         a->SetString(k, QAXUnicodeString("a"), 0);
         // An empty string is an element of its own and must not vanish from the list.
         a->SetString(k, QAXUnicodeString(""), 0);
       },
       "[\"a\";\"\";]"},
      {"list of booleans", "Flags", [](auto* a, auto* k, auto*) { a->SetBoolean(k, 1, 0); },
       "[1;]"},
      {"empty local list", "Numbers",
       [](auto* a, auto* k, auto*) {
         // Adding an element and removing it leaves a local list of size 0, which is not the same
         // state as a list that was never set.
         a->SetInteger(k, 1, 0);
         a->RemovePosition(k, 1);
       },
       "[]"},
      {"list of references", "Pointers",
       [](auto* a, auto* k, auto* o) {
         // A list of pointers may hold one feature twice, and both entries must come back.
         a->SetSpecObject(k, o);
         a->SetSpecObject(k, o);
       },
       "[Other;Other;]"},
      {"list of components", "Children", [](auto* a, auto* k, auto* o) { a->SetSpecObject(k, o); },
       "[Other;]"},
      {"octets", "Bytes",
       [&](auto* a, auto* k, auto*) { a->SetOctetList(k, _SEQUENCE_octet(bytes, 4)); },
       "octets:0,255,7,0,"},
      {"empty octets", "Bytes",
       [](auto* a, auto* k, auto*) { a->SetOctetList(k, _SEQUENCE_octet()); }, "octets:"},
      {"link", "Link",
       [](auto* a, auto* k, auto*) {
         // The identifier comes last in the dumped text, after target, container and type; the
         // "File" argument does not appear there.
         a->SetLinkName(k, qax::links::Make("F9", "c", "File", "QAXPart", "/x/y.QAXPart"));
       },
       "F9@c@QAXPart@/x/y.QAXPart"},
      {"list of links", "Links",
       [](auto* a, auto* k, auto*) {
         a->SetLinkName(k, qax::links::Make("o", "", "File", "catalog", "/a.catalog"), 0);
       },
       "[o@@catalog@/a.catalog;]"},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.what);
    QAXISpecObject_var f = Make("Part", row.what);
    // A new Other for each row: a component has one father, so a shared one would be moved away
    // from the earlier row when the list of components is set.
    QAXISpecObject_var other = Make("Part", "Other");
    row.set(QAXISpecAttrAccess_var(f), Key(f, row.attr), other);
  }
  // Preview data and properties are not part of the dump, so they are set here and compared on
  // their own after the reload.
  const std::vector<unsigned char> preview = {0x89, 'P', 'N', 'G', 0, 1};
  _doc->SetPreviewData(preview);
  _doc->SetProperty("Text", std::string("kept"));
  _doc->SetProperty("Real", 2.5);
  const std::string before = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("kinds").c_str())), S_OK);
  // The container belongs to the document about to be closed, so the fixture's handle is let go
  // first.
  _container = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);
  EXPECT_EQ(doc->GetPreviewData(), preview);
  ASSERT_NE(doc->FindProperty("Text"), nullptr);
  EXPECT_EQ(std::get<std::string>(*doc->FindProperty("Text")), "kept");
  EXPECT_EQ(std::get<double>(*doc->FindProperty("Real")), 2.5);
  // Equal dumps would also come from a value that was already wrong before the save, so each row
  // is compared with its fixed text too.
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.what);
    QAXISpecObject_var f = Member(doc, "catalogContainer", row.what);
    ASSERT_NE(f, NULL_var);
    QAXISpecAttrAccess_var a(f);
    QAXISpecAttrKey_var k = Key(f, row.attr);
    // The value must come back as the feature's own, and this holds for the empty list and the
    // empty string as well.
    EXPECT_EQ(QAXSpecIsLocalValue(a, k), S_OK);
    std::ostringstream o;
    feature_dump::DumpValue(o, a, k);
    EXPECT_EQ(o.str(), row.expected);
  }
}

TEST_F(RoundTripTest, AModelWithInstancesComponentsAndLinksReadsBackIdentically) {
  // A fixed clock makes the time stamps in the dump predictable.
  QAXTime::SetTestClock(1600000000);
  // A second document, saved, that the first one links to.
  QAXDocument* other = NewCatalogDocument();
  QAXISpecObject_var target = Make("Part", "Target");
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, QAXUnicodeString(File("other").c_str())), S_OK);

  _doc = NewCatalogDocument();
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Screws", "QAXCatalogModel.feat");
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "Screws", "QAXCatalogModel.feat");
  QAXISpecObject_var kv = Make("QAXCatalogValue", "Length", "QAXCatalogModel.feat");
  QAXISpecObject_var keyword = Make("Literal", "Length", "Literals.feat");
  // One access handle for each feature that is written to repeatedly below.
  QAXISpecAttrAccess_var ca(chapter), da(dv), ka(kv);
  ca->SetString(Key(chapter, "Name"), QAXUnicodeString("Screws"));
  ca->SetInteger(Key(chapter, "kindIsEndChapter"), 1);
  ca->SetSpecObject(Key(chapter, "DefaultValues"), dv);
  ca->SetSpecObject(Key(chapter, "Keywords"), keyword);
  ka->SetSpecObject(Key(kv, "KeywordRef"), keyword);
  ka->SetReal(Key(kv, "ValueDouble"), 10.0);
  da->SetInteger(Key(dv, "Version"), 7);
  da->SetSpecObject(Key(dv, "KeywordsValues"), kv);
  // Moves the clock on by 500 seconds, so stamps taken from here on differ from the earlier ones
  // and a mix-up would show in the dump.
  QAXTime::SetTestClock(1600000500);
  for (int i = 0; i < 3; ++i) {
    QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
    ca->SetSpecObject(Key(chapter, "Descriptions"), d);
    QAXISpecAttrAccess_var a(d);
    // Sets the attribute called Name, M0 to M2. The features' own names are Screws.1 to Screws.3,
    // as the checks after the reload show.
    a->SetString(Key(d, "Name"), QAXUnicodeString(("M" + std::to_string(i)).c_str()));
    // The second instance, Screws.2, links into the other document and the third, Screws.3, to the
    // chapter in this one. Both links are followed again after the reload.
    if (i == 1) {
      // Nothing was put in this list on d itself: its first element comes from instantiating the
      // description. It then gets 12.5, where the original value has 10.0.
      QAXISpecObject_var value = Adopt(a->GetSpecObject(Key(d, "KeywordsValues"), 1));
      QAXISpecAttrAccess_var(value)->SetReal(Key(value, "ValueDouble"), 12.5);
      a->SetExternalObject(Key(d, "ExternalObject"), target);
    }
    if (i == 2)
      a->SetExternalObject(Key(d, "ExternalObject"), chapter);
  }
  ca->SetInteger(Key(chapter, "numberOfDescriptions"), 3);
  // A free feature gets its attributes one by one, so the file has to carry their definitions as
  // well as their values.
  QAXISpecObject_var old =
      Adopt(QAXSpecObjServices::CreateFreeFeature(_container, "QAXCatalogDescription", "Old"));
  // Kind 25 with element kind 10 is an octet list and kind 26 a single feature. AddAttribute
  // returns a counted key that is not needed here, so it is released at once.
  old->AddAttribute("ImgData", 25, 0, 10)->Release();
  old->AddAttribute("Sub", 26, 1)->Release();
  QAXISpecAttrAccess_var(old)->SetSpecObject(Key(old, "Sub"), chapter);
  // An instance of a free feature, whose reference has attributes that were added by hand.
  QAXISpecObject_var oldInstance = Adopt(old->Instanciate(QAXUnicodeString()));
  QAXIContainer* compound = _doc->GetCompoundContainer();
  QAXIFactoryOfContainers_var factory(compound);
  compound->Release();
  ASSERT_NE(factory, NULL_var);
  // A container without features, so the dump has a container line with nothing under it that must
  // survive as well.
  QAXBaseUnknown* plain = factory->CreateContainer("Cache", "QAXIContainer", "QAXFeatCont");
  ASSERT_NE(plain, nullptr);
  plain->Release();

  const std::string before = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("model.catalog").c_str())),
            S_OK);
  // The linked document is closed too, so the last step has to open it from its file.
  EXPECT_EQ(QAXDocumentServices::Remove(other), S_OK);
  _container = NULL_var;
  // Handles into both documents are emptied before the reload, so that what is read later comes
  // from the file.
  chapter = dv = kv = keyword = old = oldInstance = target = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);

  // The model works on after the reload: names continue, propagation reaches old instances.
  QAXISpecObject_var rdv = Member(doc, "catalogContainer", "Screws");
  QAXISpecObject_var rchapter = Member(doc, "catalogContainer", "QAXSU_Screws");
  ASSERT_NE(rdv, NULL_var);
  QAXISpecObject_var next = Adopt(rdv->Instanciate(QAXUnicodeString()));
  // Three instances were made before the save, so the next number is 4; starting again at 1 would
  // repeat a name already in use.
  EXPECT_EQ(next->GetName().ToUTF8(), "Screws.4");
  std::unique_ptr<QAXSpecIterator> it(QAXSpecObjServices::ListInstances(rdv));
  // The three reloaded instances and the new one, oldest first. Next hands over a reference, which
  // is released after the check.
  EXPECT_EQ(it->Size(), 4);
  QAXISpecObject* first = it->Next();
  EXPECT_EQ(first->GetName().ToUTF8(), "Screws.1");
  first->Release();
  QAXISpecAttrAccess_var rca(rchapter);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> pointing(
      QAXISpecAttrAccess_var(rchapter)->ListPointingObjects(IID_QAXISpecObject, "ExternalObject"));
  // Of the two links, the one in Screws.3 points at this chapter; the one in Screws.2 leads to the
  // other document and must not be listed here.
  ASSERT_EQ(pointing->Size(), 1) << "links within the document are indexed again";
  EXPECT_EQ(feature_dump::Name((*pointing)[1]), "Screws.3");

  // The link into the other document opens it on demand.
  QAXISpecObject_var d2 = Member(doc, "catalogContainer", "Screws.2");
  QAXISpecAttrAccess_var a2(d2);
  // This has to come before the call with mode 0, which opens the document and would make the
  // target available to mode 2 as well.
  EXPECT_EQ(a2->GetExternalObject(Key(d2, "ExternalObject"), 2), nullptr) << "mode 2: loaded only";
  QAXBaseUnknown* bound = a2->GetExternalObject(Key(d2, "ExternalObject"), 0);
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(feature_dump::Name(bound), "Target");
  bound->Release();
}

// Many attribute names alike in length, in both ends and in the middle, met again and again
// across the file:
// each value comes back on its own attribute.
TEST_F(RoundTripTest, AttributesWithAlikeNamesKeepTheirValues) {
  _doc = NewCatalogDocument();
  // Twenty letters, one attribute for each, read forwards for the second character of the name and
  // backwards for the fourth.
  const std::string letters = "ABCDEFGHIJKLMNOPQRST";
  std::vector<QAXISpecObject_var> features;
  for (int f = 0; f < 3; ++f) {
    QAXISpecObject_var free = Adopt(QAXSpecObjServices::CreateFreeFeature(
        _container, "QAXCatalogDescription", ("Alike" + std::to_string(f)).c_str()));
    for (size_t i = 0; i < letters.size(); ++i) {
      // For i = 0 the name is SAxTe, for i = 7 it is SHxMe. Length, first, middle and last
      // characters agree in all of them.
      const std::string name =
          std::string("S") + letters[i] + "x" + letters[letters.size() - 1 - i] + "e";
      free->AddAttribute(name.c_str(), QAXSpecKindInteger)->Release();
      // Values run 0 to 19, 100 to 119 and 200 to 219, with no repeats, so a value on the wrong
      // attribute or feature is seen.
      QAXISpecAttrAccess_var(free)->SetInteger(Key(free, name.c_str()), int(100 * f + i));
    }
    features.push_back(free);
  }
  const std::string before = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("alike.catalog").c_str())),
            S_OK);
  _container = NULL_var;
  // The vector holds handles to features of the closing document, so it is emptied together with
  // the container.
  features.clear();
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);
  QAXISpecObject_var last = Member(doc, "catalogContainer", "Alike2");
  ASSERT_NE(last, NULL_var);
  // Feature 2 and letter H at index 7: 100 * 2 + 7 = 207. This checks one value independently of
  // the dump.
  EXPECT_EQ(QAXISpecAttrAccess_var(last)->GetInteger(Key(last, "SHxMe")), 207);
}

// Features of one start-up made in turn in two containers: each comes back an instance of the
// start-up of its own container's catalog.
TEST_F(RoundTripTest, FeaturesOfOneStartUpInTwoContainersKeepTheirContainersStartUp) {
  // Finds a container by name. The handle takes its own reference, so the one from FindMember is
  // given back; the result is empty if nothing was found.
  auto container = [](QAXDocument* iDocument, const char* iName) {
    QAXIContainer* compound = iDocument->GetCompoundContainer();
    void* c = nullptr;
    compound->FindMember(QAXUnicodeString(iName), IID_QAXIContainer, &c);
    compound->Release();
    QAXBaseUnknown_var held(static_cast<QAXBaseUnknown*>(c));
    if (c)
      static_cast<QAXBaseUnknown*>(c)->Release();
    return held;
  };
  const QAXBaseUnknown_var app = _container;
  const QAXBaseUnknown_var root = container(_doc, "catalogRoot");
  ASSERT_NE(root, NULL_var);
  const char* names[] = {"P0", "P1", "P2", "P3", "P4", "P5"};
  for (int i = 0; i < 6; ++i) {
    // P1 and P4 go to the root container, the others to the application container. The switching
    // makes features of one type follow each other in different containers.
    _container = i % 3 == 1 ? root : app;
    ASSERT_NE(Make("Part", names[i]), NULL_var);
  }
  _container = app;
  // Where each feature lives, and whether its start-up lives there too.
  auto impl = [](QAXBaseUnknown* iObject) -> const void* {
    const void* p = iObject ? iObject->GetImpl() : nullptr;
    if (iObject)
      iObject->Release();
    return p;
  };
  // Writes one line for each feature found, container by container, saying whether its start-up
  // lives in the same container. A name that is not in a container is skipped there.
  auto places = [&](QAXDocument* iDocument) {
    std::string out;
    for (const char* c : {"catalogContainer", "catalogRoot"})
      for (const char* name : names)
        if (QAXISpecObject_var f = Member(iDocument, c, name); f != NULL_var) {
          QAXISpecObject_var su = Adopt(f->GetStartUp());
          const void* home = impl(f->GetFeatContainer());
          const void* suHome = su != NULL_var ? impl(su->GetFeatContainer()) : nullptr;
          // Home is tested before the comparison, so two null addresses do not pass as the same
          // container.
          out += std::string(name) + "@" + c + " start-up " +
                 (su != NULL_var ? su->GetName().ToUTF8() : "-") +
                 (home && home == suHome ? " of its container" : " elsewhere") + "\n";
        }
    return out;
  };
  const std::string before = places(_doc);
  // Checks the starting state as well, since two equal but wrong states would satisfy the
  // comparison after the reload.
  EXPECT_NE(before.find("P1@catalogRoot start-up Part of its container"), std::string::npos)
      << before;
  const std::string dump = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("two.catalog").c_str())), S_OK);
  _container = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  // The dump does not tell which container a start-up lives in, so this text is compared beside
  // it.
  EXPECT_EQ(places(doc), before);
  EXPECT_EQ(feature_dump::Dump(doc), dump);
}

// A file whose features list their values in another order than the feature modeler writes them
// (lists interleaved, as another tool may write them) opens as the same model.
TEST_F(RoundTripTest, ValuesInAnyOrderReadBackIdentically) {
  _doc = NewCatalogDocument();
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Bolts", "QAXCatalogModel.feat");
  QAXISpecObject_var dv = Make("QAXCatalogDescription", "Bolts", "QAXCatalogModel.feat");
  QAXISpecObject_var keyword = Make("Literal", "Grade", "Literals.feat");
  QAXISpecAttrAccess_var ca(chapter);
  ca->SetString(Key(chapter, "Name"), QAXUnicodeString("Bolts"));
  ca->SetSpecObject(Key(chapter, "DefaultValues"), dv);
  ca->SetSpecObject(Key(chapter, "Keywords"), keyword);
  // Three descriptions against one keyword: a list needs at least two elements for another list's
  // value to fall between them.
  for (int i = 0; i < 3; ++i) {
    QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
    ca->SetSpecObject(Key(chapter, "Descriptions"), d);
    QAXISpecAttrAccess_var(d)->SetString(Key(d, "Name"),
                                         QAXUnicodeString(("B" + std::to_string(i)).c_str()));
  }
  const std::string before = feature_dump::Dump(_doc);
  const std::string path = File("bolts.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(path.c_str())), S_OK);

  QAXSpecDocImage image;
  ASSERT_TRUE(QAXSpecStore::Load(path, image).IsOk());
  bool interleaved = false;
  for (QAXSpecDocImage::Feature& f : image.features) {
    // Sorting by position before attribute puts element 1 of each list ahead of element 2 of any,
    // giving an order such as Descriptions 1, Keywords 1, Descriptions 2.
    std::stable_sort(f.values.begin(), f.values.end(), [](const auto& a, const auto& b) {
      return a.pos != b.pos ? a.pos < b.pos : a.attr < b.attr;
    });
    // Looks for three neighbours of the pattern X, Y, X. Starting at 2 keeps i - 2 in range and
    // skips features with fewer than three values.
    for (size_t i = 2; i < f.values.size(); ++i)
      interleaved |=
          f.values[i].attr == f.values[i - 2].attr && f.values[i].attr != f.values[i - 1].attr;
  }
  // Without this check the test could pass on a file whose lists still came one after another.
  ASSERT_TRUE(interleaved) << "the chapter's lists come interleaved";
  // Written over the same path, because Reopen takes the path from the document and must read the
  // rearranged file.
  ASSERT_TRUE(QAXSpecStore::Save(path, image).IsOk());

  _container = NULL_var;
  chapter = dv = keyword = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);
}

// Features written one after another share the save's room for values: a long list followed by
// features with few values, none, or only an empty list, then a long list again.
TEST_F(RoundTripTest, FeaturesAfterALongListKeepTheirOwnValues) {
  // The order of the rows matters: each short or empty feature follows a longer one, so values
  // left over from the one before would show up in it.
  const struct {
    const char* name;
    int numbers; // list elements; -1 an empty local list
    const char* label;
  } rows[] = {
      {"Long", 5000, "long"},     {"Two", 1, "two"},        {"None", 0, nullptr},
      {"EmptyList", -1, nullptr}, {"Again", 1500, nullptr}, {"Last", 0, "last"},
  };
  for (const auto& row : rows) {
    QAXISpecObject_var f = Make("Part", row.name);
    ASSERT_NE(f, NULL_var);
    QAXISpecAttrAccess_var a(f);
    QAXISpecAttrKey_var numbers = Key(f, "Numbers");
    // Gives -3, 4, 11 and so on up to 34990 for the 5000th element. Rows with 0 or -1 skip the
    // loop.
    for (int i = 0; i < row.numbers; ++i)
      a->SetInteger(numbers, i * 7 - 3, 0);
    // Leaves a list that is local but empty, unlike the row with 0, whose list is not touched.
    if (row.numbers < 0) {
      a->SetInteger(numbers, 1, 0);
      a->RemovePosition(numbers, 1);
    }
    if (row.label)
      a->SetString(Key(f, "Label"), QAXUnicodeString(row.label));
  }
  const std::string before = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("lists.catalog").c_str())),
            S_OK);
  _container = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QAXISpecObject_var f = Member(doc, "catalogContainer", row.name);
    ASSERT_NE(f, NULL_var);
    QAXISpecAttrAccess_var a(f);
    QAXISpecAttrKey_var numbers = Key(f, "Numbers");
    // The row marked -1 has a list of size 0, hence the max.
    EXPECT_EQ(a->GetListSize(numbers), std::max(row.numbers, 0));
    // A list that was never set answers S_FALSE, while the emptied one is still the feature's own
    // and answers S_OK.
    EXPECT_EQ(QAXSpecIsLocalValue(a, numbers), row.numbers != 0 ? S_OK : S_FALSE);
    EXPECT_EQ(QAXSpecIsLocalValue(a, Key(f, "Label")), row.label ? S_OK : S_FALSE);
  }
}

// A feature's name is saved as the UTF-8 of its units, up to its first NUL: narrow and wide
// names alike, a unit that is half a surrogate pair as the replacement character.
TEST_F(RoundTripTest, NamesOfAnyUnitsAreSavedAsTheirText) {
  // Names with a NUL inside are built with an explicit length, as a plain literal would end there:
  // five units ab, NUL, cd are saved as "ab". The lone 0xD800 becomes the bytes EF BF BD. The
  // first accented name is split into two literals because the c after \x89 would be read as
  // another hex digit.
  const struct {
    std::u16string name;
    const char* saved;
  } rows[] = {
      {u"Plain.12", "Plain.12"},
      {u"\u00C9clat \u00FF", "\xC3\x89"
                             "clat \xC3\xBF"},
      {std::u16string(u"ab\0cd", 5), "ab"},
      {std::u16string(u"\u00E9\0\u00E9", 3), "\xC3\xA9"},
      {u"\u87BA\u4E1D", "\xE8\x9E\xBA\xE4\xB8\x9D"},
      {u"\U0001F529 \u00E9", "\xF0\x9F\x94\xA9 \xC3\xA9"},
      {std::u16string(u"x") + char16_t(0xD800) + u"y", "x\xEF\xBF\xBDy"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    QAXISpecObject_var f = Make("Part", ("f" + std::to_string(i)).c_str());
    ASSERT_NE(f, NULL_var);
    // The feature is made under a plain name first and renamed, so the unusual units reach it
    // through SetName.
    ASSERT_EQ(f->SetName(QAXUnicodeString(rows[i].name)), S_OK) << i;
  }
  const std::string path = File("names.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(path.c_str())), S_OK);
  QAXSpecDocImage image;
  // The stored image is read instead of reopening the document, since the test is about the text
  // in the file.
  ASSERT_TRUE(QAXSpecStore::Load(path, image).IsOk());
  std::vector<std::string> names;
  // Keeps the features made above and leaves out others that the image may hold.
  for (const QAXSpecDocImage::Feature& f : image.features)
    if (f.startUp == "Part")
      names.push_back(f.name);
  // The sizes must agree before names and rows are compared index by index; this relies on the
  // features being stored in the order they were made.
  ASSERT_EQ(names.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(names[i], rows[i].saved) << i;
}

// A loaded name is read a word at a time: every length around the words' sizes and the record's
// room (4, 8, 15) reads back, plain or with a unit beyond ASCII at either end.
TEST_F(RoundTripTest, NamesOfEveryLengthReadBackIdentically) {
  std::vector<std::u16string> names;
  // Three names for each n, 60 in all. The two with an accented letter have n + 1 units, so the
  // lengths run from 1 to 21 and cross each of the limits.
  for (size_t n = 1; n <= 20; ++n) {
    std::u16string plain;
    // Successive letters, "abc" for n = 3, so that a swapped or repeated word inside a name is
    // noticed.
    for (size_t i = 0; i < n; ++i)
      plain += char16_t(u'a' + i);
    names.push_back(plain);
    // The accented letter takes two bytes in UTF-8 and shifts what follows: for n = 7 the name has
    // 8 units but 9 bytes.
    names.push_back(u"\u00E9" + plain);
    names.push_back(plain + u"\u00FF");
  }
  for (size_t i = 0; i < names.size(); ++i) {
    QAXISpecObject_var f = Make("Part", ("f" + std::to_string(i)).c_str());
    ASSERT_NE(f, NULL_var);
    ASSERT_EQ(f->SetName(QAXUnicodeString(names[i])), S_OK) << i;
  }
  const std::string before = feature_dump::Dump(_doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(File("lengths.catalog").c_str())),
            S_OK);
  _container = NULL_var;
  QAXDocument* doc = Reopen(_doc);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(feature_dump::Dump(doc), before);
  for (const std::u16string& name : names) {
    const QAXUnicodeString wanted(name);
    // The lookup by name already needs the name to be right; the comparison below then checks the
    // string itself.
    QAXISpecObject_var f = Member(doc, "catalogContainer", wanted.ToUTF8().c_str());
    ASSERT_NE(f, NULL_var) << wanted.ToUTF8();
    EXPECT_TRUE(f->GetName() == wanted) << wanted.ToUTF8();
  }
}

// After a load, the features pointing at one feature are listed in the order of the containers,
// then of their members, whatever order the values were set in, however the file lists the
// features, and when some wait for a reference listed after them.
TEST_F(RoundTripTest, PointingFeaturesComeBackInContainerAndMemberOrder) {
  QAXISpecObject_var target = Make("Part", "T");
  QAXISpecObject_var p1 = Make("Part", "P1");
  QAXISpecObject_var p2 = Make("Part", "P2");
  // An instance of P1, so its entry in the file depends on P1's and can be listed before it in one
  // of the cases.
  QAXISpecObject_var p1i = Adopt(p1->Instanciate(QAXUnicodeString("P1i")));
  ASSERT_NE(p1i, NULL_var);
  QAXIContainer* compound = _doc->GetCompoundContainer();
  QAXIFactoryOfContainers_var factory(compound);
  compound->Release();
  QAXBaseUnknown* other = factory->CreateContainer("Cache", "QAXIContainer", "QAXFeatCont");
  ASSERT_NE(other, nullptr);
  // The fixture makes features in _container, so it is switched to the new container for Q1 and
  // put back afterwards.
  QAXBaseUnknown_var main = _container;
  _container = other;
  other->Release();
  QAXISpecObject_var q1 = Make("Part", "Q1");
  _container = main;
  // Set out of member order: the load does not keep it.
  for (QAXISpecObject* p : {q1.operator->(), p2.operator->(), p1i.operator->(), p1.operator->()})
    ASSERT_EQ(QAXISpecAttrAccess_var(p)->SetSpecObject(Key(p, "Pointer"), target), S_OK);
  const std::string path = File("pointing.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(path.c_str())), S_OK);
  QAXSpecDocImage saved;
  ASSERT_TRUE(QAXSpecStore::Load(path, saved).IsOk());
  // The original is closed, and each arrangement below is opened from a file of its own.
  EXPECT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _doc = nullptr;
  _container = main = NULL_var;
  target = p1 = p2 = p1i = q1 = NULL_var;

  using Features = std::vector<QAXSpecDocImage::Feature>;
  auto named = [](Features& ioAll, const char* iName) {
    return std::find_if(ioAll.begin(), ioAll.end(), [&](const auto& f) { return f.name == iName; });
  };
  // Each case reorders the features of the image and leaves the containers alone. Swapping P1 and
  // P1i makes the instance come before its reference; the rotation brings Q1 to the front and
  // keeps the order of the rest.
  const struct {
    const char* what;
    std::function<void(Features&)> arrange;
  } cases[] = {
      {"as saved", [](Features&) {}},
      {"reversed", [](Features& f) { std::reverse(f.begin(), f.end()); }},
      {"an instance before its reference",
       [&](Features& f) { std::iter_swap(named(f, "P1"), named(f, "P1i")); }},
      {"the other container's feature first",
       [&](Features& f) { std::rotate(f.begin(), named(f, "Q1"), named(f, "Q1") + 1); }},
  };
  for (const auto& c : cases) {
    QAXSpecDocImage image = saved;
    c.arrange(image.features);
    // The expected order is worked out from the rearranged image: containers in turn, and within
    // each its features as listed. Reversed, the main container gives P1i, P2, P1, while Q1 keeps
    // the place its container has.
    std::vector<std::string> expected;
    for (const QAXSpecDocImage::Container& container : image.containers)
      for (const QAXSpecDocImage::Feature& f : image.features)
        if (f.containerId == container.id && f.startUp == "Part" && f.name != "T")
          expected.push_back(f.name);
    // P1, P2, P1i and Q1; T is left out because it is the feature pointed at.
    ASSERT_EQ(expected.size(), 4u) << c.what;
    const std::string file =
        File(std::string("pointing-") + std::to_string(&c - cases) + ".catalog");
    ASSERT_TRUE(QAXSpecStore::Save(file, image).IsOk()) << c.what;
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(file.c_str()), doc), S_OK) << c.what;
    QAXISpecObject_var t = Member(doc, "catalogContainer", "T");
    ASSERT_NE(t, NULL_var) << c.what;
    std::unique_ptr<QAXListValQAXBaseUnknown_var> pointing(
        QAXISpecAttrAccess_var(t)->ListPointingObjects(IID_QAXISpecObject, "Pointer"));
    std::vector<std::string> names;
    // Positions in this list start at 1.
    for (int i = 1; i <= pointing->Size(); ++i)
      names.push_back(feature_dump::Name((*pointing)[i]));
    EXPECT_EQ(names, expected) << c.what;
    // The list and the handle refer to features of this document, so both are let go before it is
    // removed and the next case begins.
    pointing.reset();
    t = NULL_var;
    EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
  }
}

} // namespace
