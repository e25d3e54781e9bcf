/*
 * Adds five interfaces to a document without putting them in its own class. Every operation first
 * reaches the document through Document(), which yields null once it is dead, and then either
 * calls the document directly or goes through the link and document services. No state is kept
 * here, so subscriptions and names live in the document itself.
 */
#include "QAXDocumentExt.h"

#include "LifeCycleObject.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXIAlias.h"
#include "QAXIDocEvents.h"
#include "QAXILinkableObject.h"
#include "QAXIUnload.h"
#include "QAXLinkNameServices.h"
#include "QAXPath.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIDocEvents.h"
#include "TIE_QAXILinkableObject.h"
#include "TIE_QAXIUnload.h"

QAXImplementClass(QAXDocumentExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXDocument",
                  "ObjectModeler");
// Each interface needs both a tie here and a dictionary row below; one added to the class should
// get the pair.
QAXImplementTIE(QAXIDocEvents, QAXDocumentExt, 7);
QAXImplementTIE(QAXILinkableObject, QAXDocumentExt, 7);
QAXImplementTIE(QAXIAlias, QAXDocumentExt, 7);
QAXImplementTIE(QAXIUnload, QAXDocumentExt, 7);
QAXImplementTIE(LifeCycleObject, QAXDocumentExt, 7);
QAXDictionaryRow(QAXDocumentExt, QAXIDocEvents, TIE, nullptr);
QAXDictionaryRow(QAXDocumentExt, QAXILinkableObject, TIE, nullptr);
QAXDictionaryRow(QAXDocumentExt, QAXIAlias, TIE, nullptr);
QAXDictionaryRow(QAXDocumentExt, QAXIUnload, TIE, nullptr);
QAXDictionaryRow(QAXDocumentExt, LifeCycleObject, TIE, nullptr);

QAXDocumentExt::~QAXDocumentExt() = default;

// The single gate to the extended object: a wrong type and a dead document both give null, so
// callers have one case to handle.
QAXDocument* QAXDocumentExt::Document() {
  auto* doc = dynamic_cast<QAXDocument*>(GetImpl());
  return doc && !doc->IsDead() ? doc : nullptr;
}

// Answers 0 when there is no live document to subscribe to.
QAXCallbackId QAXDocumentExt::AddCallback(QAXEventSubscriber* iSubscriber, const char* iEvent,
                                          QAXSubscriberMethod iMethod, void* iClientData) {
  QAXDocument* doc = Document();
  return doc ? doc->QAXEventPublisher::AddCallback(iSubscriber, iEvent, iMethod, iClientData) : 0;
}

// Does nothing on a dead document, whose callbacks MarkDead has already dealt with.
void QAXDocumentExt::RemoveCallback(QAXEventSubscriber* iSubscriber, const char* iEvent) {
  if (QAXDocument* doc = Document())
    doc->RemoveAllCallbacks(iSubscriber, iEvent);
}

QAXDocument* QAXDocumentExt::GetDocument() {
  return Document();
}

// The naming mode is ignored; on failure oName is left as it was.
HRESULT QAXDocumentExt::GetLinkName(_SEQUENCE_octet& oName, int) {
  QAXDocument* doc = Document();
  if (!doc)
    return E_FAIL;
  oName = qax::links::MakeInDocument(doc, "o", "");
  return S_OK;
}

void QAXDocumentExt::SetAlias(const QAXUnicodeString& iAlias) {
  if (QAXDocument* doc = Document())
    doc->SetDisplayName(iAlias);
}

// Not the mirror of SetAlias: the text is stored whole but read back without its extension, so a
// display name "Plan.ext" gives "Plan". When no extension can be split off, the full name is
// answered, and a dead document gives an empty string.
QAXUnicodeString QAXDocumentExt::GetAlias() {
  QAXDocument* doc = Document();
  if (!doc)
    return QAXUnicodeString();
  QAXUnicodeString name = doc->displayName(), ext, rest;
  int dot = -1;
  if (GetFileNamePosExtAndRem(name, dot, ext, rest) == S_OK)
    return rest;
  return name;
}

// Does not call PrepareUnload, so a caller that wants the lock and editor check makes it
// beforehand. It is the same removal as remove with mode 0.
HRESULT QAXDocumentExt::Unload() {
  return QAXDocumentServices::Remove(Document(), 0);
}

// Only a test, changing nothing: one remaining lock or one attached editor is enough to refuse,
// and so is a dead document.
HRESULT QAXDocumentExt::PrepareUnload() {
  QAXDocument* doc = Document();
  return doc && doc->GetLockCount() == 0 && !doc->IsOpen() ? S_OK : E_FAIL;
}

HRESULT QAXDocumentExt::remove(int iMode) {
  return QAXDocumentServices::Remove(Document(), iMode);
}
