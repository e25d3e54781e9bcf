// Running a persistent query and storing its results in the owning chapter.
#include <memory>
#include <unordered_map>
#include <vector>

#include "QAXCatalogPersistentQueryExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogQueryMode.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXIFepExpression.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXISynchronize.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevNames.h"
#include "QAXTime.h"

using namespace QAXCatalogChapterExtInternal;

namespace {

// The chapter named iName that the chapter factory of iChapter's container finds, other than
// iOwner (a query in its own catalog would otherwise search its own chapter), or null.
QAXICatalogChapter* FindNamedChapter(QAXBaseUnknown* iChapter, const QAXUnicodeString& iName,
                                     QAXICatalogChapter* iOwner) {
  QAXISpecObject_var feature(iChapter);
  if (!feature || iName.IsEmpty())
    return nullptr;
  QAXIContainer_var container = QAXAdopt(feature->GetFeatContainer());
  QAXICatalogChapterFactory_var factory(container);
  if (!factory)
    return nullptr;
  QAXICatalogChapter* found = nullptr;
  factory->FindChapter(iName, found);
  // The factory hands over a counted reference, so a match on the owner has to be given back
  // before null is returned. A non-null answer leaves here with that reference, which the caller
  // must release.
  if (found && SameImpl(found, iOwner)) {
    found->Release();
    found = nullptr;
  }
  return found;
}

} // namespace

// Takes over the caller's reference on iPointed and answers with one reference: either iPointed
// itself, or a replacement after iPointed was released. The caller therefore must not release
// iPointed afterwards. The owner's name is tried first in iPointed's container; failing that, a
// sub-chapter of iPointed found under that name leads to a second lookup. When neither finds a
// chapter, iPointed is searched as it stands.
QAXICatalogChapter* QAXCatalogPersistentQueryExt::ChapterToSearch(QAXICatalogChapter* iPointed) {
  if (!iPointed || !QAXISpecObject_var(iPointed))
    return iPointed;
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  if (!owner)
    return iPointed;
  const QAXUnicodeString name = owner->GetName();
  if (QAXICatalogChapter* found = FindNamedChapter(iPointed, name, owner)) {
    iPointed->Release();
    return found;
  }
  QAXICatalogChapterPrivate_var priv(iPointed);
  QAXICatalogChapter* sub = nullptr;
  if (!!priv && !name.IsEmpty())
    priv->FindSubChapter(sub, name);
  if (!sub)
    return iPointed;
  // The sub-chapter is not searched itself: it lends its name to a lookup from its own container.
  // Its name is read before the release on the next line.
  QAXICatalogChapter* found = FindNamedChapter(sub, sub->GetName(), owner);
  sub->Release();
  if (!found)
    return iPointed;
  iPointed->Release();
  return found;
}

// The list left in ioResults belongs to the caller, who may pass it in again on the next run. It
// is deleted and nulled before anything can fail, so the early failure returns leave null and not
// results of an earlier run. On the first call ioResults must be null, since it is deleted
// unconditionally.
HRESULT QAXCatalogPersistentQueryExt::RunQuery(int iStore,
                                               QAXListValQAXICatalogDescription_var*& ioResults) {
  delete ioResults;
  ioResults = nullptr;
  QAXIFepExpression* expression = nullptr;
  GetExpression(expression);
  QAXIFepExpression_var held = QAXAdopt(expression);
  if (!held)
    return E_FAIL;
  const QAXUnicodeString body = held->GetBody();

  QAXICatalogChapter* pointed = nullptr;
  GetPointedChapter(pointed, 1);
  // ChapterToSearch has consumed the reference held by pointed, so the adopted handle is the one
  // owner left; releasing pointed here as well would drop a reference too many.
  QAXICatalogChapter_var searched = QAXAdopt(ChapterToSearch(pointed));
  if (!searched)
    return E_FAIL;
  QAXICatalogQuery_var query(searched);
  if (!query)
    return E_FAIL;
  QAXICatalogQueryResult_var result = QAXAdopt(query->RunQuery(body, CatalogQueryOnEndChapters));
  if (!result)
    return E_FAIL;
  ioResults = result->AsAList();
  // The query result is let go here, before anything is stored; what follows works on the list
  // alone.
  result = NULL_var;
  HRESULT hr = S_OK;
  if (iStore == 1) {
    SetLocalStamp(QAXTime::GetCurrentLocalTime());
    hr = StorePersistentQueryResults(ioResults, searched, body);
  }
  return hr;
}

