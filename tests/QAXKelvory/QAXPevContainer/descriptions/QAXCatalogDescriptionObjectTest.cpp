// The object a description points to, its kind and its document; old descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "DescriptionsFixture.h"
#include "QAXDocumentLinkableName.h"
#include "QAXIAlias.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXLinkNameServices.h"
#include "QAXMsgCatalog.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::desc {
namespace {

using kelvory::test::AccessOf;
using kelvory::test::HasAttribute;
using kelvory::test::KeyOf;

// The helpers look behind the description interface at the stored attributes, and make
// descriptions that belong to no chapter.
class QAXCatalogDescriptionObjectTest : public DescriptionsTest {
protected:
  // The output starts at -1 to tell a call that leaves it alone from one that sets a kind; the
  // failing link names further down expect -1 back.
  static COMPONENT_KINDOF Kind(QAXICatalogDescription& iDescription, HRESULT iExpected = S_OK) {
    COMPONENT_KINDOF kind = static_cast<COMPONENT_KINDOF>(-1);
    EXPECT_EQ(iDescription.KindOf(kind), iExpected);
    return kind;
  }
  // False both when the attribute is missing and when it has no value. The key is tested first
  // because the second question needs one.
  static bool HasLink(QAXBaseUnknown* iFeature) {
    Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
    Ref<QAXISpecAttrKey> key = KeyOf(*access, "ExternalObject");
    return key && access->IsValuated(key.get());
  }
  // The feature is made without a chapter and lacks, for instance, ComponentKind and ObjectFilter
  // until something adds them. Tests add single attributes to it to get a description that is only
  // partly equipped.
  Ref<QAXISpecObject> FreeDescription(const char* iName) {
    return Ref<QAXISpecObject>(
        QAXSpecObjServices::CreateFreeFeature(_container.get(), "QAXCatalogDescription", U(iName)));
  }
  // Callers pass the pointer of the returned Ref straight on; the temporary lives until the end of
  // that statement, and so through the call.
  static Ref<QAXILinkableObject> Linkable(QAXBaseUnknown* iObject) {
    return Ask<QAXILinkableObject>(iObject, IID_QAXILinkableObject);
  }
};

TEST_F(QAXCatalogDescriptionObjectTest, TheKindFollowsTheNameOfThePointedDocument) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Library");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "L1");
  const std::string dir = _dir.Path().string();
  const struct {
    const char* file;
    COMPONENT_KINDOF kind;
  } cases[] = {{"Screws.library", COMPONENT_MODEL_OR_LIBRARY},
               {"Screws.LIBRARY", COMPONENT_DOCUMENT},
               {"Gears.model", COMPONENT_MODEL_OR_LIBRARY},
               {"Shaft.QAXPart", COMPONENT_DOCUMENT}};
  // One description is pointed at each file in turn, so the kind has to follow every change. The
  // suffix is compared with its case: "Screws.library" gives COMPONENT_MODEL_OR_LIBRARY, but
  // "Screws.LIBRARY" only COMPONENT_DOCUMENT.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir + "/" + c.file;
    EXPECT_EQ(description->SetDocumentName(U(path)), S_OK);
    EXPECT_EQ(Kind(*description), c.kind);
    // The type is coarser than the kind: both kinds in the table come out as TypeDocument.
    QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeUnset;
    EXPECT_EQ(description->GetDescriptionType(type), S_OK);
    EXPECT_EQ(type, QAXICatalogDescription::TypeDocument);
    QAXUnicodeString name;
    EXPECT_EQ(description->GetObjectName(name), S_OK);
    EXPECT_EQ(Text(name), path);
    EXPECT_EQ(description->IsObjectASubchapter(), 0);
  }
  // The second argument sets the sub-chapter flag, which stayed 0 for the names given through
  // SetDocumentName above.
  EXPECT_EQ(description->SetObjectName(U(dir + "/Sub.catalog"), 1), S_OK);
  EXPECT_EQ(description->IsObjectASubchapter(), 1);
  // S_FALSE counts as a success code, so SUCCEEDED would not tell an unloaded document from an
  // available one; callers have to compare the value.
  EXPECT_EQ(description->IsPointedDocumentAvailable(), S_FALSE) << "not loaded";
  QAXUnicodeString shown;
  EXPECT_EQ(description->GetObjectDisplayName(shown), S_OK);
  EXPECT_NE(Text(shown).find("Sub.catalog"), std::string::npos) << Text(shown);
}

