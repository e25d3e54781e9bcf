// Keywords reached as the host reaches them: the library loaded, a fresh session and private
// directory per test, a new "catalog" document whose catalog container the library initialised,
// and that container's keyword factory asked for through the dictionary.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXSession.h"

namespace kelvory::test::keywords {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

inline const IID* LibraryIID(const char* iName) {
  return static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
}

inline std::string UnitName(QAXICatalogKeyword& iKeyword) {
  Ref<QAXIFepUnit> unit(iKeyword.GetUnit());
  return unit ? unit->GetName().ToUTF8() : std::string("<none>");
}

inline Ref<QAXIFepParm> ParameterOf(QAXICatalogKeyword& iKeyword) {
  void* parm = nullptr;
  iKeyword.QueryInterface(IID_QAXIFepParm, &parm);
  return Ref<QAXIFepParm>(static_cast<QAXIFepParm*>(parm));
}

class KeywordsTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    _keywordIID = LibraryIID("IID_QAXICatalogKeyword");
    const IID* factoryIID = LibraryIID("IID_QAXICatalogKeywordFactory");
    ASSERT_TRUE(_keywordIID && factoryIID);
    _factoryIID = factoryIID;
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    TakeContainerOf(doc);
    ASSERT_TRUE(_factory);
  }
  void TearDown() override {
    DropContainer();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  // The document's catalog container (through QAXInit) and its keyword factory.
  void TakeContainerOf(QAXDocument* iDoc) {
    DropContainer();
    _doc = iDoc;
    QAXInit_var init(static_cast<QAXBaseUnknown*>(iDoc));
    ASSERT_TRUE(!!init);
    _container.reset(init->GetRootContainer("QAXIContainer"));
    ASSERT_TRUE(_container);
    void* factory = nullptr;
    EXPECT_EQ(_container->QueryInterface(*_factoryIID, &factory), S_OK);
    _factory.reset(static_cast<QAXICatalogKeywordFactory*>(factory));
  }
  void DropContainer() {
    _factory.reset();
    _container.reset();
  }

  Ref<QAXICatalogKeyword> Create(const char* iName, const char* iTypeName) {
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_EQ(
        _factory->CreateKeyword(QAXUnicodeString(iName), QAXUnicodeString(iTypeName), keyword),
        S_OK)
        << iTypeName;
    return Ref<QAXICatalogKeyword>(keyword);
  }

  // The literal of that feature name in the catalog container, as a keyword.
  Ref<QAXICatalogKeyword> Find(const char* iName) {
    QAXIContainer_var container(_container.get());
    void* found = nullptr;
    if (container)
      container->FindMember(QAXUnicodeString(iName), *_keywordIID, &found);
    return Ref<QAXICatalogKeyword>(static_cast<QAXICatalogKeyword*>(found));
  }

  int LiteralCount() {
    QAXIContainer_var container(_container.get());
    std::unique_ptr<QAXListValQAXBaseUnknown_var> literals(
        container ? container->ListMembers("QAXIFepParm") : nullptr);
    return literals ? literals->Size() : -1;
  }

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  const IID* _keywordIID = nullptr;
  const IID* _factoryIID = nullptr;
  Ref<QAXBaseUnknown> _container;
  Ref<QAXICatalogKeywordFactory> _factory;
};

} // namespace kelvory::test::keywords