// Brings the stored descriptions in line with iResults by comparing targets. If the previous ones
// point to A, B and C and the query now finds B and D, the one for B is kept, one is created for D
// (made = 1), and those for A and C are removed. Kept and new ones are both synchronized and named
// again.
HRESULT QAXCatalogPersistentQueryExt::StorePersistentQueryResults(
    QAXListValQAXICatalogDescription_var* iResults, QAXICatalogChapter* iSearched,
    const QAXUnicodeString& iQuery) {
  if (!iResults || !iSearched)
    return E_FAIL;
  const int n = iResults->Size();
  QAXListValQAXICatalogDescription_var* previous = nullptr;
  GetResultDescriptions(previous);
  std::unique_ptr<QAXListValQAXICatalogDescription_var> ownedPrevious(previous);
  const int m = previous ? previous->Size() : 0;
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  if (!owner)
    return E_FAIL;

  // Overwritten by each naming, so the answer is that of the last result handled. With an empty
  // result list it stays E_FAIL, while the removal at the end still runs.
  HRESULT hr = E_FAIL;
  // List positions count from 1, so the flags need one extra slot: with m = 3 there are four, and
  // slot 0 is unused.
  std::vector<bool> kept(m + 1, false);
  if (n > 0) {
    QAXISpecObject_var values = QAXAdopt(QueryDefaultValues());
    if (!values)
      values = QAXAdopt(MakeQueryDefaultValues());
    QAXListValQAXICatalogKeyword_var open;
    QAXListValQAXICatalogKeyword_var valued;
    // The naming keywords depend on the owner and the query, not on a single result, so they are
    // selected once and shared by the whole loop.
    SelectNamingKeywords(owner, iQuery, open, valued);

    QAXISpecAttrAccess_var ownerAccess(owner);
    QAXISpecAttrKey_var descriptionsKey = KeyOf(ownerAccess, strPevDescriptions);
    if (!!values && !!descriptionsKey) {
      // What each previous stored result points to, the first one kept for each target.
      std::unordered_map<QAXBaseUnknown*, int> byTarget;
      for (int j = 1; j <= m; ++j) {
        QAXICatalogDescription* stored = (*previous)[j];
        QAXBaseUnknown* target = nullptr;
        if (stored)
          stored->GetObject(target);
        // The handle takes its own reference, which is why the one from GetObject can be released
        // straight after it.
        QAXICatalogDescription_var targetDescription(target);
        if (target)
          target->Release();
        if (!!targetDescription)
          byTarget.emplace(targetDescription->GetImpl(), j);
      }
      QAXIContainer_var container = QAXAdopt(values->GetFeatContainer());
      int made = 0;
      for (int i = 1; i <= n; ++i) {
        QAXICatalogDescription* result = (*iResults)[i];
        if (!result)
          continue;
        QAXICatalogDescription_var stored;
        // Must use the same GetImpl key as the map was filled with: two interface pointers on one
        // object can differ.
        auto found = byTarget.find(result->GetImpl());
        if (found != byTarget.end()) {
          kept[found->second] = true;
          stored = (*previous)[found->second];
        } else {
          QAXISpecObject_var instance =
              QAXAdopt(values->Instanciate(QAXUnicodeString(), container));
          stored = instance;
          if (!!stored) {
            // Counts just the instances that really offer the description interface and were added
            // to the owner's list; the total is written once after the loop.
            ++made;
            ownerAccess->SetSpecObject(descriptionsKey, instance, 0);
            stored->SetObject(QAXILinkableObject_var(result));
          }
        }
        if (!stored)
          continue;
        // Runs for kept and new descriptions alike, and before the naming, so that the naming
        // comes after the update from the target.
        QAXISynchronize_var synchronize(stored);
        if (!!synchronize)
          synchronize->Synchronize();
        hr = NameStoredResult(owner, stored, iSearched, result, &open, &valued);
      }
      QAXISpecAttrKey_var countKey = KeyOf(ownerAccess, strPevnumberOfDescriptions);
      // Adds the new descriptions in one step: a count of 4 with two made becomes 6. Reused ones
      // were already in the list and do not count again.
      if (made > 0 && !!countKey)
        ownerAccess->SetInteger(countKey, ownerAccess->GetInteger(countKey) + made);
    }
  }
  // Removal waits until the results have been matched, because a description may be claimed by the
  // last of them. previous may be null here, but then m is 0 and the loop does not run.
  for (int j = 1; j <= m; ++j)
    if (!kept[j] && (*previous)[j])
      owner->RemoveDescription((*previous)[j]);
  return hr;
}
