// Opening and saving documents: already-loaded documents, extensions, the dirty flag and the
// modification property, Init after a load, files that cannot be read, saves that cannot be made.
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../DocumentsTestFixture.h"
#include "QAXDocumentIntrospectionServices.h"
#include "QAXDocumentLocks.h"
#include "QAXError.h"
#include "QAXIDocId.h"
#include "QAXISaveLoadError.h"
#include "QAXInit.h"
#include "QAXSpecStore.h"
#include "QAXTestComponent.h"

namespace {

namespace fs = std::filesystem;
using kelvory::test::ReadFile;
using kelvory::test::WriteFile;
// Key of the document property that holds the time of the last save that wrote a change.
const char* const kLastSave = "Document.LastSaveTimeDueToAnApplicationModification";

class OpenSaveTest : public DocumentsTest {
protected:
  void TearDown() override {
    // The hook is static, so a test that stops early would otherwise leave its failing hook to the
    // next one.
    QAXSpecStore::SetBeforeRenameHook({});
    // The container is let go before the base fixture takes the documents down.
    _container = NULL_var;
    DocumentsTest::TearDown();
  }
  // A saved catalog with one chapter; answers its path.
  std::string SavedCatalog(const std::string& iName) {
    QAXDocument* doc = NewCatalogWithContainer(_container);
    NewChapter(_container, "QAXSU_A");
    const std::string path = File(iName);
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
    // function returning a string.
    EXPECT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str())), S_OK);
    // The container handle is dropped before its document is removed, as in the tests below.
    _container = NULL_var;
    EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
    return path;
  }
  static std::string LastErrorKey() {
    QAXError* e = QAXError::QAXGetLastError();
    if (!e)
      return "none";
    // The key is copied into a string before the release, since the error owns the text it points
    // to.
    std::string key = (const char*)e->GetMsgId();
    e->Release();
    return key;
  }
  static std::string LastErrorParam() {
    QAXError* e = QAXError::QAXGetLastError();
    if (!e)
      return "none";
    // Message parameters count from 1; the tests expect the file's path in the first.
    std::string p = e->GetNLSParameter(1).ToUTF8();
    e->Release();
    return p;
  }
  // A member and not a local, so that TearDown can let go of it even when an ASSERT leaves the
  // test early.
  QAXBaseUnknown_var _container;
};

TEST_F(OpenSaveTest, OpenAnswersSFalseForADocumentAlreadyLoaded) {
  QAXDocument* doc = NewCatalogWithContainer(_container);
  NewChapter(_container, "QAXSU_A");
  EXPECT_EQ(doc->IsDirty(), 1);
  // The name has no extension, so the document's type is added and the file becomes
  // screws.catalog.
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("screws").c_str())), S_OK);
  EXPECT_EQ(doc->StorageName().ToUTF8(), File("screws.catalog"));
  EXPECT_EQ(doc->displayName().ToUTF8(), "screws.catalog");
  EXPECT_EQ(doc->IsDirty(), 0);
  ASSERT_TRUE(fs::exists(File("screws.catalog")));
  // The same file is then asked for by three paths: its own, one with a "./" step and a symbolic
  // link. All three must lead to the loaded document.
  fs::create_symlink(File("screws.catalog"), File("alias.catalog"));

  for (const std::string& path :
       {File("screws.catalog"), _dir.Path().string() + "/./screws.catalog",
        File("alias.catalog")}) {
    SCOPED_TRACE(path);
    QAXDocument* again = nullptr;
    // S_FALSE is a success code too, so the exact value is compared: it tells "already loaded"
    // from the S_OK of a real load.
    EXPECT_EQ(QAXDocumentServices::Open(QAXUnicodeString(path.c_str()), again), S_FALSE);
    EXPECT_EQ(again, doc);
  }
  _container = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(doc), S_OK);
  QAXDocument* fresh = nullptr;
  // With the document removed from the session, the same path is now a real load and answers S_OK.
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(File("screws.catalog").c_str()), fresh),
            S_OK);
  EXPECT_EQ(fresh->IsDirty(), 0);
  EXPECT_STREQ(fresh->GetType(), "catalog");
  QAXIDocId* id = nullptr;
  fresh->GetDocId(id);
  QAXDocument* found = nullptr;
  EXPECT_EQ(QAXDocumentServices::GetDocumentInSession(id, found), S_OK);
  EXPECT_EQ(found, fresh);
  QAXDocument* byId = nullptr;
  // Opening by identifier follows the same rule as opening by path: a loaded document is given
  // back with S_FALSE.
  EXPECT_EQ(QAXDocumentServices::Open(id, byId), S_FALSE);
  EXPECT_EQ(byId, fresh);
  id->Release();
}

