// The exported catalog services by their symbols, and a fixture with the library loaded, a fresh
// session, a private directory and a new "catalog" document whose two containers the test makes
// itself, with features made from the start-ups of "QAXCatalogModel.feat".
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "KelvoryCatalogFixture.h"
#include "CatalogTreeDoubles.h"
#include "KelvoryTestSupport.h"
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXInit.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXOsmSUHandler.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

// Lets tests call functions of the loaded library that they reach by exported symbol, and gives
// them a catalog to call these on. A signature alias and a symbol string belong together for a
// call, and nothing but their agreement makes it valid. The fixture loads the library, resets the
// session, records the interface identifiers that the doubles compare with, and takes the
// container of a new catalog document. Make then creates features in that container, the attribute
// helpers fill and read them, and FeatureDescription presents such a feature as a description.
class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogKeyword;
class QAXIDocId;
class QAXListValQAXICatalogKeyword_var;
class QAXListValQAXUnicodeString;

namespace kelvory::test::services {

// Stands in the aliases for the library's own NameAttrStatusEnum, which the symbols name. The
// library writes through a reference to it, so size and values have to agree with the library's
// enum.
enum NameState { Absent = 0, NotValued = 1, Valued = 2 };

using CutFn = void(QAXUnicodeString&);
using CutNameIsBytesFn = bool(std::basic_string_view<unsigned char>,
                              std::basic_string_view<unsigned char>);
using AccessAndKeyFn = HRESULT(QAXBaseUnknown&, const QAXUnicodeString&, QAXISpecAttrAccess*&,
                               QAXISpecAttrKey*&);
using NameAttrFn = HRESULT(QAXISpecAttrAccess&, NameState&, QAXUnicodeString&);
using GetNameKeywordFn = HRESULT(QAXICatalogDescription&, NameState&, QAXUnicodeString&);
using SetNameKeywordFn = HRESULT(QAXICatalogDescription&, QAXUnicodeString);
using AliasFn = HRESULT(QAXBaseUnknown&, QAXUnicodeString&, unsigned char&);
using ValueByNameFn = HRESULT(QAXICatalogDescription&, const QAXUnicodeString&, QAXISpecObject*&);
using KeywordOfValueFn = HRESULT(QAXICatalogChapter&, QAXISpecObject&, QAXICatalogKeyword*&);
using CompareFn = int(void*, void*);
using HashFn = unsigned int(void*);
using SortFn = void(void**&, int, int (*)(void*, void*));
using LookupOneFn = int(void**&, int, int (*)(void*, void*), void*);
using LookupAllFn = void(void**&, int, int (*)(void*, void*), void*, int*, int*);
using SetNameProbeFn = void(const QAXUnicodeString*);
using GetNameProbeFn = const QAXUnicodeString*();
using SetFeatureProbeFn = void(QAXISpecObject**);
using GetFeatureProbeFn = QAXISpecObject**();
using FatherFn = HRESULT(QAXICatalogChapter*, QAXICatalogChapter*&);
using DocNameFn = HRESULT(QAXIDocId*, QAXUnicodeString&);
using DocNameByTextsFn = HRESULT(QAXUnicodeString&, QAXUnicodeString&, QAXUnicodeString&,
                                 QAXUnicodeString&);
using DescNameFromDocFn = HRESULT(QAXIDocId&, QAXUnicodeString&);
using SubChapterKeywordsFn = QAXListValQAXICatalogKeyword_var*(const QAXICatalogChapter*,
                                                               QAXListValQAXUnicodeString*&,
                                                               unsigned long);

// The symbols encode the parameters but not the return type. Here 16 is the length of the
// function's name and R marks a reference, which matches CutFn's QAXUnicodeString&. A wrong
// parameter in an alias can be found by reading the symbol; a wrong return type cannot.
inline const char* const kCut = "_ZN18QAXCatalogServices16CutSpecObjNameNbER16QAXUnicodeString";
inline const char* const kCutNameIsBytes =
    "_ZN18QAXCatalogServices9CutNameIsESt17basic_string_viewIhSt11char_traitsIhEES3_";
// Long symbols are split into adjacent literals that the compiler joins, often in the middle of a
// name. A blank or a lost character at the seam would make the lookup fail.
inline const char* const kAccessAndKey =
    "_ZN18QAXCatalogServices19GetAttrAccessAndKeyER14QAXBaseUnknownRK16QAXUnicodeStringRP18QAXISp"
    "ecAttrAccessRP15QAXISpecAttrKey";
inline const char* const kNameAttr = "_ZN18QAXCatalogServices14GetNameAttrValER18QAXISpecAttrAcces"
                                     "sRNS_18NameAttrStatusEnumER16QAXUnicodeString";
inline const char* const kGetNameKeyword =
    "_ZN18QAXCatalogServices21GetDescNameKeywordValER22QAXICatalogDescriptionRNS_18NameAttrStatusE"
    "numER16QAXUnicodeString";
// No R stands before the last type, so the text is passed by value, unlike in the getter above.
// SetNameKeywordFn has to keep it that way.
inline const char* const kSetNameKeyword =
    "_ZN18QAXCatalogServices21SetDescNameKeywordValER22QAXICatalogDescription16QAXUnicodeString";
inline const char* const kAlias =
    "_ZN18QAXCatalogServices22GetChapterAndDescAliasER14QAXBaseUnknownR16QAXUnicodeStringRh";
inline const char* const kValueByName = "_ZN18QAXCatalogServices22GetDescKVFromKwdSONameER22QAXICat"
                                        "alogDescriptionRK16QAXUnicodeStringRP14QAXISpecObject";
inline const char* const kKeywordOfValue =
    "_ZN18QAXCatalogServices22GetChapKwdFromKVSONameER18QAXICatalogChapterR14QAXISpecObjectRP18QAXI"
    "CatalogKeyword";
inline const char* const kCompareOnImpl = "_ZN18QAXCatalogServices13CompareOnImplEPvS0_";
inline const char* const kSimpleCompareOnImpl =
    "_ZN18QAXCatalogServices19SimpleCompareOnImplEPvS0_";
inline const char* const kSimpleHashOnImpl = "_ZN18QAXCatalogServices16SimpleHashOnImplEPv";
inline const char* const kCompareByName =
    "_ZN18QAXCatalogServices29SimpleCompareDescOrChapByNameEPvS0_";
inline const char* const kHashByName = "_ZN18QAXCatalogServices26SimpleHashDescOrChapByNameEPv";
// RPPv is a reference to a void**, so the function can replace the caller's array pointer as well
// as reorder what it points to. The alias must therefore keep void**& and not void**.
inline const char* const kSort = "_ZN18QAXCatalogServices4SortERPPviPFiS0_S0_E";
inline const char* const kLookupOne = "_ZN18QAXCatalogServices9LookupOneERPPviPFiS0_S0_ES0_";
inline const char* const kLookupAll = "_ZN18QAXCatalogServices9LookupAllERPPviPFiS0_S0_ES0_PiS5_";
inline const char* const kSetNameProbe =
    "_ZN18QAXCatalogServices19SetNameCriteriaAddrEPK16QAXUnicodeString";
// The final v means no parameters. The pointer type returned is stated in GetNameProbeFn alone.
inline const char* const kGetNameProbe = "_ZN18QAXCatalogServices19GetNameCriteriaAddrEv";
// PP is a pointer to a pointer: the probe holds the address of the caller's feature pointer, so
// that variable has to live for as long as the probe is used.
inline const char* const kSetFeatureProbe =
    "_ZN18QAXCatalogServices21SetSpecObjPtrCriteriaEPP14QAXISpecObject";
inline const char* const kGetFeatureProbe = "_ZN18QAXCatalogServices21GetSpecObjPtrCriteriaEv";
// Without the N after _Z this is a function outside any class or namespace. RS0_ refers back to
// the chapter pointer type, which makes the second parameter a reference to such a pointer.
inline const char* const kFather = "_Z17FindFatherChapterP18QAXICatalogChapterRS0_";
inline const char* const kDocName = "_Z17GetDocDisplayNameP9QAXIDocIdR16QAXUnicodeString";
// Shares its function name with the symbol above and differs in the parameters alone, four texts
// by reference, so the two need separate aliases.
inline const char* const kDocNameByTexts = "_Z17GetDocDisplayNameR16QAXUnicodeStringS0_S0_S0_";
inline const char* const kDescNameFromDoc =
    "_ZN18QAXCatalogServices18GetDescNameFromDocER9QAXIDocIdR16QAXUnicodeString";
// PK marks the chapter as const, RP the list as a reference to a pointer, and the m at the end an
// unsigned long.
inline const char* const kSubChapterKeywords =
    "_Z25ListKeywordsOfSubChaptersPK18QAXICatalogChapterRP26QAXListValQAXUnicodeStringm";
// The editor's sub-chapter service, which the walks below a chapter follow.
inline const char* const kGetSubChapter =
    "_Z13GetSubChapterP22QAXICatalogDescriptionRP18QAXICatalogChapter";

class CatalogServicesTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    // Has to run first: the identifiers looked up below come from the library that it loads.
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
    // The doubles compare requested interfaces with these identifiers, so they are filled before a
    // test can query a double.
    gTreeIds.description = FindLibraryIID("IID_QAXICatalogDescription");
    gTreeIds.queryResult = FindLibraryIID("IID_QAXICatalogQueryResult");
    ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
    // The library's initialisation has made the catalog's containers.
    QAXInit_var init(static_cast<QAXBaseUnknown*>(_doc));
    ASSERT_TRUE(!!init);
    QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
    ASSERT_NE(container, nullptr);
    // GetRootContainer hands over a reference. The member takes its own, so the raw one is
    // released and _container alone keeps the container for the test.
    _container = container;
    container->Release();
  }
  void TearDown() override {
    // The container is let go before the session reset takes its document away, and the base class
    // tears down last, after the identifiers are emptied.
    _container = NULL_var;
    QAXSession::ResetForTests();
    gTreeIds = TreeInterfaceIds();
    KelvoryLoaded::TearDown();
  }

  // A feature of a start-up of the catalog model in the catalog container.
  QAXISpecObject_var Make(const char* iStartUp, const char* iName) {
    QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
    // Stays null when the creation fails, because EXPECT_EQ records the failure and goes on; the
    // caller then gets a null feature.
    QAXISpecObject_var made;
    EXPECT_EQ(handler.Instanciate(made, _container, QAXUnicodeString(iName)), S_OK) << iStartUp;
    return made;
  }

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  QAXBaseUnknown_var _container;
};

