/*
 * Builds the start-up features of a catalog from their definitions and serves them as the members
 * of a container. ReadDefinitions locates and parses the file; the constructor then runs Make on
 * each definition, which fills both the owning list _startUps and the name index _byName. Member
 * queries go through Answering, which asks a start-up for the wanted interface. MarkDead empties
 * the list and the index together and cuts the link to the container, after which lookups find
 * nothing.
 */
#include "QAXSpecCatalog.h"

#include "QAXFeatCatalogFile.h"
#include "QAXMetaClass.h"
#include "QAXResourcePath.h"
#include "QAXSpecFeature.h"
#include "QAXTie.h"

QAXImplementClassWithoutCreation(QAXSpecCatalog, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXFeatCatalog", "SpecsModeler");

namespace {
// On success the reference added by QueryInterface passes to the caller, which must release it or
// hand it on.
QAXBaseUnknown* Answering(QAXBaseUnknown* iObject, const IID& iIID) {
  void* p = nullptr;
  if (iObject && SUCCEEDED(iObject->QueryInterface(iIID, &p)))
    return static_cast<QAXBaseUnknown*>(p);
  return nullptr;
}
} // namespace

bool QAXSpecCatalog::ReadDefinitions(const std::string& iFileName,
                                     std::vector<QAXSpecStartUpDef>& oDefs) {
  const std::string path = QAXFeatCatalogFile::Locate(iFileName, QAXGetResourceDirectories());
  if (path.empty())
    return false;
  QAXFeatCatalogData data;
  QAXFeatCatalogError error;
  if (!QAXFeatCatalogFile::Read(path, data, error))
    return false;
  // The file name replaces the name on the "catalog" line, so start-ups are tied to the name the
  // catalog is opened by.
  for (QAXSpecStartUpDef& d : data.startUps)
    d.catalog = iFileName;
  oDefs = std::move(data.startUps);
  return true;
}

QAXSpecCatalog::QAXSpecCatalog(QAXSpecContainer* iContainer, const std::string& iFileName,
                               const std::vector<QAXSpecStartUpDef>& iDefinitions)
    : _container(iContainer), _fileName(iFileName) {
  QAXDeclareLateType(_fileName.c_str()); // extensions may name the catalog's late type
  // One state per definition, shared by the recursive calls of Make: 0 untouched, 1 being made, 2
  // made.
  std::vector<int> state(iDefinitions.size(), 0);
  for (size_t i = 0; i < iDefinitions.size(); ++i)
    Make(iDefinitions, i, state);
}

QAXSpecCatalog::~QAXSpecCatalog() {
  MarkDead();
}

// Makes the super start-up first by recursion, then the start-up itself. With B built on A but
// defined before it, Make(B) calls Make(A), so _startUps holds A, then B, and the constructor's
// later call for A just finds it.
QAXSpecFeature* QAXSpecCatalog::Make(const std::vector<QAXSpecStartUpDef>& iDefs, size_t iIndex,
                                     std::vector<int>& ioState) {
  const QAXSpecStartUpDef& def = iDefs[iIndex];
  if (ioState[iIndex] == 2)
    return FindStartUp(def.name);
  // For A built on B and B built on A, Make(A) calls Make(B), whose call for A stops here with
  // null; B becomes a root and A is built on it. Of two definitions with one name, the first made
  // is kept.
  if (ioState[iIndex] == 1 || _byName.count(def.name))
    return nullptr; // a super chain coming back to itself, or a name given twice
  ioState[iIndex] = 1;
  QAXSpecFeature* super = nullptr;
  if (!def.superName.empty())
    for (size_t j = 0; j < iDefs.size(); ++j)
      if (iDefs[j].name == def.superName) {
        super = Make(iDefs, j, ioState);
        break;
      }
  auto data = std::make_unique<QAXSpecStartUpData>();
  data->def = def;
  data->def.catalog = _fileName;
  // Keeps the stored definition in step with the null super pointer, so it doesn't name a start-up
  // that was not attached.
  if (!super)
    data->def.superName.clear();
  data->super = super;
  data->Build(super ? super->OwnStartUpData() : nullptr);
  QAXDeclareLateType(def.name.c_str());
  auto* su = new QAXSpecFeature(_container, 0, QAXUnicodeString(def.name.c_str()), std::move(data),
                                QAXSpecFeature::Kind::StartUp);
  _startUps.push_back(su);
  _byName.emplace(def.name, su);
  ioState[iIndex] = 2;
  return su;
}

HRESULT QAXSpecCatalog::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIContainer && !IsNull()) {
    AddRef();
    *oPtr = static_cast<QAXIContainer*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

QAXListValQAXBaseUnknown_var* QAXSpecCatalog::ListMembers(const char* iInterfaceName) {
  auto* list = new QAXListValQAXBaseUnknown_var;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  // An unknown interface name gives an empty list, not null.
  if (FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return list;
  for (QAXSpecFeature* su : _startUps)
    if (QAXBaseUnknown* p = Answering(su, iid)) {
      list->Append(QAXBaseUnknown_var(p));
      // The list's var keeps its own reference, so the one from Answering is dropped.
      p->Release();
    }
  return list;
}

HRESULT QAXSpecCatalog::ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) {
  for (QAXSpecFeature* su : _startUps)
    if (QAXBaseUnknown* p = Answering(su, iIID))
      oMembers.Append(p);
  return S_OK;
}

HRESULT QAXSpecCatalog::FindMember(const QAXUnicodeString& iName, const IID& iIID, void** oMember) {
  if (!oMember)
    return E_INVALIDARG;
  *oMember = nullptr;
  QAXSpecFeature* su = FindStartUp(iName.ToUTF8());
  // The reference from Answering goes to the caller through oMember and is not released here.
  QAXBaseUnknown* p = su ? Answering(su, iIID) : nullptr;
  if (!p)
    return E_FAIL;
  *oMember = p;
  return S_OK;
}

// Returns a borrowed pointer; a caller that keeps it must add its own reference.
QAXSpecFeature* QAXSpecCatalog::FindStartUp(const std::string& iName) const {
  auto it = _byName.find(iName);
  return it == _byName.end() ? nullptr : it->second;
}

void QAXSpecCatalog::MarkDead() {
  _container = nullptr;
  _byName.clear();
  std::vector<QAXSpecFeature*> startUps;
  // Emptying the member first makes a second call harmless, such as the destructor's after an
  // explicit MarkDead.
  startUps.swap(_startUps);
  // Reverse order releases a start-up before the super start-up it was built on, which its data
  // points to.
  for (auto it = startUps.rbegin(); it != startUps.rend(); ++it) {
    (*it)->MarkDead(); // features made from it keep its definition, not its container
    (*it)->Release();
  }
}

void QAXSpecCatalog::GetLateTypeChain(std::vector<const char*>& oChain) const {
  // The pointer belongs to _fileName, so the chain must not outlive the catalog.
  oChain.push_back(_fileName.c_str());
  oChain.push_back("QAXFeatCatalog");
}
