// A new "catalog" document initialised by the library, its catalog container and the container's
// chapter factory, reached as the host reaches them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXSession.h"

namespace kelvory::test::factory {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
template <class T> using Ref = std::unique_ptr<T, Releaser>;

inline const IID& LibraryIID(const char* iName) {
  const void* iid = QAXGetLibrarySymbol(kKelvory, iName);
  EXPECT_NE(iid, nullptr) << iName;
  return *static_cast<const IID*>(iid);
}

template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (iObject)
    iObject->QueryInterface(iIID, &found);
  return Ref<T>(static_cast<T*>(found));
}

inline std::string Text(const QAXUnicodeString& iText) {
  return iText.ToUTF8();
}

inline bool SameObject(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

class ChapterFactoryTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    TakeDocument(doc);
  }
  void TearDown() override {
    DropDocument();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  void TakeDocument(QAXDocument* iDoc) {
    DropDocument();
    _doc = iDoc;
    QAXInit_var init(static_cast<QAXBaseUnknown*>(iDoc));
    ASSERT_TRUE(!!init);
    _container.reset(init->GetRootContainer("QAXIContainer"));
    ASSERT_TRUE(_container);
    _factory = Ask<QAXICatalogChapterFactory>(_container.get(),
                                              LibraryIID("IID_QAXICatalogChapterFactory"));
    ASSERT_TRUE(_factory);
  }
  void DropDocument() {
    _factory.reset();
    _container.reset();
  }

  // Saves the document under iFile in the test's directory, drops it and opens the saved file.
  void SaveAndReopen(const std::string& iFile) {
    const QAXUnicodeString path(_dir.File(iFile).c_str());
    ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, path), S_OK);
    DropDocument();
    ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
    QAXDocument* reopened = nullptr;
    ASSERT_EQ(QAXDocumentServices::Open(path, reopened), S_OK);
    TakeDocument(reopened);
  }

  Ref<QAXICatalogChapter> Create(const char* iName, unsigned char iEnd = 1) {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(_factory->CreateChapter(QAXUnicodeString(iName), iEnd, chapter), S_OK) << iName;
    return Ref<QAXICatalogChapter>(chapter);
  }

  // Names of the listed chapters, in list order.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory->ListChapters());
    for (int i = 1; list && i <= list->Size(); ++i) {
      QAXICatalogChapter* chapter = (*list)[i];
      names.push_back(Text(chapter->GetName()));
    }
    return names;
  }

  int MembersAnswering(const char* iInterface) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(container->ListMembers(iInterface));
    return members ? members->Size() : 0;
  }

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  Ref<QAXBaseUnknown> _container;
  Ref<QAXICatalogChapterFactory> _factory;
};

// Attribute readers of a feature.
inline Ref<QAXISpecAttrAccess> AccessOf(QAXBaseUnknown* iObject) {
  return Ask<QAXISpecAttrAccess>(iObject, IID_QAXISpecAttrAccess);
}

inline Ref<QAXISpecAttrKey> KeyOf(QAXISpecAttrAccess& iAccess, const char* iName) {
  return Ref<QAXISpecAttrKey>(iAccess.GetAttrKey(iName));
}

} // namespace kelvory::test::factory
