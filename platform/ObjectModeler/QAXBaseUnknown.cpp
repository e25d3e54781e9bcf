/*
 * A reference count and a base identity with no registry behind them: a query by IID succeeds for
 * the base interface alone, a query by name always fails, and the last release destroys the
 * object. With no metaclass here, type questions are settled by comparing one fixed name.
 */
#include "QAXBaseUnknown.h"

#include <cstring>
#include <new>

// {00000000-0000-0000-C000-000000000046}
const IID IID_QAXBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Whoever calls new already owns this first reference and must balance it with one Release.
QAXBaseUnknown::QAXBaseUnknown() : _refCount(1) {}
QAXBaseUnknown::~QAXBaseUnknown() = default;

HRESULT QAXBaseUnknown::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr) return E_INVALIDARG;
  *oPtr = nullptr;
  if (iIID == IID_QAXBaseUnknown) {
    // The answer carries its own reference, which the caller must release.
    AddRef();
    *oPtr = this;
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT QAXBaseUnknown::QueryInterface(const char*, void** oPtr) {
  if (oPtr) *oPtr = nullptr;
  return E_NOINTERFACE;
}

ULONG QAXBaseUnknown::AddRef() { return ++_refCount; }
ULONG QAXBaseUnknown::Release() {
  // Kept in a local because _refCount no longer exists once delete this has run.
  ULONG n = --_refCount;
  if (n == 0) delete this;
  return n;
}

QAXBaseUnknown* QAXBaseUnknown::GetImpl(int) { return this; }
QAXBaseUnknown* QAXBaseUnknown::GetTiedObject() { return this; }
int QAXBaseUnknown::IsNull() { return 0; }
const QAXMetaClass* QAXBaseUnknown::GetMetaObject() const { return nullptr; }
const char* QAXBaseUnknown::IsA() const { return "QAXBaseUnknown"; }
int QAXBaseUnknown::IsAKindOf(const char* iName) const {
  return iName && std::strcmp(iName, "QAXBaseUnknown") == 0;
}
const char* QAXBaseUnknown::ClassName() { return "QAXBaseUnknown"; }
const IID& QAXBaseUnknown::ClassId() { return IID_QAXBaseUnknown; }
const QAXMetaClass* QAXBaseUnknown::MetaObject() { return nullptr; }

void* QAXBaseUnknown::operator new(std::size_t n) { return ::operator new(n); }
void QAXBaseUnknown::operator delete(void* p) { ::operator delete(p); }
