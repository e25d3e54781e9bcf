/*
 * Connects model objects to what viewers show. Attaching asks the path's leaf for a
 * representation, records which object it stands for, and adds it to the viewpoint; detaching, or
 * the end of the viewer, undoes this from the stored attachment record. Picking uses the same
 * records in the other direction: the representation is located under an attached root and the
 * route to it becomes a path of objects. Objects are stored by their GetImpl pointer, so lookups
 * match whichever interface the caller holds. The object map and the selection sets hold bare
 * pointers, so their entries must be removed before what they point to goes.
 */
#include "QAXVisManager.h"

#include <algorithm>

#include "QAX2DBagRep.h"
#include "QAXDialog.h"
#include "QAXIVisu.h"
#include "QAXModelIdentificator.h"
#include "QAXPathElement.h"
#include "QAXViewer.h"
#include "QAXViewpoint.h"

namespace {

// The leaf's QAXIVisu of the first interface of iIIDs it answers, one reference; null when none.
QAXIVisu* VisuOf(QAXPathElement* iPath, const QAXListOfIID& iIIDs) {
  // Path elements count from 1, so the one at GetSize() is the leaf.
  QAXBaseUnknown* leaf = iPath && iPath->GetSize() > 0 ? (*iPath)[iPath->GetSize()] : nullptr;
  if (!leaf)
    return nullptr;
  for (int i = 1; i <= iIIDs.Size(); ++i) {
    void* found = nullptr;
    if (SUCCEEDED(leaf->QueryInterface(iIIDs[i], &found)) && found)
      return static_cast<QAXIVisu*>(found);
  }
  return nullptr;
}

// The chain from iRoot down to iPicked through bag children; empty when iPicked is not below.
bool ChainTo(QAXRep* iRoot, QAXRep* iPicked, std::vector<QAXRep*>& ioChain) {
  // Each node is pushed before its children are searched and popped when the search fails, so the
  // chain ends as the exact route. With bag A holding B and C, picking C pushes A and B, pops B,
  // then pushes C, leaving A, C.
  ioChain.push_back(iRoot);
  if (iRoot == iPicked)
    return true;
  if (auto* bag = dynamic_cast<QAX2DBagRep*>(iRoot))
    for (QAX2DRep* child : bag->GetChildren())
      if (ChainTo(child, iPicked, ioChain))
        return true;
  ioChain.pop_back();
  return false;
}

} // namespace

QAXVisManager* QAXVisManager::GetVisManager() {
  // Never destroyed: representations may outlive the statics at exit.
  static QAXVisManager* manager = new QAXVisManager;
  return manager;
}

QAXViewer* QAXVisManager::GetCurrentViewer() const {
  return _attaching ? _attaching : _last;
}

HRESULT QAXVisManager::AttachTo(QAXPathElement* iRootPath, QAXViewpoint* iViewpoint,
                                const QAXListOfIID& iIIDs, QAXCommand*, int, int, int, int, int) {
  if (!iViewpoint)
    return E_FAIL;
  QAXIVisu* visu = VisuOf(iRootPath, iIIDs);
  if (!visu)
    return E_FAIL;
  // The previous value is restored rather than cleared, so an attach made from within GiveRep
  // leaves the outer one's viewer current. During GiveRep, GetCurrentViewer and FindNextRep work
  // on this viewpoint's viewer.
  QAXViewer* before = _attaching;
  _attaching = iViewpoint->GetViewer();
  _last = _attaching;
  QAXRep* rep = visu->GiveRep();
  _attaching = before;
  if (!rep) {
    visu->Release();
    return E_FAIL;
  }
  SetRepObject(rep, (*iRootPath)[iRootPath->GetSize()]);
  iRootPath->AddRef();
  // The record takes over the reference VisuOf obtained and the one just added to the path;
  // DetachFrom or ForgetViewer gives both back.
  _attachments.push_back({iRootPath, iViewpoint, rep, visu});
  iViewpoint->AddRep(rep);
  return S_OK;
}

HRESULT QAXVisManager::DetachFrom(QAXPathElement* iRootPath, QAXViewpoint* iViewpoint,
                                  const QAXListOfIID&, int) {
  // Paths are compared by address, so the caller must pass the same path object it gave to
  // AttachTo; an equal copy is not found.
  auto found = std::find_if(_attachments.begin(), _attachments.end(), [&](const Attachment& a) {
    return a.path == iRootPath && a.viewpoint == iViewpoint;
  });
  if (found == _attachments.end())
    return E_FAIL;
  // The record is copied and erased first because the calls below may reach code that attaches or
  // detaches, which would invalidate the iterator.
  Attachment gone = *found;
  _attachments.erase(found);
  gone.viewpoint->RemoveRep(gone.rep);
  static_cast<QAXIVisu*>(gone.visu)->UnreferenceRep();
  gone.visu->Release();
  gone.path->Release();
  return S_OK;
}

HRESULT QAXVisManager::AttachPSOTo(QAXPSO* iPSO, QAXViewpoint* iViewpoint) {
  // Sets are kept as plain addresses with no reference. One attached twice is counted twice and
  // needs two detaches.
  _sets[iViewpoint].push_back(iPSO);
  return S_OK;
}

HRESULT QAXVisManager::AttachHSOTo(QAXHSO* iHSO, QAXViewpoint* iViewpoint) {
  _sets[iViewpoint].push_back(iHSO);
  return S_OK;
}

