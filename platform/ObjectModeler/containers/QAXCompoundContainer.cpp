/*
 * Keeps a document's containers as an ordered list of members and answers listings, searches and
 * creation from it. Members are queried through Answering, which gives the wanted interface with a
 * reference or null, so listings skip a member that lacks it. Creation asks the content driver for
 * the container, then records it with AddMember and marks the document changed. The document
 * pointer doubles as the sign of life: once MarkDead clears it, ListMembers, ListMembersHere,
 * FindMember and CreateContainer refuse, though MarkDead itself releases no member.
 */
#include "QAXCompoundContainer.h"

#include "QAXDictionaryMacros.h"
#include "QAXDocContentDriver.h"
#include "QAXDocument.h"
#include "QAXIFactoryOfContainers.h"
#include "TIE_QAXIFactoryOfContainers.h"

QAXImplementClassWithoutCreation(QAXCompoundContainer, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXCompoundContainer", "ObjectModeler");
QAXImplementTIE(QAXIFactoryOfContainers, QAXCompoundContainer, 7);
QAXDictionaryRow(QAXCompoundContainer, QAXIFactoryOfContainers, TIE, nullptr);

namespace {
// The container queried for the interface, one reference; null when it lacks it.
QAXBaseUnknown* Answering(QAXIContainer* iContainer, const IID& iIID) {
  void* p = nullptr;
  if (iContainer && SUCCEEDED(iContainer->QueryInterface(iIID, &p)))
    return static_cast<QAXBaseUnknown*>(p);
  return nullptr;
}
} // namespace

QAXCompoundContainer::QAXCompoundContainer(QAXDocument* iDocument) : _document(iDocument) {}

QAXCompoundContainer::~QAXCompoundContainer() {
  Clear();
}

// The object derives from QAXIContainer, so it answers that identifier itself, without an adapter.
// Once dead it falls through to the base class, like any other request.
HRESULT QAXCompoundContainer::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIContainer && !IsNull()) {
    AddRef();
    *oPtr = static_cast<QAXIContainer*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

QAXListValQAXBaseUnknown_var* QAXCompoundContainer::ListMembers(const char* iInterfaceName) {
  auto* list = new QAXListValQAXBaseUnknown_var;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (!_document || FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return list;
  for (const Member& m : _members)
    if (QAXBaseUnknown* p = Answering(m.container, iid)) {
      // The handle adds a reference of its own, so the one from Answering has to be released next
      // or each listed member would leak one.
      list->Append(QAXBaseUnknown_var(p));
      p->Release();
    }
  return list;
}

HRESULT QAXCompoundContainer::ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) {
  if (!_document)
    return E_FAIL;
  for (const Member& m : _members)
    if (QAXBaseUnknown* p = Answering(m.container, iIID))
      oMembers.Append(p);
  return S_OK;
}

HRESULT QAXCompoundContainer::FindMember(const QAXUnicodeString& iName, const IID& iIID,
                                         void** oMember) {
  if (!oMember)
    return E_INVALIDARG;
  *oMember = nullptr;
  // On a dead container the search is skipped and ends in E_FAIL, with *oMember already null.
  const Member* m = _document ? FindByName(iName.ToUTF8()) : nullptr;
  QAXBaseUnknown* p = m ? Answering(m->container, iIID) : nullptr;
  if (!p)
    return E_FAIL;
  *oMember = p;
  return S_OK;
}

QAXBaseUnknown* QAXCompoundContainer::CreateContainer(const char* iName, const char* iInterfaceName,
                                                      const char* iType) {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  if (!_document || !driver || !iName || !*iName || !iType || FindByName(iName))
    return nullptr;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return nullptr;
  // The type is passed twice because a plain container's late type is its type.
  QAXIContainer* made = driver->CreateContainer(_document, iName, iType, iType);
  if (!made)
    return nullptr;
  QAXBaseUnknown* answer = Answering(made, iid);
  // A container lacking the interface is never recorded: the release below drops the creation
  // reference, and the document is not marked changed.
  if (answer) {
    AddMember(made, iName, iType, false, false);
    _document->MarkChanged();
  }
  // AddMember took its own reference, so the creation reference goes on both paths.
  made->Release();
  return answer;
}

void QAXCompoundContainer::AddMember(QAXIContainer* iContainer, const std::string& iName,
                                     const std::string& iType, bool iRoot, bool iApplicative) {
  if (!iContainer)
    return;
  iContainer->AddRef();
  _members.push_back({iContainer, iName, iType, iRoot, iApplicative});
}

// Members are matched by GetImpl(), so any interface pointer of the container will do. It must not
// be null. An unknown container changes nothing.
void QAXCompoundContainer::RemoveMember(QAXBaseUnknown* iContainer) {
  for (auto it = _members.begin(); it != _members.end(); ++it)
    if (it->container->GetImpl() == iContainer->GetImpl()) {
      // The pointer is copied first because erase invalidates the iterator. Releasing last means
      // that code run by the container's destruction no longer finds it in the list.
      QAXIContainer* c = it->container;
      _members.erase(it);
      c->Release();
      return;
    }
}

// The result points into the member vector: adding, removing or clearing members can invalidate
// it, so don't keep it across such calls.
const QAXCompoundContainer::Member* QAXCompoundContainer::FindByName(std::string_view iName) const {
  for (const Member& m : _members)
    if (m.name == iName)
      return &m;
  return nullptr;
}

const QAXCompoundContainer::Member* QAXCompoundContainer::FindRoot() const {
  for (const Member& m : _members)
    if (m.root)
      return &m;
  return nullptr;
}

void QAXCompoundContainer::Clear() {
  // The list is emptied before the first release, so a call coming back during destruction sees no
  // members. Releases run from newest to oldest.
  std::vector<Member> members;
  members.swap(_members);
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    it->container->Release();
}

void QAXCompoundContainer::MarkDead() {
  _document = nullptr;
  QAXSetComponentDead(this);
}

void QAXCompoundContainer::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXCompoundContainer");
}
