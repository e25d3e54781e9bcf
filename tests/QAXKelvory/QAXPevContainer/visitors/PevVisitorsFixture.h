// The walks and visitors of the catalog model reached through their exported symbols, over a
// small catalog built from features in a new "catalog" document.
//
// The catalog interfaces of chapters, descriptions and keywords come from extensions not written
// yet; stand-in extensions answer them here for the features of the catalog model (registered
// for each test, removed before the library unloads). Everything else of a feature, its
// attributes, instances and father, is the platform's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogTreeDoubles.h"
#include "CatalogInterfaceDoubles.h"
#include "KelvoryCatalogFixture.h"
#include "../../../../QAXKelvory/QAXPevContainer/src/visitors/QAXListPtrQAXPevPntngAttrAccess.h"
#include "../../../../QAXKelvory/QAXPevContainer/src/visitors/QAXPevPntdChapterVisitor.h"
#include "../../../../QAXKelvory/QAXPevContainer/src/visitors/QAXPevPntdSpecObjVisitor.h"
#include "../../../../QAXKelvory/QAXPevContainer/src/visitors/QAXPevPrivateServices.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFillDictionary.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXISpecObject_var.h"
#include "QAXOsmSUHandler.h"
#include "QAXSession.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

class QAXPevPntngAttrAccess;