HRESULT QAXVisManager::DetachPSOFrom(QAXPSO* iPSO, QAXViewpoint* iViewpoint) {
  auto& sets = _sets[iViewpoint];
  auto found = std::find(sets.begin(), sets.end(), (void*)iPSO);
  if (found != sets.end())
    sets.erase(found);
  return S_OK;
}

HRESULT QAXVisManager::DetachHSOFrom(QAXHSO* iHSO, QAXViewpoint* iViewpoint) {
  auto& sets = _sets[iViewpoint];
  auto found = std::find(sets.begin(), sets.end(), (void*)iHSO);
  if (found != sets.end())
    sets.erase(found);
  return S_OK;
}

int QAXVisManager::GetAttachedSetCount(QAXViewpoint* iViewpoint) const {
  auto found = _sets.find(iViewpoint);
  return found == _sets.end() ? 0 : (int)found->second.size();
}

QAXRep* QAXVisManager::BuildRep(const QAXModelIdentificator& iObject) {
  QAXBaseUnknown* object = iObject.GetObject();
  if (!object)
    return nullptr;
  QAXIVisu_var visu(object);
  QAXRep* rep = !!visu ? visu->BuildRep() : nullptr;
  if (rep)
    SetRepObject(rep, object->GetImpl());
  object->Release();
  return rep;
}

QAXRep* QAXVisManager::FindNextRep(QAXPathElement* iPath) {
  QAXViewer* viewer = GetCurrentViewer();
  if (!viewer || !iPath || iPath->GetSize() == 0)
    return nullptr;
  return FindRepOfObject(viewer->GetMain2DViewpoint(), (*iPath)[iPath->GetSize()]);
}

HRESULT QAXVisManager::BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath) {
  if (!iPath || iPath->GetSize() == 0)
    return E_FAIL;
  QAXIVisu_var visu((*iPath)[iPath->GetSize()]);
  return !!visu ? visu->BuildHighlightLook(iRep, iPath, oPath) : E_FAIL;
}

void QAXVisManager::SetRepObject(QAXRep* iRep, QAXBaseUnknown* iObject) {
  if (iRep && iObject)
    _objects[iRep] = iObject->GetImpl();
}

// Without this, a new representation allocated at the same address would seem to stand for the old
// object.
void QAXVisManager::ForgetRep(QAXRep* iRep) {
  _objects.erase(iRep);
}

QAXBaseUnknown* QAXVisManager::GetRepObject(QAXRep* iRep) const {
  auto found = _objects.find(iRep);
  return found == _objects.end() ? nullptr : found->second;
}

QAXPathElement* QAXVisManager::BuildPickedPath(QAXViewpoint* iViewpoint, QAXRep* iPicked) const {
  for (const Attachment& a : _attachments) {
    if (a.viewpoint != iViewpoint)
      continue;
    std::vector<QAXRep*> chain;
    if (!ChainTo(a.rep, iPicked, chain))
      continue;
    // The path is copied so that adding children does not lengthen the attached root path.
    auto* path = new QAXPathElement(*a.path);
    // Starts at 1 because chain[0] is the root representation, whose object already ends the path.
    // Representations with no recorded object add nothing: root, unrecorded bag, leaf gives the
    // root path plus the leaf's object.
    for (std::size_t i = 1; i < chain.size(); ++i)
      if (QAXBaseUnknown* object = GetRepObject(chain[i]))
        path->AddChildElement(object);
    return path;
  }
  return nullptr;
}

QAXRep* QAXVisManager::FindRepOfObject(QAXViewpoint* iViewpoint, QAXBaseUnknown* iObject) const {
  if (!iViewpoint || !iObject)
    return nullptr;
  QAXBaseUnknown* impl = iObject->GetImpl();
  std::vector<QAXRep*> todo(iViewpoint->GetReps().begin(), iViewpoint->GetReps().end());
  // Goes by index because the list grows inside the loop, which would invalidate iterators.
  // Children are appended at the end, so the search runs level by level and the match nearest the
  // top wins.
  for (std::size_t i = 0; i < todo.size(); ++i) {
    if (GetRepObject(todo[i]) == impl)
      return todo[i];
    if (auto* bag = dynamic_cast<QAX2DBagRep*>(todo[i]))
      todo.insert(todo.end(), bag->GetChildren().begin(), bag->GetChildren().end());
  }
  return nullptr;
}

void QAXVisManager::ForgetViewer(QAXViewer* iViewer) {
  // The viewpoint's address is the key for everything dropped here, so this must run while the
  // viewer still has it. RemoveRep is not called, since the viewpoint goes with its viewer.
  QAXViewpoint* viewpoint = iViewer->GetMain2DViewpoint();
  for (auto it = _attachments.begin(); it != _attachments.end();)
    if (it->viewpoint == viewpoint) {
      static_cast<QAXIVisu*>(it->visu)->UnreferenceRep();
      it->visu->Release();
      it->path->Release();
      it = _attachments.erase(it);
    } else {
      ++it;
    }
  _sets.erase(viewpoint);
  // GetCurrentViewer would otherwise go on answering a viewer that is gone.
  if (_last == iViewer)
    _last = nullptr;
  if (_attaching == iViewer)
    _attaching = nullptr;
}
