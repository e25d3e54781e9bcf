// Documents made, listed, locked, removed; the session's reporter and save/load indicator.
#include "../DocumentsTestFixture.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXIContainer.h"
#include "QAXIReporter.h"
#include "QAXISaveLoadError.h"
#include "QAXIUnload.h"
#include "QAXInit.h"
#include "QAXTestComponent.h"
#include "LifeCycleObject.h"

namespace {

// A stand-in for a document type's own QAXInit: counts the calls and their argument.
struct InitLog {
  int calls = 0;
  std::vector<bool> arguments;
};

class RecordingInit : public QAXInit {
public:
  // Holds the log by reference, so the log must outlive this object; the test declares it before
  // the registration.
  explicit RecordingInit(InitLog& ioLog) : _log(ioLog) {}
  void Init(bool iNew) override {
    ++_log.calls;
    _log.arguments.push_back(iNew);
  }
  QAXBaseUnknown* GetRootContainer(const char*) override { return nullptr; }

private:
  InitLog& _log;
};

using LifecycleTest = DocumentsTest;

TEST_F(LifecycleTest, NewDocumentIsEmptyNamedByTypeAndListed) {
  QAXDocument* a = nullptr;
  QAXDocument* b = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", a), S_OK);
  ASSERT_EQ(QAXDocumentServices::New("catalog", b), S_OK);
  EXPECT_STREQ(a->GetType(), "catalog");
  // Unsaved documents are named by their type and a running number, so two catalogs give catalog1
  // and catalog2.
  EXPECT_EQ(a->displayName().ToUTF8(), "catalog1");
  EXPECT_EQ(b->displayName().ToUTF8(), "catalog2");
  EXPECT_TRUE(a->StorageName().IsEmpty());
  EXPECT_TRUE(a->IsAKindOf("CatalogDocument"));
  EXPECT_TRUE(a->IsAKindOf("QAXDocument"));
  // IsA gives the late type the document was made with, while IsAKindOf above answers for the
  // class names.
  EXPECT_STREQ(a->IsA(), "catalog");

  QAXIContainer_var compound;
  {
    QAXIContainer* c = a->GetCompoundContainer();
    compound = c;
    // The handle has its own reference, so the one given by GetCompoundContainer is released here.
    c->Release();
  }
  ASSERT_NE(compound, NULL_var);
  // The caller owns the returned list, hence the unique_ptr.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> members(compound->ListMembers("QAXIContainer"));
  EXPECT_EQ(members->Size(), 0);

  QAXListPtrQAXDocument docs;
  QAXDocumentServices::ListDocuments(docs);
  ASSERT_EQ(docs.Size(), 2);
  // The list counts from 1 and follows the order of creation.
  EXPECT_EQ(docs[1], a);
  EXPECT_EQ(docs[2], b);
  char* name = a->GetDocumentName();
  EXPECT_STREQ(name, "catalog1");
  // The name is a copy that belongs to the caller and is released with free.
  free(name);
}

TEST_F(LifecycleTest, NewCallsInitWithOneOnlyForTypesThatAnswerIt) {
  InitLog log;
  // The registration makes "initdoc" a type that answers QAXInit; "plain" below has no such entry
  // and must still be created.
  auto reg = QAXTestRegisterComponent("initdoc", IID_QAXInit, [&](QAXBaseUnknown*) {
    return static_cast<QAXBaseUnknown*>(new RecordingInit(log));
  });
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("initdoc", doc), S_OK);
  EXPECT_EQ(log.calls, 1);
  ASSERT_EQ(log.arguments.size(), 1u);
  EXPECT_TRUE(log.arguments[0]);
  ASSERT_EQ(QAXDocumentServices::New("plain", doc), S_OK);
  // The count stays at 1: creating a type without QAXInit succeeds and calls nothing.
  EXPECT_EQ(log.calls, 1);
}