TEST_F(OpenSaveTest, SaveAsAppendsTheExtensionOnceAndRefusesAnotherDocumentsFile) {
  QAXDocument* a = NewCatalogWithContainer(_container);
  ASSERT_EQ(QAXDocumentServices::SaveAs(a, QAXUnicodeString(File("a.catalog").c_str())), S_OK);
  EXPECT_EQ(a->StorageName().ToUTF8(), File("a.catalog"));
  QAXDocument* part = nullptr;
  QAXDocumentServices::New("QAXPart", part);
  ASSERT_EQ(QAXDocumentServices::SaveAs(part, QAXUnicodeString(File("a.catalog").c_str())), S_OK);
  // Only the document's own type counts as its extension. For a part, ".catalog" is just part of
  // the name, so .QAXPart is added after it.
  EXPECT_EQ(part->StorageName().ToUTF8(), File("a.catalog.QAXPart"));
  QAXDocument* b = nullptr;
  QAXDocumentServices::New("catalog", b);
  // "a" becomes a.catalog, which is the file of the first document, so the save is refused and b
  // stays without a storage name.
  EXPECT_EQ(QAXDocumentServices::SaveAs(b, QAXUnicodeString(File("a").c_str())), E_FAIL);
  EXPECT_EQ(LastErrorKey(), "DocumentSaveFailed");
  EXPECT_TRUE(b->StorageName().IsEmpty());
}

TEST_F(OpenSaveTest, EverySaveOfAChangedDocumentStampsTheModificationProperty) {
  // Fixed clock values make the stamped times predictable: 1700000000 for the first save, then 100
  // and 200 seconds later.
  QAXTime::SetTestClock(1700000000);
  QAXDocument* doc = NewCatalogWithContainer(_container);
  QAXISpecObject_var chapter = NewChapter(_container, "QAXSU_A");
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("p.catalog").c_str())), S_OK);
  QAXIDocId* id = nullptr;
  doc->GetDocId(id);
  time_t t = 0;
  ASSERT_EQ(QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(id, kLastSave, t), S_OK);
  EXPECT_EQ(t, 1700000000);

  QAXTime::SetTestClock(1700000100);
  // Saving an unchanged document succeeds but leaves the stamp alone, so the property still holds
  // the first time although the clock has moved.
  ASSERT_EQ(QAXDocumentServices::Save(doc), S_OK);
  QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(id, kLastSave, t);
  EXPECT_EQ(t, 1700000000) << "nothing changed since the last save";

  QAXTime::SetTestClock(1700000200);
  QAXISpecAttrAccess_var(chapter)->SetString(KeyOf(chapter, "Name"), QAXUnicodeString("A"));
  EXPECT_EQ(doc->IsDirty(), 1);
  int dirty = 0;
  // The free function reports the same dirty state as the document's own IsDirty.
  EXPECT_EQ(QAXGetDocumentDirtyStatus(doc, dirty), S_OK);
  EXPECT_EQ(dirty, 1);
  ASSERT_EQ(QAXDocumentServices::Save(doc), S_OK);
  QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(id, kLastSave, t);
  EXPECT_EQ(t, 1700000200);
  // Both handles into the document are dropped before it is removed, so that the next read has to
  // go to the file.
  chapter = NULL_var;
  _container = NULL_var;
  QAXDocumentServices::Remove(doc);
  // Cleared, so that the time found below cannot be left over from the earlier read.
  t = 0;
  ASSERT_EQ(QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(id, kLastSave, t), S_OK)
      << "read from the file";
  EXPECT_EQ(t, 1700000200);
  EXPECT_EQ(QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(id, "Other", t), E_FAIL);
  id->Release();
}

TEST_F(OpenSaveTest, AFreshLoadCallsInitWithZero) {
  std::vector<bool> calls;
  // Notes the argument of each Init call in the test's vector, which is declared first and so
  // outlives the registration.
  class Recording : public QAXInit {
  public:
    explicit Recording(std::vector<bool>& ioCalls) : _calls(ioCalls) {}
    void Init(bool iNew) override { _calls.push_back(iNew); }
    QAXBaseUnknown* GetRootContainer(const char*) override { return nullptr; }

  private:
    std::vector<bool>& _calls;
  };
  auto reg = QAXTestRegisterComponent("initdoc", IID_QAXInit, [&](QAXBaseUnknown*) {
    return static_cast<QAXBaseUnknown*>(new Recording(calls));
  });
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("initdoc", doc);
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("i").c_str())), S_OK);
  QAXDocumentServices::Remove(doc);
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(File("i.initdoc").c_str()), doc), S_OK);
  // The document is loaded by now, so this second Open must not call Init again. The expected
  // record is true from New, false from the first Open and nothing more.
  QAXDocumentServices::Open(QAXUnicodeString(File("i.initdoc").c_str()), doc);
  EXPECT_EQ(calls, std::vector<bool>({true, false}));
}