// Rows of a build point at the same file one after the other: each description still gets the
// link of its own path, and a relative path is taken from the working directory of the moment.
TEST_F(QAXCatalogDescriptionObjectTest, EachPathGivesItsOwnLinkWhateverCameBefore) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Parts");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "P1");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "P2");
  const std::filesystem::path dir = _dir.Path();
  // The directory must exist before the loop, since changing into a missing one throws.
  std::filesystem::create_directories(dir / "a");
  const std::string shaft = (dir / "Shaft.QAXPart").string();
  const std::string gear = (dir / "Gear.QAXPart").string();
  // An empty expectation: the given path in the working directory of the moment.
  const struct {
    QAXICatalogDescription* description;
    std::string given, expected;
    bool inSubDirectory;
  } cases[] = {{first.get(), shaft, shaft, false},
               {second.get(), shaft, shaft, false},
               {first.get(), gear, gear, false},
               {second.get(), shaft, shaft, false},
               {first.get(), "Shaft.QAXPart", "", false},
               {second.get(), "Shaft.QAXPart", "", true},
               {first.get(), "Shaft.QAXPart", "", true},
               {first.get(), "Shaft.QAXPart", "", false},
               {first.get(), "a/../Gear.QAXPart", "", true}};
  // The working directory belongs to the whole process, so it is remembered here and put back
  // after the loop. The loop uses EXPECT and not ASSERT, so a failing row cannot skip that step.
  const std::filesystem::path before = std::filesystem::current_path();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    std::filesystem::current_path(cases[i].inSubDirectory ? dir / "a" : dir);
    // The expected path is worked out after the change of directory and without looking at the
    // disk. In the last row, "a/../Gear.QAXPart" taken from a gives a/a/../Gear.QAXPart, which
    // becomes a/Gear.QAXPart although there is no a/a.
    const std::string expected =
        !cases[i].expected.empty()
            ? cases[i].expected
            : (std::filesystem::current_path() / cases[i].given).lexically_normal().string();
    EXPECT_EQ(cases[i].description->SetDocumentName(U(cases[i].given)), S_OK);
    QAXUnicodeString name;
    EXPECT_EQ(cases[i].description->GetObjectName(name), S_OK);
    EXPECT_EQ(Text(name), expected);
  }
  std::filesystem::current_path(before);
  QAXUnicodeString name;
  // Row 5, counted from 0, was the last to set second, from inside a; rows 6 to 8 set only first,
  // from both directories.
  EXPECT_EQ(second->GetObjectName(name), S_OK);
  // The path is made canonical because the working directory may be reported with symbolic links
  // resolved, unlike the path the fixture gives.
  EXPECT_EQ(Text(name), (std::filesystem::canonical(dir / "a") / "Shaft.QAXPart").string())
      << "a later path changes no other description";
}

