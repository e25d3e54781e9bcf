// The keyword values of a chapter that refer to a keyword, and their instances. The features
// that point to the keyword come from the model's reverse index; an identity set submits each
// keyword value once.
#include <vector>

#include "QAXCatalogServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPevNames.h"
#include "QAXPevPntdSpecObjVisitor.h"
#include "QAXPevPrivateServices.h"
#include "QAXSpecIterator.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

namespace {

// The walk's state: the walked chapter and keyword, the visitor and the keyword values already
// submitted (one reference each, released at the end).
class PointingKVWalk {
public:
  // Chapter and keyword are kept as plain implementation pointers for identity tests, and the
  // visitor by reference, so all three must outlive the walk. The hash and compare functions work
  // on implementations, so two interface pointers to one keyword value count as the same entry.
  PointingKVWalk(QAXICatalogChapter& iChapter, QAXICatalogKeyword& iKeyword,
                 QAXPevPntdSpecObjVisitor& iVisitor, int iSizeHint)
      : _chapterImpl(iChapter.GetImpl()), _keywordImpl(iKeyword.GetImpl()), _visitor(iVisitor),
        _submitted(iSizeHint, &QAXCatalogServices::SimpleHashOnImpl,
                   &QAXCatalogServices::SimpleCompareOnImpl) {}
  // A copy would release the references held in the set a second time.
  PointingKVWalk(const PointingKVWalk&) = delete;
  PointingKVWalk& operator=(const PointingKVWalk&) = delete;
  // Gives back the one reference Submit took for each entry. The table is still intact here, since
  // members are destroyed after this body.
  ~PointingKVWalk() {
    int state = 0;
    while (void* element = _submitted.Next(state))
      static_cast<QAXBaseUnknown*>(element)->Release();
  }

  // FirstPass must run before SecondPass, which looks for instances only of what the first pass
  // collected.
  HRESULT FirstPass(QAXListValQAXBaseUnknown_var& iPointing);
  HRESULT SecondPass();
  int CollectedCount() const { return (int)_collected.size(); }

private:
  // oSubmitted becomes true only when the visitor is actually called; S_OK with false means the
  // value was passed over.
  HRESULT Submit(QAXISpecObject& iKeywordValue, bool& oSubmitted);