TEST_F(OpenSaveTest, FilesThatCannotBeReadGiveTheirErrorAndStayUntouched) {
  const std::string good = SavedCatalog("good.catalog");
  const std::string whole = ReadFile(good);
  // Half of a valid file still begins like a document, so it is reported as corrupted and not as
  // something else.
  WriteFile(File("truncated.catalog"), whole.substr(0, whole.size() / 2));
  WriteFile(File("text.catalog"), "this is not a document at all, only some words\n");
  WriteFile(File("empty.catalog"), "");
  // The content is that of the valid file; only the missing extension makes it refused.
  WriteFile(File("noext"), whole);
  // Runs SQL on the named file, which sqlite3_open creates if it is not there. A failed ASSERT
  // inside leaves only the lambda and not the test.
  auto database = [&](const char* iName, const char* iSql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File(iName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, iSql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  // A sound SQLite database without a document's tables, so being a readable database is not
  // enough.
  database("foreign.catalog", "CREATE TABLE t(x); INSERT INTO t VALUES (1);");
  fs::copy_file(good, File("newer.catalog"));
  // Changes only the version number that SQLite keeps for the application, in a copy of the valid
  // file, so the version alone causes the refusal.
  database("newer.catalog", "PRAGMA user_version = 3;");

  struct Case {
    const char* file;
    const char* key;
  };
  const Case cases[] = {{"missing.catalog", "DocumentNotFound"},
                        {"truncated.catalog", "DocumentCorrupted"},
                        {"text.catalog", "NotADocument"},
                        {"empty.catalog", "NotADocument"},
                        {"foreign.catalog", "NotADocument"},
                        {"newer.catalog", "DocumentFormatTooNew"},
                        {"noext", "NotADocument"}};
  QAXISaveLoadError_var indicator(QAXSession::GetPtrSession());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = File(c.file);
    // False only for missing.catalog; the later check then shows that a failed Open does not
    // create the file.
    const bool existed = fs::exists(path);
    const std::string before = existed ? ReadFile(path) : "";
    // Cleared for each case, so that the indicator seen below was set by this Open and not by the
    // one before.
    QAXSession::ResetErrorIndicator();
    QAXDocument* doc = reinterpret_cast<QAXDocument*>(1);
    EXPECT_EQ(QAXDocumentServices::Open(QAXUnicodeString(path.c_str()), doc), E_FAIL);
    EXPECT_EQ(doc, nullptr);
    EXPECT_EQ(LastErrorKey(), c.key);
    // Several cases in a row share a key, so the path is what proves that the last error belongs
    // to this file.
    EXPECT_EQ(LastErrorParam(), path);
    EXPECT_EQ(indicator->HasError(), 1);
    QAXUnicodeString text;
    indicator->GetErrorText(text);
    EXPECT_NE(text.ToUTF8().find(c.file), std::string::npos) << text.ToUTF8();
    EXPECT_EQ(fs::exists(path), existed);
    if (existed) {
      EXPECT_EQ(ReadFile(path), before);
    }
    // A failed load must leave no half-made document in the session.
    EXPECT_EQ(QAXSession::GetPtrSession()->Documents().size(), 0u);
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(_dir.Path()))
    left.push_back(e.path().filename().string());
  // Seven files were made: good, truncated, text, empty, noext, foreign and newer. An eighth would
  // be a journal or a temporary file left behind.
  EXPECT_EQ(left.size(), 7u) << "no side file was made";
}

TEST_F(OpenSaveTest, ASaveThatCannotBeMadeLeavesThePreviousFileWhole) {
  QAXDocument* doc = NewCatalogWithContainer(_container);
  QAXISpecObject_var chapter = NewChapter(_container, "QAXSU_A");
  const std::string path = File("keep.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str())), S_OK);
  const std::string before = ReadFile(path);
  // Makes the document dirty, so the saves below have something to write.
  QAXISpecAttrAccess_var(chapter)->SetString(KeyOf(chapter, "Name"), QAXUnicodeString("new"));

  // A hook that answers false makes the save fail before the new content takes the place of the
  // old file.
  QAXSpecStore::SetBeforeRenameHook([](const std::string&, const std::string&) { return false; });
  EXPECT_EQ(QAXDocumentServices::Save(doc), E_FAIL);
  EXPECT_EQ(LastErrorKey(), "DocumentSaveFailed");
  EXPECT_EQ(LastErrorParam(), path);
  EXPECT_EQ(ReadFile(path), before);
  // The dirty flag must survive the failure; otherwise the next Save would see no change and skip
  // it.
  EXPECT_EQ(doc->IsDirty(), 1) << "what was not saved is still to save";
  QAXSpecStore::SetBeforeRenameHook({});

  // The directory does not exist, so SaveAs fails and the document must keep its former path
  // instead of taking the new one.
  EXPECT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("no/such/dir/x").c_str())),
            E_FAIL);
  EXPECT_EQ(doc->StorageName().ToUTF8(), path);

  if (geteuid() != 0) { // permissions do not stop the superuser
    // Without write permission on the directory no file can be made or renamed in it, even though
    // the existing file could still be written.
    ASSERT_EQ(chmod(_dir.Path().c_str(), 0555), 0);
    EXPECT_EQ(QAXDocumentServices::Save(doc), E_FAIL);
    EXPECT_EQ(LastErrorKey(), "DocumentSaveFailed");
    // Put back at once, because the final save and the removal of the temporary directory need to
    // write here.
    chmod(_dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadFile(path), before);
  }
  // With the obstacles gone, the change kept through the failed saves reaches the file at last.
  ASSERT_EQ(QAXDocumentServices::Save(doc), S_OK);
  EXPECT_NE(ReadFile(path), before);
}