TEST_F(QAXCatalogDescriptionObjectTest, ObjectsOfTheModelGiveTheirKinds) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Links");
  Ref<QAXICatalogChapter> sub = MakeChapter("Sub");
  Ref<QAXICatalogDescription> target = AddDescription(*chapter, "Target");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "Pointing");
  ASSERT_TRUE(sub && target && description);
  // Links into a document find it by its file.
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("links.catalog"))), S_OK);

  EXPECT_EQ(description->SetObject(Linkable(target.get()).get()), S_OK);
  EXPECT_EQ(Kind(*description), COMPONENT_DESCRIPTION);
  QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeUnset;
  EXPECT_EQ(description->GetDescriptionType(type), S_OK);
  EXPECT_EQ(type, QAXICatalogDescription::TypeDescription);
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(description->GetObject(pointed), S_OK);
  Ref<QAXBaseUnknown> held(pointed);
  // The pointer comes back as a plain QAXBaseUnknown, so only the implementation behind it can be
  // compared with the target.
  EXPECT_TRUE(held && held->GetImpl() == target->GetImpl());
  EXPECT_EQ(description->IsObjectASubchapter(), 0);

  Ref<QAXIAlias> subAlias = Ask<QAXIAlias>(sub.get(), IID_QAXIAlias);
  ASSERT_TRUE(subAlias);
  // An alias unlike the feature name "Sub" is set first, so that the check after linking would
  // notice if the chapter had been renamed.
  subAlias->SetAlias(U("Sub chapters"));
  // Linking to a chapter sets the sub-chapter flag without being told, whereas SetObjectName takes
  // it as an argument.
  EXPECT_EQ(description->SetObject(Linkable(sub.get()).get()), S_OK);
  EXPECT_EQ(Kind(*description), COMPONENT_FEATURE);
  EXPECT_EQ(description->IsObjectASubchapter(), 1);
  QAXICatalogChapter* found = nullptr;
  EXPECT_EQ(description->GetSubChapter(found), S_OK);
  Ref<QAXICatalogChapter> subChapter(found);
  EXPECT_TRUE(subChapter && subChapter->GetImpl() == sub->GetImpl());
  EXPECT_EQ(Text(subAlias->GetAlias()), "Sub chapters") << "the chapter keeps its name";

  // Unlinking keeps the sub-chapter flag.
  EXPECT_EQ(description->SetObject(nullptr), S_OK);
  EXPECT_EQ(Kind(*description), COMPONENT_UNSET);
  EXPECT_FALSE(HasLink(description.get()));
  EXPECT_EQ(description->IsObjectASubchapter(), 1);
  // The flag alone does not prove that there is a sub-chapter: it still reads 1 here, yet
  // GetSubChapter fails. It also clears found, which held the earlier chapter until now.
  EXPECT_EQ(description->GetSubChapter(found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(description->GetObject(pointed), E_FAIL);
}

TEST_F(QAXCatalogDescriptionObjectTest, DocumentsGiveTheKindOfTheirType) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Docs");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "D1");
  const struct {
    const char* type;
    COMPONENT_KINDOF kind;
  } cases[] = {{"model", COMPONENT_MODEL_OR_LIBRARY}, {"QAXPart", COMPONENT_DOCUMENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    QAXDocument* document = nullptr;
    // The documents are new and not saved by this test, so the rows differ only in the type asked
    // for: "model" gives COMPONENT_MODEL_OR_LIBRARY and "QAXPart" gives COMPONENT_DOCUMENT.
    ASSERT_EQ(QAXDocumentServices::New(c.type, document), S_OK);
    EXPECT_EQ(description->SetObject(Linkable(document).get()), S_OK);
    EXPECT_EQ(Kind(*description), c.kind);
  }
}

TEST_F(QAXCatalogDescriptionObjectTest, AKindWithoutValueIsUnsetAndAFailure) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Kinds");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "K1");
  // The attribute has to be present for this case. A description that lacks it altogether gets a
  // derived kind instead, as the next test shows.
  ASSERT_TRUE(HasAttribute(description.get(), "ComponentKind"));
  // Starts at another type, so that the reset to TypeUnset by the failing call can be seen.
  QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeDocument;
  EXPECT_EQ(description->GetDescriptionType(type), E_FAIL);
  EXPECT_EQ(type, QAXICatalogDescription::TypeUnset);
}

