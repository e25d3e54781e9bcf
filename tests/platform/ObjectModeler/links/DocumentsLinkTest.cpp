// Links between documents: binding opens the target on demand, a deleted target reads as
// unresolved, a moved pair of documents still binds, a damaged target raises LinkBindFailed.
#include <filesystem>

#include "../DocumentsTestFixture.h"
#include "QAXBindInterface.h"
#include "QAXDocumentLinkableName.h"
#include "QAXError.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXLinkNameServices.h"

namespace {

namespace fs = std::filesystem;

// MakePair writes both files and empties the session, so the documents met later come from disk.
// OpenPointing then loads one of them, and whether the other gets loaded is what the tests
// observe.
class LinkTest : public DocumentsTest {
protected:
  // "pointing.catalog" holds a chapter whose "LinkSupportDocument" links to the chapter
  // "QAXSU_Target" of "target.catalog"; both saved in iDir and removed from the session.
  void MakePair(const fs::path& iDir) {
    QAXBaseUnknown_var tc;
    QAXDocument* target = NewCatalogWithContainer(tc);
    QAXISpecObject_var chapter = NewChapter(tc, "QAXSU_Target");
    // The target is saved before the link to it is made, so that it already has a file identifier;
    // that of a never saved document is empty.
    ASSERT_EQ(QAXDocumentServices::SaveAs(target, QAXUnicodeString((iDir / "target").c_str())),
              S_OK);
    QAXBaseUnknown_var pc;
    QAXDocument* pointing = NewCatalogWithContainer(pc);
    QAXISpecObject_var from = NewChapter(pc, "QAXSU_From");
    ASSERT_EQ(QAXISpecAttrAccess_var(from)->SetExternalObject(KeyOf(from, "LinkSupportDocument"),
                                                              chapter),
              S_OK);
    ASSERT_EQ(QAXDocumentServices::SaveAs(pointing, QAXUnicodeString((iDir / "pointing").c_str())),
              S_OK);
    // All handles on features and containers are released before the documents are removed, so
    // none of them outlives its document.
    chapter = from = NULL_var;
    tc = pc = NULL_var;
    QAXDocumentServices::Remove(pointing);
    QAXDocumentServices::Remove(target);
  }
  // Opens the pointing document of iDir and answers its chapter.
  QAXISpecObject_var OpenPointing(const fs::path& iDir) {
    // An EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The null check after it does the early exit instead.
    EXPECT_EQ(
        QAXDocumentServices::Open(QAXUnicodeString((iDir / "pointing.catalog").c_str()), _pointing),
        S_OK);
    if (!_pointing)
      return NULL_var;
    // The chapter is reached in two steps, from the compound container to "catalogContainer" and
    // from there to the chapter. Each step hands out a counted pointer that is released once it
    // has been used.
    QAXIContainer* compound = _pointing->GetCompoundContainer();
    void* c = nullptr;
    compound->FindMember(QAXUnicodeString("catalogContainer"), IID_QAXIContainer, &c);
    compound->Release();
    void* f = nullptr;
    static_cast<QAXIContainer*>(c)->FindMember(QAXUnicodeString("QAXSU_From"), IID_QAXISpecObject,
                                               &f);
    static_cast<QAXIContainer*>(c)->Release();
    // The handle takes its own reference before the raw one is released; in the other order the
    // chapter could lose its last reference.
    QAXISpecObject_var chapter(static_cast<QAXISpecObject*>(f));
    static_cast<QAXISpecObject*>(f)->Release();
    return chapter;
  }
  // Takes over the caller's reference and releases it, so the argument must not be used
  // afterwards. The answer is "null" for a null pointer and also for an object that is not a
  // QAXISpecObject.
  static std::string Bound(QAXBaseUnknown* iObject) {
    QAXISpecObject_var f(iObject);
    std::string name = f ? f->GetName().ToUTF8() : "null";
    if (iObject)
      iObject->Release();
    return name;
  }
  // Set by OpenPointing, and null if the open failed.
  QAXDocument* _pointing = nullptr;
};

TEST_F(LinkTest, BindingOpensTheTargetDocumentUnlessOnlyLoadedOnesAreAsked) {
  MakePair(_dir.Path());
  QAXISpecObject_var from = OpenPointing(_dir.Path());
  QAXISpecAttrAccess_var a(from);
  QAXISpecAttrKey_var link = KeyOf(from, "LinkSupportDocument");
  // Mode 2 looks only among loaded documents, and the target is still just a file, so nothing is
  // bound. Mode 0, used further down, opens it.
  EXPECT_EQ(Bound(a->GetExternalObject(link, 2)), "null");
  QAXBaseUnknown* object = reinterpret_cast<QAXBaseUnknown*>(1);
  // Finding nothing in mode 2 counts as success with a null object. The marker 1 in the variable
  // shows that the null was written by the call.
  EXPECT_EQ(a->BindExternal(link, 2, object), S_OK);
  EXPECT_EQ(object, nullptr);
  _SEQUENCE_octet name;
  ASSERT_EQ(a->GetLinkName(link, name), S_OK);
  int status = 9;
  QAXDocument* target = nullptr;
  EXPECT_EQ(QAXGetInfoOnLink(name, _pointing, status, target), S_OK);
  // The status tells the cases apart: 0 while the target file exists but is not loaded, 1 once it
  // is loaded, and -1 in the tests where the file is missing.
  EXPECT_EQ(status, 0);

  EXPECT_EQ(Bound(a->GetExternalObject(link, 0)), "QAXSU_Target");
  EXPECT_EQ(QAXGetInfoOnLink(name, _pointing, status, target), S_OK);
  EXPECT_EQ(status, 1);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->StorageName().ToUTF8(), File("target.catalog"));
  // The same mode 2 request that found nothing before now succeeds, because the mode 0 binding has
  // left the target in the session.
  ASSERT_EQ(a->BindExternal(link, 2, object), S_OK);
  EXPECT_EQ(Bound(object), "QAXSU_Target");

