// Root of every component, adapter and extension object. Reference counted; a new object starts
// with one reference. Identity, extensions and the dictionary are the object modeler's
// (ObjectModeler folder); this header only declares the contract every class relies on.
//
// A component has exactly one QAXBaseUnknown subobject: further interfaces come from the
// dictionary (extensions and adapters bound to it), or from an override of QueryInterface that
// hands out the component itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "QAXSysTypes.h"

class QAXMetaClass;
namespace qax::om {
struct Node;
struct Access;
} // namespace qax::om

extern const IID IID_QAXBaseUnknown;

class QAXBaseUnknown {
public:
  QAXBaseUnknown();
  QAXBaseUnknown(const QAXBaseUnknown&) = delete;
  QAXBaseUnknown& operator=(const QAXBaseUnknown&) = delete;

  // S_OK hands out one counted reference; a refusal answers E_NOINTERFACE and sets *oPtr to null.
  // On a component: QAXBaseUnknown, then the dictionary entries of its late-type chain, most
  // derived first. On an adapter or an extension object: the request goes to its component.
  virtual HRESULT QueryInterface(const IID& iIID, void** oPtr);
  // By interface name, through the interface registry; an unknown name answers E_NOINTERFACE.
  HRESULT QueryInterface(const char* iInterfaceName, void** oPtr);

  // Count on the object they are called on. An adapter or extension object holds one reference on
  // its component while it has references of its own; a component destroys its extension objects
  // and adapters when its count reaches 0.
  virtual ULONG AddRef();
  virtual ULONG Release();

  // The component behind this pointer (itself for a component); no reference is added.
  virtual QAXBaseUnknown* GetImpl(int iFlag = 0);
  // The extension object behind a TIE adapter; itself otherwise. No reference is added.
  virtual QAXBaseUnknown* GetTiedObject();
  // 1 for a dead component that is still referenced (and for its adapters and extensions).
  virtual int IsNull();

  virtual const QAXMetaClass* GetMetaObject() const;
  // The late type of a component (the first of its chain), else its class name.
  virtual const char* IsA() const;
  // True for any late type of the chain and any class or interface name of the metaclass chain.
  virtual int IsAKindOf(const char* iName) const;
  // Late types of this component, most derived first: the order of dictionary lookups. The
  // default answers an own class's chain from its metaclass (class, base classes, then the late
  // type of a component class). The pointers stay valid while the object lives.
  virtual void GetLateTypeChain(std::vector<const char*>& oChain) const;

  static const char* ClassName();
  static const IID& ClassId();
  static const QAXMetaClass* MetaObject();

  // Objects made by this operator new are listed as live (QAXCountLiveObjectsOf) through a link
  // in front of them; a class that defines its own operator new and delete is not listed.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iPtr, std::size_t iSize);

protected:
  virtual ~QAXBaseUnknown();

private:
  friend struct qax::om::Access;
  qax::om::Node* _omNode = nullptr; // extension or adapter binding, or a component's extensions

protected:
  // Four bytes, last: a derived class may lay its first small member in the padding behind it.
  uint32_t _refCount;
};