TEST_F(LifecycleTest, NewRefusesAnEmptyType) {
  // A pointer that is not null and must never be followed: it shows that a failing New sets its
  // result to null.
  QAXDocument* doc = reinterpret_cast<QAXDocument*>(1);
  EXPECT_EQ(QAXDocumentServices::New("", doc), E_FAIL);
  EXPECT_EQ(doc, nullptr);
}

TEST_F(LifecycleTest, LocksAreCountedAndUnlockAtZeroFailsWithTheSoftCheck) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  EXPECT_EQ(QAXLockDocument(doc), S_OK);
  EXPECT_EQ(QAXLockDocument(doc), S_OK);
  EXPECT_EQ(QAXUnLockDocument(doc), S_OK);
  // Two locks less one unlock leave a count of 1, which is enough to refuse the removal.
  EXPECT_EQ(QAXDocumentServices::Remove(doc), E_FAIL) << "still locked once";
  EXPECT_EQ(QAXUnLockDocument(doc), S_OK);
  // Looked at before the faulty unlock, so that the entry found afterwards can only come from it.
  EXPECT_FALSE(QAXSysCheckLog::Contains("ExpressionCheck:lock count > 0"));
  EXPECT_EQ(QAXUnLockDocument(doc), E_FAIL);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:lock count > 0"));
  // The refused unlock leaves the count at 0 and not at -1, so the document can still be removed.
  EXPECT_EQ(doc->GetLockCount(), 0);
  EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
}

TEST_F(LifecycleTest, RemoveRefusesALockedOrEditedDocumentAndKillsTheOthers) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  doc->AddRef(); // keeps the object readable after its removal
  QAXLockDocument(doc);
  EXPECT_EQ(QAXDocumentServices::Remove(doc), E_FAIL);
  QAXUnLockDocument(doc);
  doc->AttachEditor();
  // An attached editor makes the document open, which blocks removal even with no lock held.
  EXPECT_EQ(doc->IsOpen(), 1);
  EXPECT_EQ(QAXDocumentServices::Remove(doc), E_FAIL);
  doc->DetachEditor();
  // The two refused removals have left the document alive.
  EXPECT_EQ(doc->IsNull(), 0);

  EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
  // The extra reference keeps the C++ object in memory, but it is now a null document: no
  // container, no lock, no second removal and no life cycle interface.
  EXPECT_EQ(doc->IsNull(), 1);
  EXPECT_EQ(doc->GetCompoundContainer(), nullptr);
  EXPECT_EQ(QAXDocumentServices::Remove(doc), E_FAIL);
  EXPECT_EQ(QAXLockDocument(doc), E_FAIL);
  QAXListPtrQAXDocument docs;
  QAXDocumentServices::ListDocuments(docs);
  EXPECT_EQ(docs.Size(), 0);
  void* p = nullptr;
  EXPECT_EQ(doc->QueryInterface(IID_LifeCycleObject, &p), E_NOINTERFACE);
  // Gives back the reference taken at the start; doc must not be used after this.
  doc->Release();
}

TEST_F(LifecycleTest, UnloadAndLifeCycleRemoveAsRemoveDoes) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  {
    QAXIUnload_var unload(doc);
    ASSERT_NE(unload, NULL_var);
    QAXLockDocument(doc);
    // Both the preliminary check and the unload itself refuse while the lock is held, so skipping
    // PrepareUnload does not get past it.
    EXPECT_EQ(unload->PrepareUnload(), E_FAIL);
    EXPECT_EQ(unload->Unload(), E_FAIL);
    QAXUnLockDocument(doc);
    EXPECT_EQ(unload->PrepareUnload(), S_OK);
    EXPECT_EQ(unload->Unload(), S_OK);
  }
  // The first document is gone, so a second one is made to try removal through the other
  // interface.
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  {
    LifeCycleObject_var life(doc);
    ASSERT_NE(life, NULL_var);
    EXPECT_EQ(life->remove(0), S_OK);
  }
  QAXListPtrQAXDocument docs;
  QAXDocumentServices::ListDocuments(docs);
  EXPECT_EQ(docs.Size(), 0);
}