TEST_F(QAXCatalogDescriptionObjectTest, AnOldDescriptionDerivesItsKindAndGetsItsAttributes) {
  Ref<QAXISpecObject> bare = FreeDescription("Bare");
  Ref<QAXICatalogDescription> old = Describe(bare.get());
  ASSERT_TRUE(old);
  EXPECT_EQ(Kind(*old), COMPONENT_UNSET);
  EXPECT_EQ(old->IsPointedDocumentAvailable(), S_OK) << "nothing pointed";
  // S_OK does not promise an identifier: with nothing pointed to, the call succeeds and writes
  // null, so callers must test the pointer as well.
  QAXIDocId* docId = reinterpret_cast<QAXIDocId*>(1);
  EXPECT_EQ(old->GetObjectDocId(docId), S_OK);
  EXPECT_EQ(docId, nullptr);
  QAXUnicodeString shown("x");
  // With no document to name, the display text is a message. The expected text is built from the
  // same message catalog, so the check does not depend on its wording.
  EXPECT_EQ(old->GetObjectDisplayName(shown), S_OK);
  EXPECT_EQ(Text(shown),
            Text(QAXMsgCatalog::BuildMessage("CatalogErrors", "DocumentNotFound", nullptr, 0, "")));

  // Only a link: the kind comes from its name.
  Ref<QAXISpecObject> linked = FreeDescription("Linked");
  Ref<QAXISpecAttrKey> link(linked->AddAttribute("ExternalObject", 24));
  ASSERT_TRUE(link);
  Ref<QAXISpecAttrAccess> access = AccessOf(linked.get());
  const struct {
    // A document name gives the kind of its type, and F12 inside a part gives COMPONENT_FEATURE.
    // The name x inside the same part fails, as does text that is no link name, and both leave the
    // kind at -1.
    _SEQUENCE_octet name;
    HRESULT result;
    COMPONENT_KINDOF kind;
  } cases[] = {
      {GetDocumentLinkableName(U("Gears"), U("model")), S_OK, COMPONENT_MODEL_OR_LIBRARY},
      {GetDocumentLinkableName(U("Gears"), U("QAXPart")), S_OK, COMPONENT_DOCUMENT},
      {qax::links::Make("F12", "", "File", "QAXPart", "/a/Gears.QAXPart"), S_OK, COMPONENT_FEATURE},
      {qax::links::Make("x", "", "File", "QAXPart", "/a/Gears.QAXPart"), E_FAIL,
       static_cast<COMPONENT_KINDOF>(-1)},
      {qax::links::Octets("not a link name"), E_FAIL, static_cast<COMPONENT_KINDOF>(-1)}};
  Ref<QAXICatalogDescription> withLink = Describe(linked.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(qax::links::Text(c.name));
    // The link is written through the attribute access and not by a setter of the description,
    // because a setter would add ComponentKind and the derived case would be lost.
    ASSERT_EQ(access->SetLinkName(link.get(), c.name), S_OK);
    EXPECT_EQ(Kind(*withLink, c.result), c.kind);
  }
  EXPECT_FALSE(HasAttribute(linked.get(), "ComponentKind")) << "a derived kind is not stored";

  // A setter gives it what descriptions of old catalogs lack.
  EXPECT_EQ(old->SetObjectFilter(U("x.\"Size\" > 10")), S_OK);
  for (const char* name : {"ObjectFilter", "Preview", "ImgData", "ItIsAChapter", "ComponentKind",
                           "ExternalObject", "Name", "Version"})
    EXPECT_TRUE(HasAttribute(bare.get(), name)) << name;
  EXPECT_EQ(Text(old->GetObjectFilter()), "x.\"Size\" > 10");
  Ref<QAXISpecAttrAccess> bareAccess = AccessOf(bare.get());
  // The added Version matters for later calls: the next test shows that a feature which has this
  // attribute is not filled up again.
  Ref<QAXISpecAttrKey> version = KeyOf(*bareAccess, "Version");
  EXPECT_EQ(bareAccess->GetInteger(version.get()), 5);
}

