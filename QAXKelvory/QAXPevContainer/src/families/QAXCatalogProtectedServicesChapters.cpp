// The chapter walk, the resolved-components directory and the default values of families.
#include "QAXCatalogProtectedServices.h"

#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevNames.h"
#include "QAXPevPrivateServices.h"
#include "QAXPevRecChapterVisitor.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

namespace {

// The table compares entries by address, so two chapters are the same only when they are the same
// implementation object.
int SameAddress(void* iStored, void* iProbe) {
  return iStored == iProbe ? 1 : 0;
}

} // namespace

HRESULT QAXCatalogProtectedServices::GetRecListOfChapters(QAXICatalogChapter& iChapter,
                                                          QAXPevPntdChapterVisitor& iVisitor) {
  QAXSysSimpleHashTable met(0, QAXSimpleHashIt, SameAddress);
  // The start counts as met from the beginning, so a description that leads back to it does not
  // offer it again. GetImpl is used so that different interface handles on one chapter give the
  // same entry.
  met.Insert(iChapter.GetImpl());
  QAXListValQAXICatalogChapter_var current;
  current.Append(QAXICatalogChapter_var(&iChapter));
  QAXListValQAXICatalogChapter_var next;
  QAXPevRecChapterVisitor walk(iVisitor, met);
  HRESULT hr = S_OK;
  // Each pass walks one level and collects the next. If A points to B and C, and B to D, current
  // is {A}, then {B, C}, then {D}, and the empty list after it ends the walk. Any result but S_OK
  // stops both loops and is returned.
  while (current.Size() > 0 && hr == S_OK) {
    for (int i = 1; i <= current.Size() && hr == S_OK; i++) {
      QAXICatalogChapter_var chapter = current[i];
      if (!chapter || !chapter->GetImpl())
        QAXFatalError("AssertionFailed:pCurrentChapter", __FILE__, __LINE__);
      walk.SetCurrent(chapter, &next);
      hr = QAXPevPrivateServices::GetChapterListOfDesc(*chapter, walk, nullptr);
    }
    // The collected level is copied before next is emptied, because the walker fills that same
    // list on the next pass.
    current = next;
    next.RemoveAll();
  }
  return hr;
}

HRESULT QAXCatalogProtectedServices::GetResolvedComponentsPath(QAXUnicodeString& oPath) {
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings();
  if (!settings)
    return E_FAIL;
  // oPath is written before its length is checked, so on E_FAIL with settings present it no longer
  // holds the caller's earlier value.
  settings->GetResolvedComponentsPath(oPath);
  return oPath.GetLengthInChar() > 0 ? S_OK : E_FAIL;
}

HRESULT QAXCatalogProtectedServices::GetListOfDefaultValuesForFamilies(
    QAXICatalogChapter*& iChapter, QAXListValQAXICatalogDescription_var*& oDefaultValues) {
  if (!iChapter || iChapter->IsEndChapter() != 1) {
    oDefaultValues = nullptr;
    return E_FAIL;
  }
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(iChapter));
  QAXISpecAttrKey* key =
      !!access ? access->GetAttrKey(strPevListDefaultValues.ToUTF8().c_str()) : nullptr;
  if (!key) {
    oDefaultValues = nullptr;
    return E_FAIL;
  }
  const int size = access->GetListSize(key);
  if (oDefaultValues)
    oDefaultValues->RemoveAll(); // the caller owns the list it gave
  // From here the caller's pointer names the new list. A caller that passed a list in must have
  // kept another pointer to it in order to free it.
  oDefaultValues = new QAXListValQAXICatalogDescription_var(size);
  HRESULT hr = S_OK;
  for (int i = 1; i <= size; i++) {
    QAXISpecObject* feature = access->GetSpecObject(key, i);
    // One missing feature voids the whole answer: the partly filled list is deleted and null is
    // returned. The loop is left by break, not return, so that the key is still released.
    if (!feature) {
      delete oDefaultValues;
      oDefaultValues = nullptr;
      hr = E_FAIL;
      break;
    }
    oDefaultValues->Append(QAXICatalogDescription_var(static_cast<QAXBaseUnknown*>(feature)));
    feature->Release();
  }
  key->Release();
  return hr;
}