  QAXListPtrQAXDocument pointers;
  EXPECT_EQ(target->IsPointedBy(1, pointers), S_OK);
  ASSERT_EQ(pointers.Size(), 1);
  // The list counts from 1, so this is its only element.
  EXPECT_EQ(pointers[1], _pointing);

  // The environment finds the same object by its link name.
  QAXIDocId* id = nullptr;
  target->GetDocId(id);
  QAXIDocEnvironment* env = id->GetDocEnvironment();
  QAXBaseUnknown* found = nullptr;
  EXPECT_EQ(env->FindObject(id, name, found), S_OK);
  EXPECT_EQ(Bound(found), "QAXSU_Target");
  env->Release();
  id->Release();
}

TEST_F(LinkTest, ALinkToADeletedDocumentReadsUnresolved) {
  MakePair(_dir.Path());
  // The target is no longer in the session either, so after this the link has nothing left to
  // resolve to.
  fs::remove(File("target.catalog"));
  QAXISpecObject_var from = OpenPointing(_dir.Path());
  ASSERT_NE(from, NULL_var) << "the pointing document opens all the same";
  QAXISpecAttrAccess_var a(from);
  QAXISpecAttrKey_var link = KeyOf(from, "LinkSupportDocument");
  EXPECT_EQ(Bound(a->GetExternalObject(link, 0)), "null");
  QAXBaseUnknown* object = nullptr;
  // With mode 0 an unresolved link is a failure for BindExternal, unlike the mode 2 request above,
  // which succeeds with a null object. GetExternalObject answers null in both cases.
  EXPECT_EQ(a->BindExternal(link, 0, object), E_FAIL);
  _SEQUENCE_octet name;
  EXPECT_EQ(a->GetLinkName(link, name), S_OK) << "the link name is kept";
  int status = 0;
  QAXDocument* target = nullptr;
  QAXGetInfoOnLink(name, _pointing, status, target);
  EXPECT_EQ(status, -1);
}

TEST_F(LinkTest, AMovedPairStillBindsBesideThePointingDocument) {
  const fs::path before = _dir.Path() / "before";
  const fs::path after = _dir.Path() / "after";
  fs::create_directories(before);
  MakePair(before);
  // Both files move together, so the stored link still names "before/target.catalog", which no
  // longer exists. Binding has to find a file of that name beside the pointing document instead.
  fs::rename(before, after);
  QAXISpecObject_var from = OpenPointing(after);
  QAXISpecAttrAccess_var a(from);
  QAXISpecAttrKey_var link = KeyOf(from, "LinkSupportDocument");
  EXPECT_EQ(Bound(a->GetExternalObject(link, 0)), "QAXSU_Target");
  QAXListPtrQAXDocument docs;
  QAXDocumentServices::ListDocuments(docs);
  ASSERT_EQ(docs.Size(), 2);
  // The list counts from 1 in the order of opening: the pointing document is first and the target,
  // opened by the binding, second.
  EXPECT_EQ(docs[2]->StorageName().ToUTF8(), (after / "target.catalog").string());

  _SEQUENCE_octet old;
  a->GetLinkName(link, old);
  // Binding found the moved file without rewriting the link, since the name read just before
  // differs from the one read after. Only this update stores the new path.
  EXPECT_EQ(QAXDocumentServices::UpdateDocumentLinks(_pointing), S_OK);
  _SEQUENCE_octet now;
  a->GetLinkName(link, now);
  EXPECT_NE(now, old);
  qax::links::ParsedName p;
  ASSERT_TRUE(qax::links::Parse(now, p));
  EXPECT_EQ(p.identifier, (after / "target.catalog").string());
}