TEST_F(LifecycleTest, DocumentListsAreAddOnce) {
  QAXDocument* a = nullptr;
  QAXDocument* b = nullptr;
  QAXDocumentServices::New("catalog", a);
  QAXDocumentServices::New("QAXPart", b);
  a->SetDocumentToSave(b);
  a->SetDocumentToSave(b);
  a->AddDocForUndo(b);
  a->AddDocForUndo(b);
  // Each list was given the same document twice and keeps it once.
  EXPECT_EQ(a->GetListDocumentToSave().Size(), 1);
  EXPECT_EQ(a->GetListDocForUndo().Size(), 1);
  QAXDocumentServices::Remove(b);
  EXPECT_EQ(a->GetListDocumentToSave().Size(), 0) << "a removed document leaves the lists";
  // Starts at a value other than the expected default, so reading 0 proves that the call wrote it.
  int convention = -1;
  EXPECT_EQ(a->GetNamingConvention(convention), S_OK);
  EXPECT_EQ(convention, 0);
  a->SetNamingConvention(2);
  a->GetNamingConvention(convention);
  EXPECT_EQ(convention, 2);
}

TEST_F(LifecycleTest, ReporterKeepsTheErrorObjectItself) {
  QAXIReporter_var reporter(QAXSession::GetPtrSession());
  ASSERT_NE(reporter, NULL_var);
  QAXUnicodeString text("ignored");
  QAXError* error = nullptr;
  ASSERT_EQ(reporter->AddError("CannotLoad", "QAXCatalogReporterMsg", 1, text, &error), S_OK);
  ASSERT_NE(error, nullptr);
  QAXUnicodeString param("a.catalog");
  // The error is filled in after it was added. These values are found again below only because the
  // session keeps the object itself and not a copy.
  error->SetNLSParameters(1, &param);
  error->SetInformationOnErrorType(3);
  // Drops the caller's reference; the session's own keeps the error alive for the checks that
  // follow.
  error->Release();
  const auto& errors = QAXSession::GetPtrSession()->ListErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], error);
  EXPECT_EQ(errors[0]->GetInformationOnErrorType(), 3);
  EXPECT_EQ(errors[0]->GetNLSParameter(1).ToUTF8(), "a.catalog");
  // A reset empties the error list too, so the error pointers must not be used after it.
  QAXSession::ResetForTests();
  EXPECT_TRUE(QAXSession::GetPtrSession()->ListErrors().empty());
}

TEST_F(LifecycleTest, SaveOfANeverSavedDocumentFailsAndIsRecorded) {
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  QAXISaveLoadError_var indicator(QAXSession::GetPtrSession());
  ASSERT_NE(indicator, NULL_var);
  EXPECT_EQ(indicator->HasError(), 0);
  // The document has no storage name yet, so there is no file for a plain Save to write to.
  EXPECT_EQ(QAXDocumentServices::Save(doc), E_FAIL);
  EXPECT_EQ(indicator->HasError(), 1);
  QAXError* last = QAXError::QAXGetLastError();
  ASSERT_NE(last, nullptr);
  EXPECT_STREQ(last->GetMsgId(), "DocumentSaveFailed");
  EXPECT_STREQ(last->GetMsgCatalog(), "QAXPlatformMsg");
  // QAXGetLastError hands over a reference that the caller must release.
  last->Release();
  // The indicator stays set until it is reset, and the handle taken earlier sees the change.
  QAXSession::ResetErrorIndicator();
  EXPECT_EQ(indicator->HasError(), 0);
}

TEST_F(LifecycleTest, NullSessionIsATestHookOnly) {
  QAXSession::SetNullSessionForTests(true);
  EXPECT_EQ(QAXSession::GetPtrSession(), nullptr);
  // The setting is process-wide; left on, it would take the session away from the tests that
  // follow.
  QAXSession::SetNullSessionForTests(false);
  EXPECT_NE(QAXSession::GetPtrSession(), nullptr);
}

} // namespace
