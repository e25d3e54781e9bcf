// Root of every component, adapter and extension object. Reference counted; a new object starts
// with one reference. Identity, extensions and the dictionary are the object modeler's
// (ObjectModeler folder); this header only declares the contract every class relies on.
#pragma once

#include <cstddef>

#include "QAXSysTypes.h"

class QAXMetaClass;

extern const IID IID_QAXBaseUnknown;

class QAXBaseUnknown {
public:
  QAXBaseUnknown();
  QAXBaseUnknown(const QAXBaseUnknown&) = delete;
  QAXBaseUnknown& operator=(const QAXBaseUnknown&) = delete;

  // S_OK hands out one counted reference; a refusal answers E_NOINTERFACE and sets *oPtr to null.
  virtual HRESULT QueryInterface(const IID& iIID, void** oPtr);
  // By interface name, through the interface registry; an unknown name answers E_NOINTERFACE.
  HRESULT QueryInterface(const char* iInterfaceName, void** oPtr);

  virtual ULONG AddRef();
  virtual ULONG Release();

  // The component behind this pointer (itself for a component); no reference is added.
  virtual QAXBaseUnknown* GetImpl(int iFlag = 0);
  // The extension object behind a TIE adapter; itself otherwise. No reference is added.
  virtual QAXBaseUnknown* GetTiedObject();
  // 1 for a dead component that is still referenced.
  virtual int IsNull();

  virtual const QAXMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iName) const;

  static const char* ClassName();
  static const IID& ClassId();
  static const QAXMetaClass* MetaObject();

  static void* operator new(std::size_t iSize);
  static void operator delete(void* iPtr);

protected:
  virtual ~QAXBaseUnknown();

  ULONG _refCount;
};