  QAXBaseUnknown* _chapterImpl;
  QAXBaseUnknown* _keywordImpl;
  QAXPevPntdSpecObjVisitor& _visitor;
  QAXSysSimpleHashTable _submitted;
  std::vector<QAXISpecObject*> _collected; // references held by _submitted
};

// Finds the description and chapter above the keyword value, drops values of other chapters and
// repeats, then submits the relation from the description's side. Both passes go through here, so
// one set covers directly pointing values and instances alike.
HRESULT PointingKVWalk::Submit(QAXISpecObject& iKeywordValue, bool& oSubmitted) {
  oSubmitted = false;
  QAXICatalogDescription* rawDescription = nullptr;
  HRESULT hr = QAXPevPrivateServices::GetKVContainingDesc(iKeywordValue, rawDescription);
  if (FAILED(hr))
    return E_FAIL;
  QAXICatalogDescription_var description(rawDescription);
  rawDescription->Release();

  QAXICatalogChapter* pContainingChapter = nullptr;
  hr = QAXPevPrivateServices::GetDescContainingChapter(*description, pContainingChapter);
  QAXICatalogChapter_var containingChapter(pContainingChapter);
  if (pContainingChapter)
    pContainingChapter->Release();
  QAXBaseUnknown* ipChapterImpl = _chapterImpl;
  // A value in another chapter is skipped with S_OK, as the keyword may be used by several
  // chapters. When no chapter was found, the lookup's failure is passed on instead and ends the
  // pass.
  if (!QAXCheck(pContainingChapter != NULL && pContainingChapter->GetImpl() == ipChapterImpl))
    return FAILED(hr) ? hr : S_OK;

  QAXBaseUnknown* keywordValue = &iKeywordValue;
  if (_submitted.Locate(keywordValue))
    return S_OK;
  // This reference keeps the value alive after the caller's handle goes; the pointer in _collected
  // relies on it.
  keywordValue->AddRef();
  _submitted.Insert(keywordValue);
  _collected.push_back(&iKeywordValue);

  QAXISpecAttrAccess* rawAccess = nullptr;
  QAXISpecAttrKey* rawKey = nullptr;
  // Access and key are those of the description, because the submitted relation runs from the
  // description's list to the value.
  hr = QAXCatalogServices::GetAttrAccessAndKey(*description, strPevKeywordsValues, rawAccess,
                                               rawKey);
  QAXISpecAttrAccess_var access(rawAccess);
  QAXISpecAttrKey_var key(rawKey);
  if (rawAccess)
    rawAccess->Release();
  if (rawKey)
    rawKey->Release();
  if (FAILED(hr))
    return hr;
  QAXAssert(!!access && !!key);
  QAXISpecObject_var descriptionFeature(static_cast<QAXICatalogDescription*>(description));
  if (!descriptionFeature)
    return E_FAIL;
  oSubmitted = true;
  return _visitor.Submit(*descriptionFeature, *access, *key, iKeywordValue);
}

HRESULT PointingKVWalk::FirstPass(QAXListValQAXBaseUnknown_var& iPointing) {
  HRESULT hr = S_OK;
  std::string valueType = strPevCatalogValue.ToUTF8();
  // The list counts from 1. Only a negative result ends the loop; a non-negative one from the
  // visitor lets it go on.
  for (int i = 1; i <= iPointing.Size() && SUCCEEDED(hr); ++i) {
    QAXISpecObject_var HPntngSpecObj(iPointing[i]);
    if (!QAXCheck(!!HPntngSpecObj))
      return E_FAIL;
    QAXBaseUnknown* impl = HPntngSpecObj->GetImpl();
    // Features of other types may also point to the keyword; they are passed over without an
    // error.
    if (!impl || !impl->IsAKindOf(valueType.c_str()))
      continue;
    bool KVIsSubmitted = false;
    hr = Submit(*HPntngSpecObj, KVIsSubmitted);
    // A soft check only: a value that was skipped as foreign or repeated does not stop the pass.
    QAXCheck(FAILED(hr) || KVIsSubmitted);
  }
  return hr;
}

HRESULT PointingKVWalk::SecondPass() {
  HRESULT hr = S_OK;
  // Submit appends the instances to _collected too, so the count is fixed beforehand. With 3
  // values from the first pass and 2 instances added, k still runs from 0 to 2. Indexing also
  // stays valid when the vector grows, where an iterator would not.
  const size_t count = _collected.size();
  for (size_t k = 0; k < count && SUCCEEDED(hr); ++k) {
    QAXSpecIterator* instances = QAXSpecObjServices::ListAllInstances(_collected[k]);
    if (!instances)
      continue;
    QAXISpecObject* raw = nullptr;
    // A failing Next marks the end of the instances and is not stored in hr, so running out is no
    // error.
    while (SUCCEEDED(hr) && SUCCEEDED(instances->Next(raw))) {
      QAXISpecObject_var HInstKV(raw);
      raw->Release();
      if (!QAXCheck(!!HInstKV))
        continue;
      QAXICatalogKeyword* rawKeyword = nullptr;
      hr = QAXPevPrivateServices::GetKVKeyword(*HInstKV, rawKeyword);
      QAXICatalogKeyword_var keyword(rawKeyword);
      if (rawKeyword)
        rawKeyword->Release();
      if (FAILED(hr))
        break;
      // An instance must refer to the same keyword as the walk. One that refers to another ends
      // the whole walk with E_FAIL; values already submitted stay with the visitor.
      if (keyword->GetImpl() != _keywordImpl) {
        hr = E_FAIL;
        break;
      }
      bool submitted = false;
      hr = Submit(*HInstKV, submitted);
    }
    // The breaks above leave only the inner loop, so the iterator is deleted after a failure as
    // well.
    delete instances;
  }
  return hr;
}

} // namespace

HRESULT QAXPevPrivateServices::GetChapterPointingKV(QAXICatalogChapter& iChapter,
                                                    QAXICatalogKeyword& iKeyword,
                                                    QAXPevPntdSpecObjVisitor& iVisitor) {
  QAXISpecAttrAccess_var keywordAccess(&iKeyword);
  if (!keywordAccess)
    return E_FAIL;
  // The returned list is owned here and is deleted on both paths. An empty list fails at once; a
  // null one skips the first pass and fails at the count below.
  QAXListValQAXBaseUnknown_var* pointing = keywordAccess->ListPointingObjects(IID_QAXISpecObject);
  if (pointing && pointing->Size() == 0) {
    delete pointing;
    return E_FAIL;
  }

  PointingKVWalk walk(iChapter, iKeyword, iVisitor, pointing ? pointing->Size() : 0);
  HRESULT hr = S_OK;
  if (pointing) {
    hr = walk.FirstPass(*pointing);
    delete pointing;
  }
  // The count is tested before hr: a failure that came before anything was collected is answered
  // as E_FAIL, while a later one keeps its own code.
  int NbKV = walk.CollectedCount();
  if (!QAXCheck(NbKV > 0))
    return E_FAIL;
  if (FAILED(hr))
    return hr;
  return walk.SecondPass();
}