// Attribute values of a feature by name, for building fixtures.
inline void SetText(QAXBaseUnknown* iFeature, const char* iAttr, const char* iValue) {
  QAXISpecAttrAccess_var access(iFeature);
  ASSERT_TRUE(!!access);
  QAXISpecAttrAccess* a = access;
  // The key comes with a reference that is released at the end. The assertion below leaves this
  // helper only, not the test that called it.
  QAXISpecAttrKey* key = a->GetAttrKey(iAttr);
  ASSERT_NE(key, nullptr) << iAttr;
  EXPECT_EQ(a->SetString(key, QAXUnicodeString(iValue)), S_OK);
  key->Release();
}

inline std::string GetText(QAXBaseUnknown* iFeature, const char* iAttr) {
  QAXISpecAttrAccess_var access(iFeature);
  QAXISpecAttrAccess* a = access;
  QAXISpecAttrKey* key = a ? a->GetAttrKey(iAttr) : nullptr;
  // A helper that returns a value cannot use the ASSERT macros, so a missing attribute gives this
  // marker text, which differs from the empty text of an attribute without value.
  if (!key)
    return "<no key>";
  std::string text = a->GetString(key).ToUTF8();
  key->Release();
  return text;
}

// Appends iValue to the feature list iAttr of iFeature.
inline void AppendFeature(QAXBaseUnknown* iFeature, const char* iAttr, QAXISpecObject* iValue) {
  QAXISpecAttrAccess_var access(iFeature);
  QAXISpecAttrAccess* a = access;
  ASSERT_NE(a, nullptr);
  QAXISpecAttrKey* key = a->GetAttrKey(iAttr);
  ASSERT_NE(key, nullptr) << iAttr;
  // The 0 given as position is what adds the value at the end of the list.
  EXPECT_EQ(a->SetSpecObject(key, iValue, 0), S_OK);
  key->Release();
}

// A description answered by a real description feature: the catalog interface by the stand-in,
// every other interface (attributes, feature) by the feature.
class FeatureDescription : public DescriptionDouble {
public:
  // The member holds a reference of its own, so the feature lives at least as long as this
  // description.
  explicit FeatureDescription(QAXISpecObject* iFeature)
      : DescriptionDouble("feature description"), _feature(iFeature) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    // Compares with the identifier that the fixture's SetUp stores, so queries make sense only
    // while a CatalogServicesTest is set up.
    if (SameIID(iIID, gTreeIds.description)) {
      // The caller owns the interface it gets and releases it, so a reference is added for it.
      AddRef();
      *oPtr = static_cast<QAXICatalogDescription*>(this);
      return S_OK;
    }
    QAXISpecObject* feature = _feature;
    // What comes back belongs to the feature: a further query on it is answered by the feature and
    // does not return to this double.
    return feature->QueryInterface(iIID, oPtr);
  }

protected:
  // Being protected, it keeps tests from putting a description on the stack or deleting it
  // directly; its end is left to reference counting.
  ~FeatureDescription() override = default;

private:
  QAXISpecObject_var _feature;
};

} // namespace kelvory::test::services