namespace kelvory::test::pev {

using ErrorType = QAXPevPrivateServices::AttrErrorType;

// Symbols of the library.
using ChapterWalkFn = HRESULT(QAXICatalogChapter&, QAXPevPntdSpecObjVisitor&, ErrorType*);
using DescWalkFn = HRESULT(QAXICatalogDescription&, QAXPevPntdSpecObjVisitor&);
using PointingKVFn = HRESULT(QAXICatalogChapter&, QAXICatalogKeyword&, QAXPevPntdSpecObjVisitor&);
using ChapterDVFn = HRESULT(QAXICatalogChapter&, QAXICatalogDescription*&);
using VersionFn = int(QAXICatalogDescription&);
using DescChapterFn = HRESULT(QAXICatalogDescription&, QAXICatalogChapter*&);
using KVDescFn = HRESULT(QAXISpecObject&, QAXICatalogDescription*&);
using KVChapterFn = HRESULT(QAXISpecObject&, QAXICatalogChapter*&);
using KVKeywordFn = HRESULT(QAXISpecObject&, QAXICatalogKeyword*&);
using CompareFn = int(void*, void*);
using AppendOrderedFn = void(QAXPevPntngAttrAccess&, const QAXListPtrQAXPevPntngAttrAccess&,
                             QAXListPtrQAXPevPntngAttrAccess&, QAXSysSimpleHashTable&);
using RecordFieldFn = QAXBaseUnknown*(const QAXPevPntngAttrAccess*);
using RecordStepFn = int(const QAXPevPntngAttrAccess*);
using RecordSetStepFn = void(QAXPevPntngAttrAccess*, int);
using RecordDtorFn = void(QAXPevPntngAttrAccess*);
using SortFn = void(void**&, int, int (*)(void*, void*));
using SetFeatureProbeFn = void(QAXISpecObject**);
using GetFeatureProbeFn = QAXISpecObject**();

#define KELVORY_PEV_SERVICE(name, len) "_ZN21QAXPevPrivateServices" #len #name
inline const char* const kAllDesc = KELVORY_PEV_SERVICE(
    GetChapterAllDesc, 17) "ER18QAXICatalogChapterR24QAXPevPntdSpecObjVisitorPNS_13AttrErrorTypeE";
inline const char* const kAllKV = KELVORY_PEV_SERVICE(
    GetChapterAllKV, 15) "ER18QAXICatalogChapterR24QAXPevPntdSpecObjVisitorPNS_13AttrErrorTypeE";
inline const char* const kListOfDV = KELVORY_PEV_SERVICE(
    GetChapterListOfDV, 18) "ER18QAXICatalogChapterR24QAXPevPntdSpecObjVisitorPNS_13AttrErrorTypeE";
inline const char* const kListOfPQ = KELVORY_PEV_SERVICE(
    GetChapterListOfPQ, 18) "ER18QAXICatalogChapterR24QAXPevPntdSpecObjVisitorPNS_13AttrErrorTypeE";
inline const char* const kListOfDesc =
    KELVORY_PEV_SERVICE(GetChapterListOfDesc,
                        20) "ER18QAXICatalogChapterR24QAXPevPntdSpecObjVisitorPNS_13AttrErrorTypeE";
inline const char* const kDescKV = KELVORY_PEV_SERVICE(
    GetDescKeywordsValues, 21) "ER22QAXICatalogDescriptionR24QAXPevPntdSpecObjVisitor";
inline const char* const kPointingKV = KELVORY_PEV_SERVICE(
    GetChapterPointingKV,
    20) "ER18QAXICatalogChapterR18QAXICatalogKeywordR24QAXPevPntdSpecObjVisitor";
inline const char* const kChapterDV = KELVORY_PEV_SERVICE(
    GetChapterDefaultValues, 23) "ER18QAXICatalogChapterRP22QAXICatalogDescription";
inline const char* const kQueryDV = KELVORY_PEV_SERVICE(
    GetPQDefaultValues, 18) "ER26QAXICatalogPersistentQueryRP22QAXICatalogDescription";
inline const char* const kVersion =
    KELVORY_PEV_SERVICE(GetDescCatalogVersion, 21) "ER22QAXICatalogDescription";
inline const char* const kDescChapter = KELVORY_PEV_SERVICE(
    GetDescContainingChapter, 24) "ER22QAXICatalogDescriptionRP18QAXICatalogChapter";
inline const char* const kKVDesc =
    KELVORY_PEV_SERVICE(GetKVContainingDesc, 19) "ER14QAXISpecObjectRP22QAXICatalogDescription";
inline const char* const kKVChapter =
    KELVORY_PEV_SERVICE(GetKVContainingChapter, 22) "ER14QAXISpecObjectRP18QAXICatalogChapter";
inline const char* const kKVKeyword =
    KELVORY_PEV_SERVICE(GetKVKeyword, 12) "ER14QAXISpecObjectRP18QAXICatalogKeyword";
#undef KELVORY_PEV_SERVICE

inline const char* const kCompareOnPntdRef = "_ZN21QAXPevPntngAttrAccess16CompareOnPntdRefEPvS0_";
inline const char* const kAppendOrdered =
    "_ZN21QAXPevPntngAttrAccess25AppendPntdInstThenPntdRefERS_RK31QAXListPtrQAXPevPntngAttrAccessR"
    "S1_R21QAXSysSimpleHashTable";
inline const char* const kRecordSpecObj = "_ZNK21QAXPevPntngAttrAccess10GetSpecObjEv";
inline const char* const kRecordAccess = "_ZNK21QAXPevPntngAttrAccess13GetAttrAccessEv";
inline const char* const kRecordKey = "_ZNK21QAXPevPntngAttrAccess10GetAttrKeyEv";
inline const char* const kRecordPointed = "_ZNK21QAXPevPntngAttrAccess17GetPointedSpecObjEv";
inline const char* const kRecordGetStep = "_ZNK21QAXPevPntngAttrAccess7GetStepEv";
inline const char* const kRecordSetStep = "_ZN21QAXPevPntngAttrAccess7SetStepEi";
inline const char* const kRecordCtor =
    "_ZN21QAXPevPntngAttrAccessC1ER14QAXISpecObjectR18QAXISpecAttrAccessR15QAXISpecAttrKeyS1_";
inline const char* const kRecordDtor = "_ZN21QAXPevPntngAttrAccessD1Ev";
inline const char* const kSort = "_ZN18QAXCatalogServices4SortERPPviPFiS0_S0_E";
inline const char* const kSetFeatureProbe =
    "_ZN18QAXCatalogServices21SetSpecObjPtrCriteriaEPP14QAXISpecObject";
inline const char* const kGetFeatureProbe = "_ZN18QAXCatalogServices21GetSpecObjPtrCriteriaEv";

// Constructors of the visitors, fillers and wrappers.
inline const char* const kSpecObjFillerCtor =
    "_ZN27QAXPevPntdSpecObjListFillerC1ER28QAXListValQAXISpecObject_var";
inline const char* const kDescFillerCtor =
    "_ZN24QAXPevPntdDescListFillerC1ER36QAXListValQAXICatalogDescription_var";
inline const char* const kQueryFillerCtor =
    "_ZN22QAXPevPntdPQListFillerC1ER40QAXListValQAXICatalogPersistentQuery_var";
inline const char* const kRecordFillerCtor =
    "_ZN31QAXPevPntngAttrAccessListFillerC1ER31QAXListPtrQAXPevPntngAttrAccess";
inline const char* const kDescKVWrapperCtor =
    "_ZN23QAXPevPntdDescKVVisitorC1ER24QAXPevPntdSpecObjVisitor";
inline const char* const kPQDVWrapperCtor =
    "_ZN21QAXPevPntdPQDVVisitorC1ER24QAXPevPntdSpecObjVisitor";
inline const char* const kChapterFillerCtor =
    "_ZN27QAXPevPntdChapterListFillerC1ER32QAXListValQAXICatalogChapter_var";
inline const char* const kExceptExtFillerCtor =
    "_ZN36QAXPevPntdChapterExceptExtListFillerC1ER32QAXListValQAXICatalogChapter_varRK11QAXDocume"
    "nt";

// An object of an exported visitor class made by its constructor symbol in storage of the size
// its class declares (every visitor holds at most two pointers), and destroyed through its
// virtual destructor.
template <class Base> class LibraryVisitor {
public:
  template <class... A> LibraryVisitor(const char* iConstructor, A&... iArgs) {
    auto* constructor = LibraryFunction<void(void*, A&...)>(iConstructor);
    if (constructor) {
      constructor(&_storage, iArgs...);
      _made = true;
    }
  }
  LibraryVisitor(const LibraryVisitor&) = delete;
  LibraryVisitor& operator=(const LibraryVisitor&) = delete;
  ~LibraryVisitor() {
    if (_made)
      Get().~Base();
  }
  Base& Get() { return *reinterpret_cast<Base*>(&_storage); }

private:
  alignas(void*) unsigned char _storage[sizeof(void*) * 4] = {};
  bool _made = false;
};
using SpecObjVisitor = LibraryVisitor<QAXPevPntdSpecObjVisitor>;
using ChapterVisitor = LibraryVisitor<QAXPevPntdChapterVisitor>;

// One submission as a visitor received it.
struct Submission {
  QAXISpecObject_var pointing;
  std::string key;
  QAXISpecObject_var pointed;
};

// A visitor that keeps what it receives: it accepts iLimit submissions (all when negative), and
// answers iFailAt's submission (counted from 1) with E_ABORT.
class Recorder : public QAXPevPntdSpecObjVisitor {
public:
  explicit Recorder(int iLimit = -1, int iFailAt = 0) : _limit(iLimit), _failAt(iFailAt) {}
  bool AcceptsMore() const override { return _limit < 0 || (int)received.size() < _limit; }
  HRESULT Submit(QAXISpecObject& iPointing, QAXISpecAttrAccess& iAccess, QAXISpecAttrKey& iKey,
                 QAXISpecObject& iPointed) override {
    EXPECT_EQ(iPointing.GetImpl(), iAccess.GetImpl());
    received.push_back(
        {QAXISpecObject_var(&iPointing), iKey.GetName(), QAXISpecObject_var(&iPointed)});
    if ((int)received.size() == _failAt)
      return E_ABORT;
    return answer;
  }
  std::vector<Submission> received;
  HRESULT answer = S_OK;

private:
  int _limit;
  int _failAt;
};

// Registers the stand-in catalog interfaces on the catalog model's features.
class StandInExtensions {
public:
  StandInExtensions();
  ~StandInExtensions();
  StandInExtensions(const StandInExtensions&) = delete;
  StandInExtensions& operator=(const StandInExtensions&) = delete;

private:
  std::vector<std::unique_ptr<QAXFillDictionary>> _rows;
};

// The late type of the keywords of these tests: free features that answer QAXICatalogKeyword.
inline const char* const kKeywordType = "KelvoryTestKeyword";

// The fixture catalog: a chapter of version 7 whose default values hold two keyword values, two
// descriptions instantiated from them, a persistent query with its default values and one stored
// result, and a family default values.
struct Catalog {
  QAXISpecObject_var chapter, dv, kv1, kv2, keyword1, keyword2, d1, d2, query, queryDV, result,
      familyDV;
};

class PevVisitorsTest : public KelvoryLoaded {
protected:
  void SetUp() override;
  void TearDown() override;

