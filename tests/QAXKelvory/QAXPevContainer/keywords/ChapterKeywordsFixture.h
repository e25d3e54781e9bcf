// Chapters reached as the host reaches them: the library loaded, a fresh session and private
// directory per test, a new "catalog" document whose catalog container the library initialised,
// chapters made as features of the catalog model with their default values, and the chapter
// interface asked for through the dictionary.
// The description features answer QAXICatalogDescription through the library's own extension.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXOsmSUHandler.h"
#include "QAXSession.h"

namespace kelvory::test::chapterkw {

// Gives each test a catalog container with its keyword factory, and helpers to make chapters, read
// their attributes and list their keywords. SetUp loads the library, looks up its interface
// identifiers, makes a document and passes it to TakeContainerOf, which fills the container and
// factory the other methods rely on. MakeChapter builds a chapter from two features, and Add and
// Find work on its keywords. Pointers handed out with a reference go into a Ref, which releases
// them through this deleter; unique_ptr skips the deleter for null.
struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

// Gives null for an unknown name, so SetUp asserts all three identifiers before they are
// dereferenced.
inline const IID* LibraryIID(const char* iName) {
  return static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
}

// The cast goes through void*, so T must be the very interface iIID names; the compiler cannot
// check it. A null object or a refused query gives an empty Ref.
template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (iObject)
    iObject->QueryInterface(iIID, &found);
  return Ref<T>(static_cast<T*>(found));
}

// The key of an attribute, released when done.
inline Ref<QAXISpecAttrKey> KeyOf(QAXISpecAttrAccess& iAccess, const char* iName) {
  return Ref<QAXISpecAttrKey>(iAccess.GetAttrKey(iName));
}

inline Ref<QAXISpecAttrAccess> AccessOf(QAXBaseUnknown* iObject) {
  return Ask<QAXISpecAttrAccess>(iObject, IID_QAXISpecAttrAccess);
}

inline void SetInteger(QAXBaseUnknown* iFeature, const char* iAttr, int iValue) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  // A failed assertion leaves this helper but not its caller, which goes on with the attribute
  // unset.
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key = KeyOf(*access, iAttr);
  ASSERT_TRUE(key) << iAttr;
  EXPECT_EQ(access->SetInteger(key.get(), iValue), S_OK);
}

// Sets (position 0) or appends (list) a feature value.
inline void SetFeature(QAXBaseUnknown* iFeature, const char* iAttr, QAXISpecObject* iValue) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key = KeyOf(*access, iAttr);
  ASSERT_TRUE(key) << iAttr;
  EXPECT_EQ(access->SetSpecObject(key.get(), iValue, 0), S_OK);
}

// The features of a feature list attribute, in order.
inline std::vector<Ref<QAXISpecObject>> FeaturesOf(QAXBaseUnknown* iFeature, const char* iAttr) {
  std::vector<Ref<QAXISpecObject>> features;
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  if (!key)
    return features;
  // Positions count from 1, since 0 means a single value: a list of three is read at 1, 2 and 3.
  for (int i = 1; i <= access->GetListSize(key.get()); ++i)
    features.emplace_back(access->GetSpecObject(key.get(), i));
  return features;
}

// Empty when the object has no attribute access, when the attribute does not exist, or when it has
// no value; HasAttribute tells the last two apart.
inline Ref<QAXISpecObject> SingleFeature(QAXBaseUnknown* iFeature, const char* iAttr) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  return Ref<QAXISpecObject>(key ? access->GetSpecObject(key.get()) : nullptr);
}

inline bool HasAttribute(QAXBaseUnknown* iFeature, const char* iAttr) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  return access && KeyOf(*access, iAttr) != nullptr;
}

