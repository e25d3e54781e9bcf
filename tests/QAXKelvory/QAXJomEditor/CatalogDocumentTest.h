// Catalog documents made and opened by the platform with the library loaded, in a fresh session
// and a private directory per test; the session is cleared before the library unloads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXInit.h"
#include "QAXSession.h"
#include "QAXSpecDocImage.h"
#include "QAXSpecStore.h"
#include "QAXSysAssert.h"

namespace kelvory::test {

class CatalogDocumentTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
    KelvoryLoaded::SetUp();
  }
  void TearDown() override {
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  std::string File(const std::string& iName) const { return _dir.File(iName); }

  QAXDocument* NewCatalog() {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    return doc;
  }

  // The document's QAXInit, one reference; null when it has none.
  static QAXInit* InitOf(QAXDocument* iDocument) {
    return iDocument ? QueryByName<QAXInit>(iDocument, "QAXInit") : nullptr;
  }

  // The catalog container that the document's QAXInit gives, one reference or null.
  static QAXBaseUnknown* RootContainerOf(QAXDocument* iDocument,
                                         const char* iInterface = "QAXIContainer") {
    QAXInit* init = InitOf(iDocument);
    if (!init)
      return nullptr;
    QAXBaseUnknown* root = init->GetRootContainer(iInterface);
    init->Release();
    return root;
  }

  // The member of that name of the document's compound container, one reference or null.
  static QAXBaseUnknown* MemberOf(QAXDocument* iDocument, const char* iName) {
    QAXIContainer* compound = iDocument->GetCompoundContainer();
    if (!compound)
      return nullptr;
    void* found = nullptr;
    compound->FindMember(iName, IID_QAXBaseUnknown, &found);
    compound->Release();
    return static_cast<QAXBaseUnknown*>(found);
  }

  static int ContainerCount(QAXDocument* iDocument) {
    QAXIContainer* compound = iDocument->GetCompoundContainer();
    if (!compound)
      return -1;
    QAXListValQAXBaseUnknown_var* members = compound->ListMembers("QAXIContainer");
    int count = members->Size();
    delete members;
    compound->Release();
    return count;
  }

  // True when both handles reach the same component.
  static bool SameComponent(QAXBaseUnknown* iA, QAXBaseUnknown* iB) {
    return iA && iB && iA->GetImpl() == iB->GetImpl();
  }

  // What the document's file holds, read back whole.
  static QAXSpecDocImage ImageOf(const std::string& iPath) {
    QAXSpecDocImage image;
    EXPECT_TRUE(QAXSpecStore::Load(iPath, image).IsOk()) << iPath;
    return image;
  }
  static void WriteImage(const std::string& iPath, const QAXSpecDocImage& iImage) {
    EXPECT_TRUE(QAXSpecStore::Save(iPath, iImage).IsOk()) << iPath;
  }
  static const QAXSpecDocImage::Container* FindContainer(const QAXSpecDocImage& iImage,
                                                         const std::string& iName) {
    for (const QAXSpecDocImage::Container& c : iImage.containers)
      if (c.name == iName)
        return &c;
    return nullptr;
  }

  // A new catalog saved under that name and removed from the session; its path.
  std::string SavedCatalog(const std::string& iName) {
    QAXDocument* doc = NewCatalog();
    std::string path = File(iName);
    EXPECT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str())), S_OK);
    EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
    return path;
  }

  QAXDocument* Open(const std::string& iPath) {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::Open(QAXUnicodeString(iPath.c_str()), doc), S_OK);
    return doc;
  }

  TempDir _dir;
};

} // namespace kelvory::test