  QAXISpecObject_var Make(const char* iStartUp, const char* iName);
  QAXISpecObject_var MakeKeyword(const char* iName);
  QAXISpecObject_var Instance(QAXISpecObject* iReference);
  // The fixture catalog, its descriptions in "Descriptions" in the order d1, d2, result.
  Catalog Build();

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  QAXBaseUnknown_var _container;
  std::unique_ptr<StandInExtensions> _standIns;
};

// Appends to a list attribute (SetFeature's position 0).
inline void AppendFeature(QAXBaseUnknown* iFeature, const char* iAttr, QAXISpecObject* iValue) {
  SetFeature(iFeature, iAttr, iValue);
}

// The catalog interfaces of a feature, one reference held by the handle.
QAX_var<QAXICatalogChapter> AsChapter(QAXBaseUnknown* iFeature);
QAX_var<QAXICatalogDescription> AsDescription(QAXBaseUnknown* iFeature);
QAX_var<QAXICatalogKeyword> AsKeyword(QAXBaseUnknown* iFeature);

// The pointed features of the submissions, and what each is expected to be.
std::vector<QAXBaseUnknown*> PointedImpls(const std::vector<Submission>& iReceived);
std::vector<QAXBaseUnknown*> Impls(std::initializer_list<QAXISpecObject*> iFeatures);

} // namespace kelvory::test::pev
