/*
 * Gives each test a clean session and error manager, and a document whose container is reached
 * through three handles. NewDocument or SaveAndReopen finds the container and passes it to
 * TakeContainer, which fills the handles; Member and MemberCount then ask that container.
 * NewDocument therefore comes first in a test, before saving or looking up members.
 */
#include "KnowledgeTestDocument.h"

#include "QAXContainerCreation.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogManager.h"
#include "QAXIContainer.h"
#include "QAXLifErrorManager.h"
#include "QAXSession.h"

void KnowledgeDocumentTest::SetUp() {
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
}

// The handles refer to a container of the session's document, so they let go before the session is
// reset.
void KnowledgeDocumentTest::TearDown() {
  parms = NULL_var;
  relations = NULL_var;
  container = NULL_var;
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
}

// The one object is asked for a different interface by each assignment, so the three handles stand
// for the same container and must change together.
void KnowledgeDocumentTest::TakeContainer(QAXBaseUnknown* iContainer) {
  container = iContainer;
  parms = iContainer;
  relations = iContainer;
}

void KnowledgeDocumentTest::NewDocument(bool iOpenLiterals) {
  ASSERT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
  void* made = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(document, "catalogContainer", IID_QAXIContainer,
                                          "QAXFeatCont", "", &made),
            S_OK);
  auto* app = static_cast<QAXBaseUnknown*>(made);
  if (iOpenLiterals) {
    QAXICatalogManager_var catalogs(app);
    void* catalog = nullptr;
    ASSERT_EQ(catalogs->OpenCatalog("Literals.feat", "QAXIContainer", &catalog), S_OK);
    // The test needs the catalog opened, not the object returned, so that reference goes back at
    // once.
    static_cast<QAXBaseUnknown*>(catalog)->Release();
  }
  TakeContainer(app);
  app->Release();
}

void KnowledgeDocumentTest::SaveAndReopen() {
  ASSERT_EQ(
      QAXDocumentServices::SaveAs(document, QAXUnicodeString(dir.File("doc.catalog").c_str())),
      S_OK);
  // The path is copied while the document still exists, because Open needs it after Remove. The
  // handles are emptied in between so that nothing of the old container is held when its document
  // goes.
  const QAXUnicodeString path = document->StorageName();
  parms = NULL_var;
  relations = NULL_var;
  container = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(document), S_OK);
  document = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(path, document), S_OK);
  QAXIContainer* compound = document->GetCompoundContainer();
  // Stays null when the lookup fails, which the assertion below catches after the compound
  // container has been released.
  void* found = nullptr;
  compound->FindMember("catalogContainer", IID_QAXIContainer, &found);
  compound->Release();
  ASSERT_NE(found, nullptr);
  TakeContainer(static_cast<QAXBaseUnknown*>(found));
  static_cast<QAXBaseUnknown*>(found)->Release();
}

QAXISpecObject_var KnowledgeDocumentTest::Member(const char* iName) {
  QAXIContainer_var members(static_cast<QAXBaseUnknown*>(container));
  void* found = nullptr;
  if (members)
    members->FindMember(iName, IID_QAXISpecObject, &found);
  QAXISpecObject_var feature(static_cast<QAXISpecObject*>(found));
  if (found)
    static_cast<QAXBaseUnknown*>(found)->Release();
  return feature;
}

// Counts the members that answer QAXISpecObject. The list belongs to the caller and is deleted
// here.
int KnowledgeDocumentTest::MemberCount() {
  QAXIContainer_var members(static_cast<QAXBaseUnknown*>(container));
  QAXListValQAXBaseUnknown_var* list = members->ListMembers("QAXISpecObject");
  const int count = list->Size();
  delete list;
  return count;
}
