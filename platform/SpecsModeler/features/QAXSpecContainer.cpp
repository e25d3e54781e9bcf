/*
 * Keeps the features of a container in a doubly linked chain, with an index by name built at the
 * first lookup and updated from then on, and owns the catalogs opened in it. Listing walks the
 * chain and finding uses the index; both then ask the members for the wanted interface. Adding,
 * removing and renaming must go through the container, or the index no longer matches the chain. A
 * null _document marks the container dead, and teardown sets it before letting go of catalogs and
 * members in Clear.
 */
#include "QAXSpecContainer.h"

#include <algorithm>

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXSpecCatalog.h"
#include "QAXOmNode.h"
#include "QAXSpecFeature.h"
#include "QAXSpecStartUpData.h"

QAXImplementClassWithoutCreation(QAXSpecContainer, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXContainer", "SpecsModeler");

namespace {
// The pointer carries the reference QueryInterface added; whoever receives it has to release it or
// pass it on.
QAXBaseUnknown* Answering(QAXBaseUnknown* iObject, const IID& iIID) {
  void* p = nullptr;
  if (iObject && SUCCEEDED(iObject->QueryInterface(iIID, &p)))
    return static_cast<QAXBaseUnknown*>(p);
  return nullptr;
}

// Asks each member in turn, except those whose start-up gives a late-type chain that no
// dictionary entry serves for the interface (the features themselves answer only
// QAXISpecObject): a catalog of many descriptions lists its few chapters without asking them all.
template <class F> void EachAnswering(QAXSpecFeature* iFirst, const IID& iIID, F&& iDo) {
  const bool own = iIID == IID_QAXISpecObject || iIID == IID_QAXBaseUnknown;
  // One answer is kept per start-up, searched linearly: 500 features sharing 3 start-ups cost 3
  // dictionary checks. Features without start-up data are asked directly.
  std::vector<std::pair<const QAXSpecStartUpData*, bool>> known; // a container's few start-ups
  std::vector<const char*> chain;
  auto mayAnswer = [&](QAXSpecFeature* iFeature) {
    const QAXSpecStartUpData* data = iFeature->StartUpData();
    if (!data)
      return true;
    for (const auto& [d, may] : known)
      if (d == data)
        return may;
    chain.clear();
    iFeature->GetLateTypeChain(chain);
    known.emplace_back(data, qax::om::DictionaryMayAnswer(chain, iIID));
    return known.back().second;
  };
  // The next member is read after iDo has run, so iDo must not take f out of the chain.
  for (QAXSpecFeature* f = iFirst; f; f = f->NextMember())
    if (own || mayAnswer(f))
      if (QAXBaseUnknown* p = Answering(f, iIID))
        iDo(p);
}
} // namespace

// Without a late type the type stands in for it, which makes IsApplicative false and keeps the
// type from appearing twice in the late-type chain.
QAXSpecContainer::QAXSpecContainer(QAXDocument* iDocument, int64_t iId, const std::string& iName,
                                   const std::string& iType, const std::string& iLateType)
    : _document(iDocument), _id(iId), _name(iName), _type(iType),
      _lateType(iLateType.empty() ? iType : iLateType) {}

// After MarkDead or Discard the chain and the catalog list are already empty, so Clear has nothing
// left to do here.
QAXSpecContainer::~QAXSpecContainer() {
  Clear();
  QAXSpecFeature::ForgetContainer(this);
}

HRESULT QAXSpecContainer::QueryInterface(const IID& iIID, void** oPtr) {
  // A dead container no longer answers as QAXIContainer; other requests go on to the base class.
  if (oPtr && iIID == IID_QAXIContainer && !IsDead()) {
    AddRef();
    *oPtr = static_cast<QAXIContainer*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

// The caller gets a list in every case; it is empty when the container is dead or the interface
// name is unknown.
QAXListValQAXBaseUnknown_var* QAXSpecContainer::ListMembers(const char* iInterfaceName) {
  auto* list = new QAXListValQAXBaseUnknown_var;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (IsDead() || FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return list;
  EachAnswering(_first, iid, [&](QAXBaseUnknown* p) {
    list->Append(QAXBaseUnknown_var(p));
    // The list entry holds its own reference, so the one from Answering is given back.
    p->Release();
  });
  return list;
}

HRESULT QAXSpecContainer::ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) {
  if (IsDead())
    return E_FAIL;
  EachAnswering(_first, iIID, [&](QAXBaseUnknown* p) { oMembers.Append(p); });
  return S_OK;
}

HRESULT QAXSpecContainer::FindMember(const QAXUnicodeString& iName, const IID& iIID,
                                     void** oMember) {
  if (!oMember)
    return E_INVALIDARG;
  *oMember = nullptr;
  if (IsDead())
    return E_FAIL;
  const ByName& names = Names();
  auto it = names.find(iName.Units());
  // Members may share a name. If the first "Pad" does not answer the interface, the next one is
  // tried, in index order.
  if (it != names.end())
    for (QAXSpecFeature* f : it->second)
      if (QAXBaseUnknown* p = Answering(f, iIID)) {
        *oMember = p;
        // The reference from Answering passes to the caller.
        return S_OK;
      }
  return E_FAIL;
}

namespace {
// Out of line: a document's load adds every member before any name is looked up, and the
// name's text would make the common way pay for its room.
[[gnu::noinline, gnu::cold]] void
AddName(std::unordered_map<std::u16string, std::vector<QAXSpecFeature*>>& ioNames,
        QAXSpecFeature* iFeature) {
  ioNames[std::u16string(iFeature->NameUnits())].push_back(iFeature);
}
} // namespace

void QAXSpecContainer::AddMember(QAXSpecFeature* iFeature) {
  iFeature->SetNextMember(nullptr);
  if (_last) {
    QAXSpecFeature::ChainMembers(_last, iFeature);
  } else {
    iFeature->SetPrevMember(nullptr);
    _first = iFeature;
  }
  _last = iFeature;
  ++_count;
  // Without an index there is nothing to update: Names will pick the feature up from the chain
  // when it builds one.
  if (_byName) [[unlikely]]
    AddName(*_byName, iFeature);
}

// Follows the chain from its start, so the features under one name are listed in chain order, and
// FindByName can take the front one as the first member.
QAXSpecContainer::ByName& QAXSpecContainer::Names() const {
  if (!_byName) {
    _byName = std::make_unique<ByName>();
    _byName->reserve(_count);
    for (QAXSpecFeature* f = _first; f; f = f->NextMember())
      (*_byName)[std::u16string(f->NameUnits())].push_back(f);
  }
  return *_byName;
}

// The name is passed in because after a rename the feature no longer carries the one it is filed
// under. A name left without features loses its entry.
void QAXSpecContainer::Unname(QAXSpecFeature* iFeature, std::u16string_view iName) {
  if (!_byName)
    return;
  auto named = _byName->find(std::u16string(iName));
  if (named != _byName->end()) {
    std::erase(named->second, iFeature);
    if (named->second.empty())
      _byName->erase(named);
  }
}

void QAXSpecContainer::RemoveMember(QAXSpecFeature* iFeature) {
  // Comes first, while the feature is certainly alive and still has its name.
  Unname(iFeature, iFeature->NameUnits());
  QAXSpecFeature* prev = iFeature->PrevMember();
  QAXSpecFeature* next = iFeature->NextMember();
  if (prev)
    prev->SetNextMember(next);
  else if (_first == iFeature)
    _first = next;
  if (next)
    next->SetPrevMember(prev);
  else if (_last == iFeature)
    _last = prev;
  iFeature->SetPrevMember(nullptr);
  iFeature->SetNextMember(nullptr);
  --_count;
  // Must stay last: this may be the final reference, after which iFeature can no longer be used.
  iFeature->Release();
}

// Call it after the feature has taken its new name; the old one is needed to find its previous
// entry.
void QAXSpecContainer::Renamed(QAXSpecFeature* iFeature, const QAXUnicodeString& iOldName) {
  if (!_byName)
    return;
  Unname(iFeature, iOldName.Units());
  // Creation order among the features of the new name, which identifiers follow.
  auto& list = (*_byName)[std::u16string(iFeature->NameUnits())];
  // With identifiers 3 and 9 already under the new name, a renamed feature 5 goes between them, so
  // that the front stays the lowest.
  auto before = std::upper_bound(
      list.begin(), list.end(), iFeature,
      [](const QAXSpecFeature* a, const QAXSpecFeature* b) { return a->Id() < b->Id(); });
  list.insert(before, iFeature);
}

QAXSpecFeature* QAXSpecContainer::FindByName(const QAXUnicodeString& iName) const {
  const ByName& names = Names();
  auto it = names.find(iName.Units());
  return it == names.end() || it->second.empty() ? nullptr : it->second.front();
}

QAXSpecCatalog* QAXSpecContainer::FindCatalog(const std::string& iFileName) const {
  for (QAXSpecCatalog* c : _catalogs)
    if (c->FileName() == iFileName)
      return c;
  return nullptr;
}

// A second call with the same file name returns the catalog already open. An unreadable file
// returns null and leaves the container unchanged.
QAXSpecCatalog* QAXSpecContainer::OpenCatalog(const std::string& iFileName) {
  if (IsDead())
    return nullptr;
  if (QAXSpecCatalog* c = FindCatalog(iFileName))
    return c;
  std::vector<QAXSpecStartUpDef> defs;
  if (!QAXSpecCatalog::ReadDefinitions(iFileName, defs))
    return nullptr;
  auto* catalog = new QAXSpecCatalog(this, iFileName, defs);
  // The reference from creation now belongs to the container and is released in Clear.
  _catalogs.push_back(catalog);
  // Opening a catalog while the document loads is not an edit, so it leaves the document unmarked.
  if (!_document->IsLoading())
    _document->MarkChanged();
  return catalog;
}

void QAXSpecContainer::AddCatalog(QAXSpecCatalog* iCatalog) {
  _catalogs.push_back(iCatalog);
}

void QAXSpecContainer::MarkDead() {
  if (!_document)
    return;
  Clear();
  QAXSetComponentDead(this);
}

void QAXSpecContainer::Clear() {
  // Set first, so that code called back during the teardown finds the container dead and cannot
  // open catalogs in it.
  _document = nullptr;
  std::vector<QAXSpecCatalog*> catalogs;
  // Emptying the member list beforehand means nobody reaches a catalog through the container while
  // it is going. The newest goes first.
  catalogs.swap(_catalogs);
  for (auto it = catalogs.rbegin(); it != catalogs.rend(); ++it) {
    (*it)->MarkDead();
    (*it)->Release();
  }
  while (QAXSpecFeature* f = _first) {
    // RemoveMember releases the container's reference, so an extra one keeps the feature alive
    // until MarkDead is done. The loop ends because each removal moves _first on.
    f->AddRef();
    RemoveMember(f);
    f->MarkDead();
    f->Release();
  }
  _byName.reset();
}

// Empties the chain before dropping the features, so the closing MarkDead finds no members and
// deals with the catalogs alone.
void QAXSpecContainer::Discard() {
  if (!_document)
    return;
  _byName.reset();
  QAXSpecFeature* f = _first;
  _first = _last = nullptr;
  _count = 0;
  while (f) {
    // Read before Drop, which may leave f unusable.
    QAXSpecFeature* next = f->NextMember();
    f->SetPrevMember(nullptr);
    f->SetNextMember(nullptr);
    f->Drop();
    f = next;
  }
  MarkDead();
}

// Goes from the most specific name to the most general. The pointers lead into the container's own
// strings and are valid only while it lives.
void QAXSpecContainer::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back(_lateType.c_str());
  if (_lateType != _type)
    oChain.push_back(_type.c_str());
  oChain.push_back("QAXContainer");
}
