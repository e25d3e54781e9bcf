/*
 * Answers queries on features and containers passed in as interface pointers, and leaves
 * re-referencing to the worker functions of qax::spec. Each entry first resolves its argument to
 * the implementing object; a wrong type or null ends in null, 0 or a failure code where the entry
 * itself decides. Feature pointers are returned with a reference that the caller must release.
 * CreateFreeFeature is the one entry that builds an object here, and it completes and registers
 * the feature before announcing it.
 */
#include "QAXSpecObjServices.h"

#include "QAXDocument.h"
#include "QAXISpecAttrAccess.h"
#include "QAXMetaClass.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecChange.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"
#include "QAXSpecInstances.h"
#include "QAXSpecServices.h"

namespace {
// Goes through GetImpl, so a pointer to another interface of the same feature resolves too. Null,
// an object that is not a feature and a dead feature all give null, which lets callers test once.
QAXSpecFeature* Live(QAXBaseUnknown* iObject) {
  auto* f = iObject ? dynamic_cast<QAXSpecFeature*>(iObject->GetImpl()) : nullptr;
  return f && !f->IsDead() ? f : nullptr;
}

QAXSpecIterator* Iterator(const std::vector<QAXSpecFeature*>& iFeatures) {
  std::vector<QAXISpecObject*> list(iFeatures.begin(), iFeatures.end());
  return new QAXSpecIterator(std::move(list));
}
} // namespace

// A live feature without instances gives an iterator of size 0, not null; null is kept for a bad
// argument. The list is a snapshot, so instances made later do not appear in it.
QAXSpecIterator* QAXSpecObjServices::ListInstances(QAXISpecObject* iFeature) {
  QAXSpecFeature* f = Live(iFeature);
  return f ? Iterator(f->Instances()) : nullptr;
}

QAXSpecIterator* QAXSpecObjServices::ListAllInstances(QAXISpecObject* iFeature) {
  QAXSpecFeature* f = Live(iFeature);
  if (!f)
    return nullptr;
  std::vector<QAXSpecFeature*> all;
  qax::spec::ListAllInstances(f, all);
  return Iterator(all);
}

// Shares its worker with PlugInstanceToReference; only the last argument differs. With false,
// components the instance lacks stay absent; with true they are instantiated. The int mode is not
// read in either.
HRESULT QAXSpecObjServices::ChangeReference(QAXISpecObject* iInstance,
                                            QAXISpecObject* iNewReference, int) {
  return qax::spec::ChangeReference(Live(iInstance), Live(iNewReference), false);
}

HRESULT QAXSpecObjServices::PlugInstanceToReference(QAXISpecObject* iInstance,
                                                    QAXISpecObject* iReference, int) {
  return qax::spec::ChangeReference(Live(iInstance), Live(iReference), true);
}

unsigned long long QAXSpecObjServices::GetChangeCount() {
  return qax::spec::ChangeCount();
}

const std::uint64_t* QAXSpecObjServices::GetChangeCountAddress() {
  return qax::spec::ChangeCounter();
}

HRESULT QAXSpecObjServices::GetTimeStamps(QAXISpecObject* iFeature, QAXTime& oCreation,
                                          QAXTime& oModification) {
  QAXSpecFeature* f = Live(iFeature);
  if (!f)
    return E_FAIL;
  oCreation = QAXTime(time_t(f->Created()));
  oModification = QAXTime(time_t(f->Modified()));
  return S_OK;
}

QAXISpecObject* QAXSpecObjServices::CreateFreeFeature(QAXBaseUnknown* iContainer,
                                                      const char* iLateType,
                                                      const QAXUnicodeString& iName) {
  auto* container = iContainer ? dynamic_cast<QAXSpecContainer*>(iContainer->GetImpl()) : nullptr;
  if (!container || container->IsDead() || !iLateType || !*iLateType)
    return nullptr;
  QAXDeclareLateType(iLateType);
  // The feature owns its start-up data instead of sharing that of a catalog, hence the move into
  // the constructor.
  auto data = std::make_unique<QAXSpecStartUpData>();
  data->def.name = iLateType;
  data->Build(nullptr);
  QAXSpecDocState& state = QAXSpecDocState::Of(container->Document());
  auto* f = new QAXSpecFeature(container, state.NewFeatureId(), iName, std::move(data),
                               QAXSpecFeature::Kind::Free);
  // The clock is read once so that creation and modification start out equal; two reads could
  // straddle a second.
  const int64_t now = qax::spec::Now();
  f->SetStamps(now, now);
  container->AddMember(f);
  state.Register(f);
  // This reference is the caller's, on top of what the container holds. Created comes last, so
  // whoever it informs finds the feature stamped, in its container and registered.
  f->AddRef();
  qax::spec::Created(f);
  return f;
}

