/*
 * Answers the persistence state of a container by reading its document at each call, with no state
 * of its own. The TIE adapter forwards each QAXIPersistStorage operation here, and Document()
 * finds the live document through the container's QAXILinkableObject interface. Without a live
 * document each test based on it gives 0, and IsUnloaded gives 1.
 */
#include "QAXContainerPersistStorageExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXILinkableObject.h"
#include "TIE_QAXIPersistStorage.h"

QAXImplementClass(QAXContainerPersistStorageExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXContainer", "ObjectModeler");
QAXImplementTIE(QAXIPersistStorage, QAXContainerPersistStorageExt, 7);
QAXDictionaryRow(QAXContainerPersistStorageExt, QAXIPersistStorage, TIE, nullptr);

// {97E8DD51-073C-4C39-B018-92740E46D223}
const IID IID_QAXIPersistStorage = {
    0x97E8DD51, 0x073C, 0x4C39, {0xB0, 0x18, 0x92, 0x74, 0x0E, 0x46, 0xD2, 0x23}};
QAXImplementInterface(QAXIPersistStorage, QAXBaseUnknown, "ObjectModeler");
QAXIPersistStorage::~QAXIPersistStorage() = default;
QAXDeclaredInterfaceRow(QAXIPersistStorage);

QAXContainerPersistStorageExt::~QAXContainerPersistStorageExt() = default;

QAXDocument* QAXContainerPersistStorageExt::Document() {
  // GetImpl() leads from this extension to its container. The handle stays null when the interface
  // is refused, and the test below keeps the arrow from throwing.
  QAXILinkableObject_var linkable(GetImpl());
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  return document && !document->IsDead() ? document : nullptr;
}

int QAXContainerPersistStorageExt::IsDirty() {
  QAXDocument* document = Document();
  return document && document->IsDirty() ? 1 : 0;
}

// IsNew and IsSaved are opposites only while the document lives; after that both answer 0.
int QAXContainerPersistStorageExt::IsNew() {
  QAXDocument* document = Document();
  return document && document->StorageName().IsEmpty() ? 1 : 0;
}

int QAXContainerPersistStorageExt::IsSaved() {
  QAXDocument* document = Document();
  return document && !document->StorageName().IsEmpty() ? 1 : 0;
}

int QAXContainerPersistStorageExt::IsLoaded() {
  return Document() ? 1 : 0;
}

// Any positive count reads as 1, so a document locked twice still answers 1 after one unlock.
int QAXContainerPersistStorageExt::IsLocked() {
  QAXDocument* document = Document();
  return document && document->GetLockCount() > 0 ? 1 : 0;
}

int QAXContainerPersistStorageExt::IsOpen() {
  QAXDocument* document = Document();
  return document ? document->IsOpen() : 0;
}
