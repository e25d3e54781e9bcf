// A fresh session and a private directory for every document test; what a test leaves behind
// (documents, locks, recorded errors) is cleared before and after it.
#pragma once

#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"
#include "QAXTime.h"

class DocumentsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
  }
  void TearDown() override {
    QAXSession::ResetForTests();
    QAXTime::ResetTestClock();
  }

  std::string File(const std::string& iName) const { return _dir.File(iName); }

  kelvory::test::TempDir _dir;
};

#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXOsmSUHandler.h"

// A catalog document with its applicative container "catalogContainer" (in oContainer).
inline QAXDocument* NewCatalogWithContainer(QAXBaseUnknown_var& oContainer) {
  QAXDocument* doc = nullptr;
  EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  void* app = nullptr;
  EXPECT_EQ(QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer, "QAXFeatCont",
                                          "", &app),
            S_OK);
  oContainer = static_cast<QAXBaseUnknown*>(app);
  if (app)
    static_cast<QAXBaseUnknown*>(app)->Release();
  return doc;
}

// A chapter of the catalog model named iName in the container.
inline QAXISpecObject_var NewChapter(const QAXBaseUnknown_var& iContainer, const char* iName) {
  QAXOsmSUHandler handler("QAXCatalogChapter", "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  QAXISpecObject_var f;
  EXPECT_EQ(handler.Instanciate(f, iContainer, QAXUnicodeString(iName)), S_OK);
  return f;
}

inline QAXISpecAttrKey_var KeyOf(QAXBaseUnknown* iFeature, const char* iName) {
  QAXISpecAttrAccess_var access(iFeature);
  QAXISpecAttrKey* k = access ? access->GetAttrKey(iName) : nullptr;
  QAXISpecAttrKey_var key(k);
  if (k)
    k->Release();
  return key;
}