// Two interface pointers on one object can differ, so the objects behind them are compared. Two
// nulls do not count as the same.
inline bool SameObject(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

inline std::string Text(const QAXUnicodeString& iText) {
  return iText.ToUTF8();
}

// The display names of a chapter's keywords, in list order.
inline std::vector<std::string> DisplayNames(QAXICatalogChapter& iChapter) {
  std::vector<std::string> names;
  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  EXPECT_EQ(iChapter.ListKeywords(keywords), S_OK);
  // The list belongs to the caller and is deleted here. The keywords in it are borrowed, so they
  // are not released.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> owned(keywords);
  for (int i = 1; keywords && i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    // A null entry keeps its place in the result, so the later names stay at their positions.
    names.push_back(keyword ? Text(keyword->GetDisplayName()) : "<null>");
  }
  return names;
}

class ChapterKeywordsTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    // The identifiers are symbols of the library, so this must come after it is loaded.
    _chapterIID = LibraryIID("IID_QAXICatalogChapter");
    _keywordIID = LibraryIID("IID_QAXICatalogKeyword");
    _factoryIID = LibraryIID("IID_QAXICatalogKeywordFactory");
    ASSERT_TRUE(_chapterIID && _keywordIID && _factoryIID);
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    TakeContainerOf(doc);
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so without this the two references would outlive the
    // session.
    DropContainer();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  // Can be called again to move the fixture to another document; the references on the previous
  // container are dropped first.
  void TakeContainerOf(QAXDocument* iDoc) {
    DropContainer();
    _doc = iDoc;
    QAXInit_var init(static_cast<QAXBaseUnknown*>(iDoc));
    ASSERT_TRUE(!!init);
    _container.reset(init->GetRootContainer("QAXIContainer"));
    ASSERT_TRUE(_container);
    _factory = Ask<QAXICatalogKeywordFactory>(_container.get(), *_factoryIID);
    ASSERT_TRUE(_factory);
  }
  void DropContainer() {
    // The factory was obtained from the container, so it goes first.
    _factory.reset();
    _container.reset();
  }

  Ref<QAXISpecObject> Make(const char* iStartUp, const std::string& iName) {
    QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
    QAXISpecObject_var made;
    EXPECT_EQ(handler.Instanciate(made, QAXBaseUnknown_var(_container.get()),
                                  QAXUnicodeString(iName.c_str())),
              S_OK)
        << iStartUp;
    QAXISpecObject* feature = made;
    // The handle gives up its reference when the method returns, so the Ref needs one of its own.
    if (feature)
      feature->AddRef();
    return Ref<QAXISpecObject>(feature);
  }

  // A chapter feature with its default values; iVersion < 0 leaves "Version" unvalued.
  Ref<QAXICatalogChapter> MakeChapter(const std::string& iName, int iVersion = 7) {
    // The name "Screws" gives a chapter feature "QAXSU_Screws" and a values feature "Screws";
    // FindChapter puts the same prefix back.
    Ref<QAXISpecObject> feature = Make("QAXCatalogChapter", "QAXSU_" + iName);
    Ref<QAXISpecObject> values = Make("QAXCatalogDescription", iName);
    if (!feature || !values)
      return nullptr;
    if (iVersion >= 0)
      SetInteger(values.get(), "Version", iVersion);
    SetFeature(feature.get(), "DefaultValues", values.get());
    // The chapter interface carries its own reference, so both feature Refs may be released on
    // return.
    return Chapter(feature.get());
  }

  Ref<QAXICatalogChapter> Chapter(QAXBaseUnknown* iFeature) {
    return Ask<QAXICatalogChapter>(iFeature, *_chapterIID);
  }

  Ref<QAXICatalogChapter> FindChapter(const std::string& iName) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    void* found = nullptr;
    // The chapter interface is requested directly, which is what makes the cast below valid; a
    // name not found leaves an empty Ref.
    if (container)
      container->FindMember(QAXUnicodeString(("QAXSU_" + iName).c_str()), *_chapterIID, &found);
    return Ref<QAXICatalogChapter>(static_cast<QAXICatalogChapter*>(found));
  }

  Ref<QAXICatalogKeyword> Add(QAXICatalogChapter& iChapter, const char* iName,
                              const char* iTypeName) {
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_EQ(iChapter.AddKeyword(QAXUnicodeString(iName), QAXUnicodeString(iTypeName), keyword),
              S_OK)
        << iName;
    return Ref<QAXICatalogKeyword>(keyword);
  }

  // Unlike Add, this does not check the result code, so a test can look for a keyword that should
  // be absent and get an empty Ref.
  Ref<QAXICatalogKeyword> Find(QAXICatalogChapter& iChapter, const char* iName) {
    QAXICatalogKeyword* keyword = nullptr;
    iChapter.FindKeyword(QAXUnicodeString(iName), keyword);
    return Ref<QAXICatalogKeyword>(keyword);
  }

  int LiteralCount() {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> literals(
        container ? container->ListMembers("QAXIFepParm") : nullptr);
    // -1 means no list could be had, as opposed to 0 for a container without literals.
    return literals ? literals->Size() : -1;
  }

  TempDir _dir;
  // Borrowed: the fixture holds no reference on the document.
  QAXDocument* _doc = nullptr;
  const IID* _chapterIID = nullptr;
  const IID* _keywordIID = nullptr;
  const IID* _factoryIID = nullptr;
  Ref<QAXBaseUnknown> _container;
  Ref<QAXICatalogKeywordFactory> _factory;
};

} // namespace kelvory::test::chapterkw
