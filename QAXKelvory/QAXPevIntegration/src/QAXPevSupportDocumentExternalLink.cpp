/*
 * Represents a chapter's supporting document as a link object that lives on its own. The
 * constructor obtains the chapter's private interface once, and the other methods go through that
 * pointer until the destructor releases it. The document itself is not held: it is asked for anew
 * at each use, so a change made by Valuate shows in the next IsValidLink or GetLinkName.
 */
#include "QAXPevSupportDocumentExternalLink.h"

#include "QAXDocumentLinkableName.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXIDocId.h"
#include "QAXKelvoryRegistration.h"
#include "QAXLinkTypeServices.h"
#include "QAXMsgCatalog.h"
#include "TIE_QAXIExternalLinkType.h"
#include "TIE_QAXIExternalLinkValuate.h"

QAXKelvoryClassWithoutCreation(QAXPevSupportDocumentExternalLink, 1, QAXIExternalLink, "QAXNull");
QAXImplementBOA(QAXIExternalLink, QAXPevSupportDocumentExternalLink);
QAXImplementTIE(QAXIExternalLinkType, QAXPevSupportDocumentExternalLink, 7);
QAXImplementTIE(QAXIExternalLinkValuate, QAXPevSupportDocumentExternalLink, 7);

QAXPevSupportDocumentExternalLink::QAXPevSupportDocumentExternalLink(QAXBaseUnknown* iChapter) {
  void* found = nullptr;
  // QueryInterface hands over a reference, which is kept in _chapter without another AddRef. On
  // failure _chapter stays null.
  if (iChapter && SUCCEEDED(iChapter->QueryInterface(IID_QAXICatalogChapterPrivate, &found)))
    _chapter = static_cast<QAXICatalogChapterPrivate*>(found);
}

QAXPevSupportDocumentExternalLink::~QAXPevSupportDocumentExternalLink() {
  if (_chapter)
    _chapter->Release();
}

bool QAXPevSupportDocumentExternalLink::IsValidLink() {
  QAXIDocId* document = nullptr;
  if (_chapter)
    _chapter->GetSupportDocument(document);
  if (!document)
    return false;
  // The document was fetched just to see whether it exists, so its reference is given back at
  // once.
  document->Release();
  return true;
}

HRESULT QAXPevSupportDocumentExternalLink::GetOwner(QAXBaseUnknown*& oOwner) {
  // The chapter is both owner and pointing element; the caller receives one reference, or E_FAIL
  // with null.
  return GetPointingElement(oOwner);
}

HRESULT QAXPevSupportDocumentExternalLink::GetLinkTypeName(QAXUnicodeString& oName) {
  // The last argument is the text to fall back on when the catalog has no such message.
  oName = QAXMsgCatalog::BuildMessage("QAXPevMsg", "Links.SupportDocument", nullptr, 0,
                                      QAXUnicodeString("Supporting document"));
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::GetPointedElement(QAXBaseUnknown*& oPointed, int) {
  oPointed = nullptr;
  return E_FAIL;
}

HRESULT QAXPevSupportDocumentExternalLink::GetPointingElement(QAXBaseUnknown*& oPointing) {
  oPointing = _chapter ? _chapter->GetImpl() : nullptr;
  if (!oPointing)
    return E_FAIL;
  // GetImpl gives no reference of its own, so one is added for the caller.
  oPointing->AddRef();
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::GetLinkString(QAXUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT QAXPevSupportDocumentExternalLink::GetLinkName(_SEQUENCE_octet& oName) {
  QAXIDocId* document = nullptr;
  if (_chapter)
    _chapter->GetSupportDocument(document);
  // Called even when there is no document; the result for null is then that of
  // GetDocumentLinkableName.
  HRESULT hr = GetDocumentLinkableName(document, oName);
  if (document)
    document->Release();
  return hr;
}

HRESULT QAXPevSupportDocumentExternalLink::GetScope(int& oScope) {
  oScope = 1;
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::GetRelayLink(QAXBaseUnknown*& oRelay) {
  oRelay = nullptr;
  return E_FAIL;
}

HRESULT QAXPevSupportDocumentExternalLink::GetLinkType(const QAXLinkType*& oType) {
  // The type is shared and const; the caller gets a plain pointer with no reference to release.
  oType = QAXLinkTypeServices::GetReference();
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::CanBeValuated(QAXUnicodeString&) {
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::CanBeValuatedWith(QAXIDocId*, QAXUnicodeString&) {
  // Neither the target nor the message is looked at, so a refusal can come only from Valuate.
  return S_OK;
}

HRESULT QAXPevSupportDocumentExternalLink::Valuate(QAXIDocId* iTarget) {
  // The chapter's own result is passed on, so a target it turns down is reported to the caller.
  return _chapter ? _chapter->SetSupportDocument(iTarget) : E_FAIL;
}