TEST_F(OpenSaveTest, AnApplicativeContainerOfUnknownTypeIsKeptAndReported) {
  QAXSpecDocImage image;
  image.documentType = "catalog";
  image.documentUuid = "u";
  // The image is built by hand because no document made here could hold a container of an unknown
  // type. The first container has a known type, the second does not, and the feature below belongs
  // to the second.
  image.containers = {{1, "catalogRoot", "QAXFeatCont", "QAXFeatCont", false, true, {}},
                      {2,
                       "catalogContainer",
                       "QAXUnknownCont",
                       "catalogContainer",
                       true,
                       false,
                       {"QAXCatalogModel.feat"}}};
  QAXSpecStartUpDef chapter{"QAXCatalogChapter", "QAXCatalogModel.feat", "", {}};
  chapter.attrs.push_back({"Name", 18, 0, 0, {}});
  image.startUps = {chapter};
  QAXSpecDocImage::Feature f;
  f.id = 1;
  f.containerId = 2;
  f.name = "QAXSU_Kept";
  f.startUpCatalog = "QAXCatalogModel.feat";
  f.startUp = "QAXCatalogChapter";
  f.values = {{"Name", 0, std::string("Kept")}};
  image.features = {f};
  ASSERT_TRUE(QAXSpecStore::Save(File("odd.catalog"), image).IsOk());

  QAXDocument* doc = nullptr;
  // An unknown container type does not prevent the load.
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(File("odd.catalog").c_str()), doc), S_OK);
  // The container is reported as there, although FindMember below cannot give it out as an object.
  // The root container answers 0 to the same question.
  EXPECT_EQ(QAXOmbCheckIfApplicativeContainerExistsAndIsLoaded(doc, "catalogContainer"), 1);
  EXPECT_EQ(QAXOmbCheckIfApplicativeContainerExistsAndIsLoaded(doc, "catalogRoot"), 0);
  QAXIContainer* compound = doc->GetCompoundContainer();
  void* found = nullptr;
  EXPECT_EQ(compound->FindMember(QAXUnicodeString("catalogContainer"), IID_QAXIContainer, &found),
            E_FAIL);
  compound->Release();

  // Loads and saves once more, to show that the part that could not be made into objects is still
  // written out.
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("again.catalog").c_str())),
            S_OK);
  QAXSpecDocImage reread;
  ASSERT_TRUE(QAXSpecStore::Load(File("again.catalog"), reread).IsOk());
  ASSERT_EQ(reread.containers.size(), 2u);
  EXPECT_EQ(reread.containers[1].type, "QAXUnknownCont");
  ASSERT_EQ(reread.features.size(), 1u) << "nothing stored is lost";
  // Values are compared whole with those of the handmade feature, so the load and save must change
  // nothing in them.
  EXPECT_EQ(reread.features[0].values, f.values);
}

TEST_F(OpenSaveTest, SaveAsNewGivesTheDocumentANewIdentity) {
  QAXDocument* doc = NewCatalogWithContainer(_container);
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(File("first").c_str())), S_OK);
  // A copy and not a reference, since SaveAsNew is about to change the document's identifier.
  const std::string uuid = doc->GetUuid();
  ASSERT_EQ(QAXDocumentServices::SaveAsNew(doc, QAXUnicodeString(File("second").c_str())), S_OK);
  EXPECT_NE(doc->GetUuid(), uuid);
  EXPECT_EQ(doc->StorageName().ToUTF8(), File("second.catalog"));
  QAXSpecDocImage first, second;
  ASSERT_TRUE(QAXSpecStore::Load(File("first.catalog"), first).IsOk());
  ASSERT_TRUE(QAXSpecStore::Load(File("second.catalog"), second).IsOk());
  // The first file keeps the old identifier, so the two files count as different documents and the
  // open one goes on as the second.
  EXPECT_EQ(first.documentUuid, uuid);
  EXPECT_EQ(second.documentUuid, doc->GetUuid());
}

} // namespace
