/*
 * Builds errors from a message key, a catalog and up to nine parameters, and composes the text
 * only when it is asked for. One process-wide slot keeps the last error, the code it was recorded
 * with and a reference on it. The exception classes carry an error through a throw, each copy
 * counting one reference.
 */
#include "QAXError.h"

#include <cstring>

#include "QAXListValQAXUnicodeString.h"
#include "QAXMsgCatalog.h"

// {03486304-79CA-4E83-8A87-ED136CD6736C}
const IID IID_QAXError = {
    0x03486304, 0x79CA, 0x4E83, {0x8A, 0x87, 0xED, 0x13, 0x6C, 0xD6, 0x73, 0x6C}};

namespace {

// The last error and the code it was recorded with; holds one reference.
struct LastError {
  QAXError* error = nullptr;
  HRESULT code = S_OK;
  ~LastError() { Set(nullptr, S_OK); }
  // The new error gains its reference before the old one loses its own, so setting the same error
  // again cannot destroy it in between. The slot is updated before the Release, so code run by
  // that destruction sees the new state.
  void Set(QAXError* iError, HRESULT iCode) {
    if (iError)
      iError->AddRef();
    QAXError* old = error;
    error = iError;
    code = iCode;
    if (old)
      old->Release();
  }
};

LastError& Last() {
  static LastError last;
  return last;
}

const QAXUnicodeString& Empty() {
  static const QAXUnicodeString empty;
  return empty;
}

} // namespace

QAXError::QAXError(const char* iKey, const char* iCatalog) : _key(iKey), _catalog(iCatalog) {}

QAXError::~QAXError() = default;

HRESULT QAXError::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  if (iIID == IID_QAXError) {
    AddRef();
    *oPtr = this;
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

void QAXError::SetNLSParameters(int iCount, const QAXUnicodeString* iParams) {
  _paramCount = 0;
  for (auto& p : _params)
    p = QAXUnicodeString();
  if (!iParams || iCount <= 0)
    return;
  // A count of 12 keeps the first 9; a null array or a count below 1 has already returned with the
  // old parameters cleared.
  _paramCount = iCount > 9 ? 9 : iCount;
  for (int i = 0; i < _paramCount; ++i)
    _params[i] = iParams[i];
}

void QAXError::GetNLSParameters(QAXListValQAXUnicodeString& oParams) const {
  oParams.RemoveAll();
  for (int i = 0; i < _paramCount; ++i)
    oParams.Append(_params[i]);
}

int QAXError::GetNLSParameterCount() const {
  return _paramCount;
}

const QAXUnicodeString& QAXError::GetNLSParameter(int iIndex) const {
  // Index 1 reads _params[0]. The result is a reference, so a bad index answers a static empty
  // string that outlives the call.
  if (iIndex < 1 || iIndex > _paramCount)
    return Empty();
  return _params[iIndex - 1];
}

QAXUnicodeString QAXError::GetNLSMessage() const {
  return QAXMsgCatalog::BuildMessage(_catalog, _key, _params, _paramCount, "");
}

HRESULT QAXError::GetReturn(QAXError* iError) {
  Last().Set(iError, E_FAIL);
  return E_FAIL;
}

QAXError* QAXError::QAXGetLastError() {
  QAXError* e = Last().error;
  if (e)
    e->AddRef();
  return e;
}

QAXError* QAXError::QAXGetLastError(HRESULT iCode) {
  // GetReturn records E_FAIL, so its errors are found under that code only. After ClearLastError,
  // S_OK matches but the error is null.
  if (Last().code != iCode)
    return nullptr;
  return QAXGetLastError();
}

void QAXError::ClearLastError() {
  Last().Set(nullptr, S_OK);
}

int QAXError::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXError") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}

int QAXInternalError::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXInternalError") == 0)
    return 1;
  return QAXError::IsAKindOf(iName);
}

QAXErrorException::QAXErrorException(QAXError* iError) : _error(iError) {
  if (_error)
    _error->AddRef();
}

QAXErrorException::QAXErrorException(const QAXErrorException& iOther) : _error(iOther._error) {
  if (_error)
    _error->AddRef();
}

QAXErrorException& QAXErrorException::operator=(const QAXErrorException& iOther) {
  // Counting the incoming error first keeps self-assignment from dropping the last reference.
  if (iOther._error)
    iOther._error->AddRef();
  if (_error)
    _error->Release();
  _error = iOther._error;
  return *this;
}

QAXErrorException::~QAXErrorException() {
  if (_error)
    _error->Release();
}

namespace {
QAXError* NullHandleError(const char* iInterfaceName) {
  auto* e = new QAXInternalError("NullHandle", "QAXPlatformMsg");
  QAXUnicodeString name(iInterfaceName ? iInterfaceName : "");
  e->SetNLSParameters(1, &name);
  return e;
}
} // namespace

QAXNullHandleException::QAXNullHandleException(const char* iInterfaceName)
    : QAXErrorException(NullHandleError(iInterfaceName)) {
  GetError()->Release(); // the exception's reference is the only one
}

void QAXThrow(QAXError* iError) {
  // A new error goes from 1 reference to 2 with exc and back to 1 after the Release. The thrown
  // exception counts its own and exc gives its one up on leaving, so 1 remains.
  QAXErrorException exc(iError);
  if (iError)
    iError->Release(); // the exception takes over the caller's reference
  throw exc;
}