QAXISpecObject* QAXSpecDUAServices::GetReference(QAXISpecObject* iFeature) {
  QAXSpecFeature* f = Live(iFeature);
  QAXSpecFeature* r = f ? f->Reference() : nullptr;
  if (r)
    r->AddRef();
  return r;
}

QAXISpecObject* QAXSpecDUAServices::GetRootReference(QAXISpecObject* iFeature) {
  QAXSpecFeature* f = Live(iFeature);
  if (!f)
    return nullptr;
  QAXSpecFeature* su = f->StartUpFeature();
  su->AddRef();
  return su;
}

// Casts directly instead of using Live, so a dead feature is judged by its kind as well.
HRESULT QAXSpecIsAStartUp(QAXISpecObject* iFeature) {
  auto* f = iFeature ? dynamic_cast<QAXSpecFeature*>(iFeature->GetImpl()) : nullptr;
  return f && f->IsCatalogStartUp() ? S_OK : E_FAIL;
}

// Only a feature carrying start-up data can give S_OK, so an ordinary feature without it fails
// even if its start-up is in a catalog: pass the start-up itself.
HRESULT QAXSpecIsInCatalog(QAXISpecObject* iStartUp) {
  auto* f = iStartUp ? dynamic_cast<QAXSpecFeature*>(iStartUp->GetImpl()) : nullptr;
  if (!f)
    return E_FAIL;
  const QAXSpecStartUpData* data = f->StartUpData();
  return data && !data->def.catalog.empty() ? S_OK : E_FAIL;
}

QAXBaseUnknown* QAXSpecGetFirstObject(QAXBaseUnknown* iContainer, const char* iInterfaceName) {
  auto* container = iContainer ? dynamic_cast<QAXSpecContainer*>(iContainer->GetImpl()) : nullptr;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (!container || container->IsDead() ||
      FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return nullptr;
  // Members are tried in container order and the search stops at the first that answers. The
  // successful QueryInterface supplies the reference the caller must release.
  for (QAXSpecFeature* f = container->FirstMember(); f; f = f->NextMember()) {
    void* p = nullptr;
    if (SUCCEEDED(f->QueryInterface(iid, &p)))
      return static_cast<QAXBaseUnknown*>(p);
  }
  return nullptr;
}

// FindKey tells whether the feature has the attribute at all, Values whether it holds a value
// itself. An attribute read from the reference therefore gives S_FALSE, which SUCCEEDED also
// accepts: compare with S_OK to detect a local value.
HRESULT QAXSpecIsLocalValue(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey) {
  QAXSpecFeature* f = Live(iAccess);
  const int id = qax::spec::AttrIdOf(iKey);
  if (!f || !id || !f->FindKey(id))
    return E_FAIL;
  return f->Values().Find(id) ? S_OK : S_FALSE;
}

HRESULT QAXSpecIsLocalValue(QAXISpecAttrAccess* iAccess, const char* iName) {
  QAXSpecFeature* f = Live(iAccess);
  // A null name becomes id 0, the same "no attribute" value the next test rejects.
  const int id = iName ? qax::spec::FindAttrId(iName) : 0;
  if (!f || !id || !f->FindKey(id))
    return E_FAIL;
  return f->Values().Find(id) ? S_OK : S_FALSE;
}

HRESULT ResetExternal(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey, int) {
  QAXSpecFeature* f = Live(iAccess);
  const int id = qax::spec::AttrIdOf(iKey);
  return f && id && f->FindKey(id) ? S_OK : E_FAIL;
}

int QAXSpecContainerHasCatalog(QAXBaseUnknown* iContainer, const char* iCatalogName) {
  auto* container = iContainer ? dynamic_cast<QAXSpecContainer*>(iContainer->GetImpl()) : nullptr;
  return container && !container->IsDead() ? container->HasCatalog(iCatalogName) : 0;
}
