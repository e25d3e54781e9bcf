// The persistence state of a container, read from its document.
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIPersistStorage.h"
#include "QAXSession.h"

namespace {

TEST(ContainerPersistStorage, TheStateFollowsTheDocument) {
  // The session is shared by the whole process, so it is reset before the test and again at its
  // end.
  QAXSession::ResetForTests();
  kelvory::test::TempDir dir;
  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  QAXIContainerOfDocument_var ofDocument(static_cast<QAXBaseUnknown*>(part));
  QAXIContainer* container = ofDocument->GetSpecContainer();
  ASSERT_NE(container, nullptr);
  QAXIPersistStorage_var storage(container);
  // GetSpecContainer gave a reference of its own; it can go now that the handle holds the
  // container.
  container->Release();
  ASSERT_TRUE(!!storage);
  EXPECT_EQ(storage->IsLoaded(), 1);
  EXPECT_EQ(storage->IsUnloaded(), 0);
  EXPECT_EQ(storage->IsNew(), 1);
  EXPECT_EQ(storage->IsSaved(), 0);
  EXPECT_EQ(storage->IsReadOnly(), 0);
  ASSERT_EQ(QAXDocumentServices::SaveAs(part, dir.File("p.QAXPart").c_str()), S_OK);
  // The handle was taken before the save, so its answers are read from the document at each call
  // and not fixed when it was made.
  EXPECT_EQ(storage->IsSaved(), 1);
  EXPECT_EQ(storage->IsDirty(), 0);
  QAXLockDocument(part);
  EXPECT_EQ(storage->IsLocked(), 1);
  QAXUnLockDocument(part);
  EXPECT_EQ(storage->IsOpen(), 0);
  // Let go before the reset, so that the handle does not outlive the session's documents.
  storage = NULL_var;
  QAXSession::ResetForTests();
}

} // namespace
