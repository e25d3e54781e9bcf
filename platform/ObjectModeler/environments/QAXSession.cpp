/*
 * Keeps the process's documents, numbers new ones and collects failures in two independent places:
 * a growing list of errors for the user and a single slot for the last failed load or save.
 * Callers reach it through GetPtrSession and must expect null while tests hide it. Documents,
 * listed errors and the slot are raw pointers with counted references, so whatever stores one
 * pairs it with a later Release. ResetForTests empties all of this and then calls the hooks other
 * services registered.
 */
#include "QAXSession.h"

#include <algorithm>

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXError.h"
#include "QAXIReporter.h"
#include "QAXISaveLoadError.h"
#include "TIE_QAXIReporter.h"
#include "TIE_QAXISaveLoadError.h"

QAXImplementClassWithoutCreation(QAXSession, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXSession", "ObjectModeler");
QAXImplementTIE(QAXIReporter, QAXSession, 7);
QAXImplementTIE(QAXISaveLoadError, QAXSession, 7);
QAXDictionaryRow(QAXSession, QAXIReporter, TIE, nullptr);
QAXDictionaryRow(QAXSession, QAXISaveLoadError, TIE, nullptr);

namespace {
// Only hides the session from GetPtrSession; the object and its contents stay as they are.
bool gNullSession = false;

// A function-local static is built on first use, so a hook can be registered during another file's
// static initialisation, whatever the order.
std::vector<QAXSession::ResetHook>& Hooks() {
  static std::vector<QAXSession::ResetHook> hooks;
  return hooks;
}
} // namespace

QAXSession::QAXSession() = default;

QAXSession::~QAXSession() {
  ClearErrors();
  Reset();
}

QAXSession* QAXSession::GetPtrSession() {
  // Never destroyed: libraries may still release documents while the process ends.
  static QAXSession* session = new QAXSession;
  return gNullSession ? nullptr : session;
}

void QAXSession::SetNullSessionForTests(bool iNull) {
  gNullSession = iNull;
}

void QAXSession::ResetForTests() {
  // Must come first, or GetPtrSession below would return null.
  gNullSession = false;
  QAXSession* session = GetPtrSession();
  while (!session->_documents.empty()) {
    QAXDocument* doc = session->_documents.back();
    // Locks and editors go before removal. The outer loop ends only because RemoveFromSession
    // takes the document out of _documents.
    while (doc->GetLockCount() > 0)
      doc->RemoveLock();
    while (doc->IsOpen())
      doc->DetachEditor();
    qax::docs::RemoveFromSession(doc);
  }
  session->ClearErrors();
  session->Reset();
  session->_numbers.clear();
  QAXError::ClearLastError();
  // Hooks run last, when the session is already empty, and stay registered for later resets.
  for (ResetHook hook : Hooks())
    hook();
}

void QAXSession::ResetErrorIndicator() {
  if (QAXSession* session = GetPtrSession())
    session->Reset();
}

void QAXSession::AddResetHook(ResetHook iHook) {
  if (iHook && std::find(Hooks().begin(), Hooks().end(), iHook) == Hooks().end())
    Hooks().push_back(iHook);
}

void QAXSession::AddDocument(QAXDocument* iDocument) {
  if (!iDocument)
    return;
  iDocument->AddRef();
  _documents.push_back(iDocument);
}

void QAXSession::RemoveDocument(QAXDocument* iDocument) {
  // Only the first matching entry goes, with one reference, which mirrors the single AddRef and
  // push_back of one AddDocument call.
  auto it = std::find(_documents.begin(), _documents.end(), iDocument);
  if (it == _documents.end())
    return;
  _documents.erase(it);
  iDocument->Release();
}

QAXDocument* QAXSession::FindDocumentByFile(const std::string& iIdentity) const {
  if (iIdentity.empty())
    return nullptr;
  for (QAXDocument* doc : _documents)
    if (!doc->StorageName().IsEmpty() && qax::docs::FileIdentity(doc->StorageName()) == iIdentity)
      return doc;
  return nullptr;
}

int QAXSession::NextDocumentNumber(const std::string& iType) {
  // The first request for a type stores and returns 1, the next returns 2, while another type
  // starts again at 1.
  for (auto& [type, n] : _numbers)
    if (type == iType)
      return ++n;
  _numbers.emplace_back(iType, 1);
  return 1;
}

HRESULT QAXSession::AddError(const char* iKey, const char* iCatalog, int iValue,
                             QAXUnicodeString& ioText, QAXError** oError) {
  if (oError)
    *oError = nullptr;
  auto* error = new QAXInternalError(iKey ? iKey : "", iCatalog ? iCatalog : "");
  // The creation reference passes to the list, so only a caller who asked for the error needs the
  // AddRef below. _errorValues grows in step, keeping equal indexes together.
  _errors.push_back(error); // the reporter's own reference
  _errorValues.push_back(iValue);
  ioText = error->GetNLSMessage();
  if (oError) {
    error->AddRef();
    *oError = error;
  }
  return S_OK;
}

void QAXSession::ClearErrors() {
  // The list is emptied before the first Release, so code run by a release finds no half-released
  // entries.
  std::vector<QAXError*> errors;
  errors.swap(_errors);
  _errorValues.clear();
  for (QAXError* e : errors)
    e->Release();
}

void QAXSession::Reset() {
  if (_saveLoadError)
    _saveLoadError->Release();
  _saveLoadError = nullptr;
}

int QAXSession::HasError() {
  return _saveLoadError ? 1 : 0;
}

void QAXSession::GetErrorText(QAXUnicodeString& oText) {
  oText = _saveLoadError ? _saveLoadError->GetNLSMessage() : QAXUnicodeString();
}

void QAXSession::RecordSaveLoadError(QAXError* iError) {
  // The new reference is taken before Reset drops the old one, so recording the same error again
  // does not destroy it. Null just clears the slot.
  if (iError)
    iError->AddRef();
  Reset();
  _saveLoadError = iError;
}

void QAXSession::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXSession");
}
