/*
 * Makes the root and applicative containers of a document. Both paths check their arguments with
 * Usable, have the content driver make the container, query it for the caller's interface, and
 * only then add it to the compound container and mark the document changed. They differ in the
 * late type they pass, in the member flags and in how they treat an existing container.
 */
#include "QAXContainerCreation.h"

#include <string>

#include "QAXCompoundContainer.h"
#include "QAXDocContentDriver.h"
#include "QAXDocument.h"
#include "QAXMetaClass.h"

namespace {
QAXBaseUnknown* Answering(QAXBaseUnknown* iObject, const IID& iIID) {
  void* p = nullptr;
  if (iObject && SUCCEEDED(iObject->QueryInterface(iIID, &p)))
    return static_cast<QAXBaseUnknown*>(p);
  return nullptr;
}

// Covers the driver and the compound container too, so callers use both afterwards without a null
// test.
bool Usable(QAXDocument* iDocument, const char* iName, const char* iType) {
  return iDocument && !iDocument->IsDead() && iDocument->Compound() && iName && *iName && iType &&
         *iType && QAXDocContentDriver::Get();
}
} // namespace

QAXBaseUnknown* QAXIACreateRootContainer(QAXDocument* iDocument, const char* iName,
                                         const char* iInterfaceName, const char* iType) {
  if (!Usable(iDocument, iName, iType))
    return nullptr;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return nullptr;
  QAXCompoundContainer* compound = iDocument->Compound();
  // With a root "A" of type "T", asking for "A" and "T" answers that root again, while "A" and "U"
  // gives null. Nothing is made in either case.
  if (const QAXCompoundContainer::Member* root = compound->FindRoot()) {
    if (root->name != iName || root->type != iType)
      return nullptr;
    return Answering(root->container, iid);
  }
  // A name held by a member that is not the root also blocks creation.
  if (compound->FindByName(iName))
    return nullptr;
  QAXIContainer* made = QAXDocContentDriver::Get()->CreateContainer(iDocument, iName, iType, iType);
  if (!made)
    return nullptr;
  QAXBaseUnknown* answer = Answering(made, iid);
  if (answer) {
    compound->AddMember(made, iName, iType, true, false);
    iDocument->MarkChanged();
  }
  // The compound container holds its own reference by now. If the interface was refused, nothing
  // was recorded and only the creation reference is dropped.
  made->Release();
  return answer;
}

HRESULT QAXCreateApplicativeContainer(QAXDocument* iDocument, const char* iName, const IID& iIID,
                                      const char* iType, const char*, void** oContainer) {
  // Cleared before any check, so every failure leaves the caller a null pointer.
  if (oContainer)
    *oContainer = nullptr;
  if (!oContainer || !Usable(iDocument, iName, iType))
    return E_FAIL;
  QAXCompoundContainer* compound = iDocument->Compound();
  if (compound->FindByName(iName))
    return E_FAIL;
  // The name goes last, as the late type, where the root container passes its type again.
  QAXIContainer* made = QAXDocContentDriver::Get()->CreateContainer(iDocument, iName, iType, iName);
  if (!made)
    return E_FAIL;
  QAXBaseUnknown* answer = Answering(made, iIID);
  if (answer) {
    compound->AddMember(made, iName, iType, false, true);
    iDocument->MarkChanged();
  }
  made->Release();
  if (!answer)
    return E_FAIL;
  *oContainer = answer;
  return S_OK;
}

int QAXOmbCheckIfApplicativeContainerExistsAndIsLoaded(QAXDocument* iDocument, const char* iName) {
  if (!iDocument || !iName)
    return 0;
  for (const std::string& name : iDocument->GetUnmadeApplicativeContainers())
    if (name == iName)
      return 1;
  return 0;
}

HRESULT QAXOmbPerformAfterContainerCreation(QAXBaseUnknown*) {
  return S_OK;
}