TEST_F(QAXCatalogDescriptionObjectTest, ADescriptionOfACatalogGetsNoAttributesAdded) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Current");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "C1");
  EXPECT_EQ(description->SetObjectFilter(U("")), S_OK);
  Ref<QAXISpecObject> withVersion = FreeDescription("WithVersion");
  // The mere presence of Version, with no value set here, keeps the setters from adding the rest.
  // The same SetObjectFilter call that completed the bare feature above leaves this one without
  // ObjectFilter.
  Ref<QAXISpecAttrKey> version(withVersion->AddAttribute("Version", 28));
  ASSERT_TRUE(version);
  Ref<QAXICatalogDescription> old = Describe(withVersion.get());
  EXPECT_EQ(old->SetObjectFilter(U("x")), S_OK) << "no filter to write: still S_OK";
  EXPECT_FALSE(HasAttribute(withVersion.get(), "ObjectFilter"));
  EXPECT_EQ(Text(old->GetObjectFilter()), "");
  // A missing filter attribute is passed over with S_OK, but a missing link attribute is an error,
  // even when the link is only to be cleared.
  EXPECT_EQ(old->SetObject(nullptr), E_FAIL) << "no link attribute";
}

// Sound behaviour: an identifier that leads to no document is reported and links nothing.
TEST_F(QAXCatalogDescriptionObjectTest, ADocumentIdentifierThatFindsNothingIsAFailure) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Ids");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "I1");
  const std::string path = _dir.File("Pulley.QAXPart");
  // A working link comes first, so that the failure below can be seen to leave it in place.
  ASSERT_EQ(description->SetDocumentName(U(path)), S_OK);
  QAXIDocId* vault = nullptr;
  // Making the identifier succeeds although no document is behind it; the failure belongs to
  // SetObjectDocId, which has to find one.
  ASSERT_EQ(QAXCreateDocIdFromNameB(qax::links::Make("o", "", "ORVANE5", "QAXPart", "PN-1"), vault),
            S_OK);
  Ref<QAXIDocId> vaultId(vault);
  EXPECT_EQ(description->SetObjectDocId(vault), E_FAIL);
  QAXUnicodeString name;
  EXPECT_EQ(description->GetObjectName(name), S_OK);
  EXPECT_EQ(Text(name), path) << "the link is unchanged";
  // A null identifier is accepted but does not unlink, unlike SetObject with null: the identifier
  // read next still leads to Pulley.QAXPart.
  EXPECT_EQ(description->SetObjectDocId(nullptr), S_OK);

  // A file identifier is linked by its name.
  QAXIDocId* own = nullptr;
  ASSERT_EQ(description->GetObjectDocId(own), S_OK);
  Ref<QAXIDocId> ownId(own);
  ASSERT_TRUE(ownId);
  // The link is moved to another file first; otherwise the final name would be right even if
  // SetObjectDocId did nothing.
  ASSERT_EQ(description->SetDocumentName(U(_dir.File("Other.QAXPart"))), S_OK);
  EXPECT_EQ(description->SetObjectDocId(own), S_OK);
  EXPECT_EQ(description->GetObjectName(name), S_OK);
  EXPECT_EQ(Text(name), path);
}

TEST_F(QAXCatalogDescriptionObjectTest, WorkOfLaterPartsIsNotDoneHere) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Later");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "L1");
  // Starts at -1 to show that the call sets the state to 0 even when it fails.
  int state = -1;
  EXPECT_EQ(description->IsResolvedObjectComputed(state), E_FAIL) << "not a family member";
  EXPECT_EQ(state, 0);
  // Any failure code will do here, while the calls around it must return exactly E_FAIL.
  EXPECT_TRUE(FAILED(description->ResolvedDocumentFromDesignTable()));
  EXPECT_EQ(description->ResetLinkToPointedDocument(), E_FAIL);
}

} // namespace
} // namespace kelvory::test::desc
