/*
 * Deletes a description and decides whether the sub-chapter it points to goes too. The decision
 * rests on reverse links: from an object, the code asks which descriptions point at it and which
 * chapters hold those. Objects are compared through GetImpl(), since two interface pointers to one
 * object may differ. Delete events go out first, then the sub-chapter is judged and perhaps
 * removed, then the description leaves its chapter, and the redraw and window refresh come last so
 * that they show the final state.
 */
#include <set>
#include <vector>

#include "QAXCatalogInternalServices.h"
#include "QAXDelete.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXIContainer.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QAXJomCommandEvents.h"
#include "QAXJomRunCmd.h"
#include "QAXJomCatalogWindowRefresh.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPevNames.h"

namespace {

// The features of the document whose attribute iAttr points at iObject, asked for iIID; each once.
std::vector<QAXBaseUnknown_var> PointingAt(QAXBaseUnknown* iObject, const IID& iIID,
                                           const QAXUnicodeString& iAttr) {
  std::vector<QAXBaseUnknown_var> found;
  QAXISpecAttrAccess_var access(iObject);
  if (!access)
    return found;
  // The list itself belongs to this caller and is deleted below, after its handles, numbered from
  // 1, are copied into the vector. A null list gives an empty result.
  QAXListValQAXBaseUnknown_var* pointing =
      access->ListPointingObjects(iIID, iAttr.ToUTF8().c_str());
  if (pointing)
    for (int i = 1; i <= pointing->Size(); ++i)
      found.push_back((*pointing)[i]);
  delete pointing;
  return found;
}

// True when iSub is iChapter or holds it, through the descriptions that point at chapters.
bool IsChapterOrAbove(QAXICatalogChapter* iSub, QAXICatalogChapter* iChapter) {
  // Walks upward from iChapter with a stack of chapters still to visit. The set of visited
  // implementations ends the walk when chapters point at each other in a ring, and avoids
  // repeating a parent reached by two ways. If A holds B and B holds iChapter, asking for A visits
  // iChapter, B, then A and answers true.
  std::set<QAXBaseUnknown*> seen;
  std::vector<QAXBaseUnknown_var> next{QAXBaseUnknown_var(iChapter)};
  while (!next.empty()) {
    QAXBaseUnknown_var chapter = next.back();
    next.pop_back();
    QAXBaseUnknown* impl = chapter ? static_cast<QAXBaseUnknown*>(chapter)->GetImpl() : nullptr;
    if (!impl || !seen.insert(impl).second)
      continue;
    if (impl == iSub->GetImpl())
      return true;
    // One level up takes two reverse lookups: the descriptions pointing at this chapter, then the
    // chapters that list those descriptions.
    for (QAXBaseUnknown_var& description :
         PointingAt(impl, IID_QAXICatalogDescription, strPevExternalObject))
      for (QAXBaseUnknown_var& holder :
           PointingAt(description, IID_QAXICatalogChapter, strPevDescriptions))
        next.push_back(holder);
  }
  return false;
}

// True when iSub is the root chapter of its container.
bool IsRootChapter(QAXICatalogChapter* iSub, QAXIContainer* iContainer) {
  QAXICatalogChapterFactory_var factory(iContainer);
  QAXICatalogChapter* root = nullptr;
  if (!factory || FAILED(factory->GetRootChapter(root)) || !root)
    return false;
  const bool same = root->GetImpl() == iSub->GetImpl();
  root->Release();
  return same;
}

// Whether the sub-chapter can go with the description: in the same container, pointed at by no
// other description, and neither the description's own chapter, one above it, nor the
// container's root chapter.
bool SubChapterGoesWith(QAXICatalogDescription* iDescription, QAXICatalogChapter* iChapter,
                        QAXICatalogChapter* iSub) {
  QAXISpecObject_var descriptionFeature(iDescription);
  QAXISpecObject_var subFeature(iSub);
  if (!descriptionFeature || !subFeature)
    return false;
  QAXIContainer* descriptionContainer = descriptionFeature->GetFeatContainer();
  QAXIContainer* subContainer = subFeature->GetFeatContainer();
  const bool sameContainer = descriptionContainer && subContainer &&
                             descriptionContainer->GetImpl() == subContainer->GetImpl();
  // Must run before the releases below, as it still uses the sub-chapter's container.
  const bool root = sameContainer && IsRootChapter(iSub, subContainer);
  if (descriptionContainer)
    descriptionContainer->Release();
  if (subContainer)
    subContainer->Release();
  if (!sameContainer || root)
    return false;
  // The description being deleted is itself among the pointing ones, so it is passed over; a
  // single other one keeps the sub-chapter.
  for (QAXBaseUnknown_var& other :
       PointingAt(iSub, IID_QAXICatalogDescription, strPevExternalObject))
    if (static_cast<QAXBaseUnknown*>(other)->GetImpl() != iDescription->GetImpl())
      return false;
  return !IsChapterOrAbove(iSub, iChapter);
}

void RemoveSubChapter(QAXICatalogChapter* iSub) {
  QAXISpecObject_var subFeature(iSub);
  QAXIContainer* container = subFeature ? subFeature->GetFeatContainer() : nullptr;
  QAXICatalogChapterFactory_var factory(container);
  // The factory handle holds its own reference, so the container's can be given back before the
  // factory is used.
  if (container)
    container->Release();
  if (!factory)
    return;
  QAXICatalogChapter* removed = iSub;
  QAXUnicodeString message;
  factory->RemoveChapter(removed, message, 0);
}

} // namespace

HRESULT QAXJomRunCmd::RunDeleteDescription(const QAXICatalogDescription_var& iDescription) {
  if (!iDescription)
    return S_OK;
  QAXICatalogDescription* description = iDescription;
  QAXICatalogChapter_var chapter = description->GetChapter();
  if (chapter)
    static_cast<QAXICatalogChapter*>(chapter)->Release(); // the handle keeps its own
  if (!chapter)
    return S_OK;
  // Both events are dispatched while the description is still in its chapter, so listeners see the
  // model as it was before the removal.
  QAXJomDispatchDelete(description);
  QAXJomDispatchDelete(chapter);
  QAXICatalogChapter* sub = nullptr;
  // Judged before RemoveDescription, while the description still links its chapter to the
  // sub-chapter. The reference obtained in sub is released below whether or not the sub-chapter
  // was removed.
  if (description->IsObjectASubchapter() && SUCCEEDED(GetSubChapterOnly(description, sub)) && sub &&
      SubChapterGoesWith(description, chapter, sub))
    RemoveSubChapter(sub);
  if (sub)
    sub->Release();
  chapter->RemoveDescription(description);
  QAXIRedrawEvent_var redraw(static_cast<QAXICatalogChapter*>(chapter));
  if (redraw)
    redraw->Redraw();
  QAXJomRefreshCatalogWindow(chapter);
  return S_OK;
}

void QAXJomDispatchDelete(QAXBaseUnknown* iObject) {
  QAXIModelEvents_var events(iObject);
  if (!events)
    return;
  // The event starts with this function's reference, which is dropped once the dispatch returns.
  QAXDelete* deleted = new QAXDelete(iObject);
  events->Dispatch(*deleted);
  deleted->Release();
}
