// The chapter's persistent queries: list, add, remove (with their stored results).
#include <memory>

#include "LifeCycleObject.h"
#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXIAlias.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXIContainer.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXPevNames.h"
#include "QAXSysAssert.h"

using namespace QAXCatalogChapterExtInternal;

// A missing attribute or an empty list gives E_FAIL before ioQueries is touched, so a list passed
// in then keeps its old contents. Otherwise it is emptied and refilled, and a null pointer gets a
// new list that passes to the caller.
HRESULT
QAXCatalogChapterExt::ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*& ioQueries) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevPersistentQueries);
  if (!key)
    return E_FAIL;
  const int count = access->GetListSize(key);
  if (count <= 0)
    return E_FAIL;
  if (!ioQueries)
    ioQueries = new QAXListValQAXICatalogPersistentQuery_var;
  else
    ioQueries->RemoveAll();
  // Positions in the attribute's list start at 1. A null feature is skipped, so the result can be
  // shorter than count.
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var feature = QAXAdopt(access->GetSpecObject(key, i));
    // A feature that is no query enters as a null handle.
    if (!!feature)
      ioQueries->Append(QAXICatalogPersistentQuery_var(feature));
  }
  return S_OK;
}

// The feature is made first, then proved to be a query, then named, and enters the chapter's list
// last, so nothing that is not a query gets into the list.
HRESULT QAXCatalogChapterExt::AddPersistentQuery(const QAXUnicodeString& iName,
                                                 QAXICatalogPersistentQuery*& oQuery) {
  oQuery = nullptr;
  if (iName.IsEmpty())
    return E_FAIL;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXAssert(!!feature);
  QAXIContainer_var container = QAXAdopt(feature->GetFeatContainer());
  QAXISpecObject_var made;
  // The query is made in the chapter's own container with an empty feature name; iName is given
  // further down as its alias.
  InstantiateStartUp(made, QAXBaseUnknown_var(container), QAXString("QAXCatalogPersistentQuery"),
                     QAXUnicodeString());
  if (!made)
    return E_FAIL;
  if (FAILED(made->QueryInterface(IID_QAXICatalogPersistentQuery, (void**)&oQuery)) || !oQuery) {
    // Not a query: nothing of it stays.
    oQuery = nullptr;
    // The feature already exists in the container at this point, so it has to be removed
    // explicitly.
    LifeCycleObject_var life(made);
    if (!!life)
      life->remove();
    return E_FAIL;
  }
  // A query without an alias interface is still added, only unnamed.
  QAXIAlias_var alias(made);
  if (!!alias)
    alias->SetAlias(iName);
  QAXISpecAttrAccess_var access(feature);
  QAXISpecAttrKey_var key = KeyOf(access, strPevPersistentQueries);
  if (!key)
    return E_FAIL;
  return FAILED(access->SetSpecObject(key, made)) ? E_FAIL : S_OK;
}

// With iMode 1 the stored results go with the query; any other value keeps them in the chapter.
// The results are handled first because only the query can list them, and a failed listing does
// not stop the query from leaving the list.
HRESULT QAXCatalogChapterExt::RemovePersistentQuery(QAXICatalogPersistentQuery* iQuery, int iMode) {
  if (!iQuery)
    return E_FAIL;
  QAXListValQAXICatalogDescription_var* results = nullptr;
  const HRESULT listed = iQuery->GetResultDescriptions(results);
  // Takes the list even when the call failed, so every return below frees it.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(results);
  if (SUCCEEDED(listed) && results) {
    if (iMode == 1) {
      // Every stored result leaves "Descriptions" in one pass over the list.
      std::vector<QAXBaseUnknown*> descriptions;
      // These pointers are borrowed from the results list, which must outlive the call to
      // RemoveDescriptionFeatures.
      for (int i = 1; i <= results->Size(); ++i)
        if (QAXICatalogDescription* description = (*results)[i])
          descriptions.push_back(description);
      if (!descriptions.empty())
        RemoveDescriptionFeatures(descriptions, true);
    } else {
      QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
      const std::string from = strPevDefaultValues.ToUTF8();
      const std::string to = strPevListDefaultValues.ToUTF8();
      // The results stay: their prototype, the query's default values, moves to the chapter.
      for (int i = 1; !!feature && i <= results->Size(); ++i) {
        QAXISpecObject_var description((*results)[i]);
        if (!!description)
          description->MoveReference(from.c_str(), feature, to.c_str());
      }
    }
  }
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecObject_var queryFeature(iQuery);
  QAXISpecAttrKey_var key = KeyOf(access, strPevPersistentQueries);
  // This test comes after the results were handled: an E_FAIL from here on does not bring them
  // back.
  if (!access || !queryFeature || !key)
    return E_FAIL;
  return FAILED(access->RemoveValue(key, queryFeature)) ? E_FAIL : S_OK;
}