TEST_F(LinkTest, ADamagedTargetRaisesLinkBindFailed) {
  MakePair(_dir.Path());
  // The file exists but cannot be read as a document. That is an error to report, not an
  // unresolved link like that of a deleted file.
  kelvory::test::WriteFile(File("target.catalog"), "damaged");
  QAXISpecObject_var from = OpenPointing(_dir.Path());
  QAXISpecAttrAccess_var a(from);
  QAXISpecAttrKey_var link = KeyOf(from, "LinkSupportDocument");
  // Preset so that the comparison after the try block also fails when nothing is thrown.
  std::string key = "no error";
  try {
    Bound(a->GetExternalObject(link, 0));
  } catch (const QAXErrorException& e) {
    key = (const char*)e.GetError()->GetMsgId();
    EXPECT_STREQ(e.GetError()->GetMsgCatalog(), "QAXPlatformMsg");
    EXPECT_EQ(e.GetError()->GetNLSParameter(1).ToUTF8(), File("target.catalog"));
  }
  EXPECT_EQ(key, "LinkBindFailed");
  QAXBaseUnknown* object = nullptr;
  // BindExternal reports the same problem without throwing: it returns E_FAIL and leaves the error
  // as the last error, which is handed out as a counted reference.
  EXPECT_EQ(a->BindExternal(link, 0, object), E_FAIL);
  QAXError* last = QAXError::QAXGetLastError();
  ASSERT_NE(last, nullptr);
  EXPECT_STREQ(last->GetMsgId(), "LinkBindFailed");
  last->Release();
  // Only the pointing document is left, so the failed open has not put a damaged target into the
  // session.
  EXPECT_EQ(QAXSession::GetPtrSession()->Documents().size(), 1u);
}

TEST_F(LinkTest, WholeDocumentLinksBindToTheDocument) {
  MakePair(_dir.Path());
  const _SEQUENCE_octet link = GetDocumentLinkableName(QAXUnicodeString(File("target").c_str()),
                                                       QAXUnicodeString("catalog"));
  QAXBaseUnknown* bound = QAXBindInterface_B(link, "QAXILinkableObject", nullptr);
  ASSERT_NE(bound, nullptr);
  // The cast is valid because the binding was asked for exactly this interface by name.
  auto* linkable = static_cast<QAXILinkableObject*>(bound);
  QAXDocument* doc = linkable->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->StorageName().ToUTF8(), File("target.catalog"));
  _SEQUENCE_octet own;
  ASSERT_EQ(linkable->GetLinkName(own, 3), S_OK);
  EXPECT_EQ(GetFileFromName_B(own).ToUTF8(), File("target.catalog"));
  bound->Release();
  // The link itself resolves, so the null here comes from the unknown interface name alone.
  EXPECT_EQ(QAXBindInterface_B(link, "NoSuchInterface", nullptr), nullptr);
}

// Links of another environment bind through the locator it registered, by type and identifier,
// whatever else their docid carries; an environment without locator binds nothing.
std::string LocatorDirectory;
// Builds a path from type and identifier only: "catalog" and "target" give
// "<directory>/target.catalog". The directory comes from the global, which must be set before a
// link is bound.
std::string LocateInDirectory(const std::string& iType, const std::string& iIdentifier) {
  return LocatorDirectory + "/" + iIdentifier + "." + iType;
}

TEST_F(LinkTest, OtherEnvironmentsBindThroughTheirLocator) {
  MakePair(_dir.Path());
  // The last argument is a database part that the locator never receives, so it cannot affect the
  // binding.
  const _SEQUENCE_octet link =
      qax::links::Make("o", "", "Elsewhere", "catalog", "target", "any database part");
  EXPECT_EQ(QAXBindInterface_B(link, "QAXILinkableObject", nullptr), nullptr) << "no locator";
  LocatorDirectory = _dir.Path().string();
  qax::links::SetEnvironmentLocator("Elsewhere", &LocateInDirectory);
  QAXBaseUnknown* bound = QAXBindInterface_B(link, "QAXILinkableObject", nullptr);
  ASSERT_NE(bound, nullptr);
  QAXDocument* doc = static_cast<QAXILinkableObject*>(bound)->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->StorageName().ToUTF8(), File("target.catalog"));
  // The lookup among loaded documents goes through the same locator and has to find the very
  // document that the binding opened.
  EXPECT_EQ(qax::links::FindLoadedTarget(link, nullptr), doc);
  bound->Release();
  // Here the locator does answer a path, but no "nothing.catalog" exists there, so the link stays
  // unbound.
  const _SEQUENCE_octet missing = qax::links::Make("o", "", "Elsewhere", "catalog", "nothing");
  EXPECT_EQ(QAXBindInterface_B(missing, "QAXILinkableObject", nullptr), nullptr);
  // A null locator undoes the registration, so the link that bound a moment ago no longer does and
  // later tests do not inherit the locator.
  qax::links::SetEnvironmentLocator("Elsewhere", nullptr);
  EXPECT_EQ(QAXBindInterface_B(link, "QAXILinkableObject", nullptr), nullptr);
}

} // namespace
