// TIE and BOA plumbing. A creation function answers the interface pointer with one reference, or
// null to refuse the request.
//   - TIE: an adapter object implements the interface and forwards each operation to the
//     extension object of its class (one per component and class, shared by all its interfaces).
//     TIE 7 adapters are kept by the component for its life; TIE 6 adapters die at their last
//     release. While one is alive, a request answers it.
//   - BOA: the extension object derives from the interface and is handed out itself.
// The extension object of a component class (kind 1) asked on an object of that class is the
// object itself.
//
// Library code uses the macros at the end: QAXImplementTIE(I, C, 7 or 6) and QAXImplementBOA(I,
// C) define the exported creation functions CreateTIE<I><C> / CreateBOA<I><C>; the adapter class
// TIE_<I> comes from the interface's TIE header (QAXBeginTIE ... QAXEndTIE).
#pragma once

#include <type_traits>

#include "QAXBaseUnknown.h"
#include "QAXMetaClass.h"
#include "QAXSysAssert.h"
#include "Tie_StackCtx.h"

typedef QAXBaseUnknown* (*QAXCreateItselfFunction)();

// The adapter alive (or kept) for (component, interface), with one reference added; else null.
QAXBaseUnknown* Tie_Link(QAXBaseUnknown* iObject, const IID& iIID);
// Binds a new adapter (made by iMakeAdapter) to the component's extension object of the adapter
// metaclass's class, made by iCreateItself when the component has none. Answers the adapter with
// one reference; null (nothing kept) when no extension object could be made.
QAXBaseUnknown* Tie_Construct(QAXBaseUnknown* iObject, const IID& iIID,
                              const QAXMetaClass* iAdapterMeta,
                              QAXCreateItselfFunction iCreateItself,
                              QAXBaseUnknown* (*iMakeAdapter)());
// The component's extension object of that class (made by iCreateItself on first request), as
// the interface, with one reference; null when none could be made.
QAXBaseUnknown* ToCreateBOA(QAXBaseUnknown* iObject, const QAXMetaClass* iClass, const IID& iIID,
                            QAXCreateItselfFunction iCreateItself);

ULONG Tie_AddRef(QAXBaseUnknown* iAdapter);
ULONG Tie_Release(QAXBaseUnknown* iAdapter);
// Interface requests of an adapter go to its component.
HRESULT Tie_Query(QAXBaseUnknown* iAdapter, const IID& iIID, void** oPtr);
// No dispatch by name: no type information.
unsigned int Tie_GetTypeInfoCount(QAXBaseUnknown* iAdapter);
HRESULT Tie_GetTypeInfo(QAXBaseUnknown* iAdapter, unsigned int iIndex, void** oInfo);
HRESULT Tie_GetIDsOfNames(QAXBaseUnknown* iAdapter, const char* const* iNames, unsigned int iCount,
                          long* oIds);
HRESULT Tie_Invoke(QAXBaseUnknown* iAdapter, long iId, void* iParams, void* oResult);

// Counters of what the object modeler made and destroyed (tests).
struct QAXObjectModelerStats {
  long extensionsMade = 0;
  long extensionsDestroyed = 0;
  long adaptersMade = 0;
  long adaptersDestroyed = 0;
};
QAXObjectModelerStats QAXGetObjectModelerStats();

// Marks a component dead: IsNull answers 1 on it and on its adapters and extension objects, and
// it answers no interface but QAXBaseUnknown any more.
void QAXSetComponentDead(QAXBaseUnknown* iComponent);

namespace qax::om {

template <class T> T* TiedAs(QAXBaseUnknown* iAdapter) {
  QAXBaseUnknown* tied = iAdapter->GetTiedObject();
  if (!tied)
    QAXFatalError("AssertionFailed:TIE adapter bound to an extension object", __FILE__, __LINE__);
  return static_cast<T*>(tied);
}

template <class Adapter, class I> QAXBaseUnknown* MakeAdapter() {
  return static_cast<I*>(new Adapter);
}

template <class Adapter, class I, class C>
QAXBaseUnknown* CreateTIE(QAXBaseUnknown* iObject, QAXMetaClass*& ioAdapterMeta, int iKind) {
  if (!iObject)
    return nullptr;
  if (QAXBaseUnknown* adapter = Tie_Link(iObject, I::ClassId()))
    return adapter;
  // Made once; the metaclasses it is made of are not asked again.
  const QAXMetaClass* meta =
      ioAdapterMeta ? ioAdapterMeta
                    : fct_RetrieveMetaObject(ioAdapterMeta, I::ClassId(), I::ClassName(),
                                             I::MetaObject(), C::MetaObject(), iKind);
  return Tie_Construct(iObject, I::ClassId(), meta, &C::CreateItself, &MakeAdapter<Adapter, I>);
}

template <class I, class C> QAXBaseUnknown* CreateBOA(QAXBaseUnknown* iObject) {
  static_assert(std::is_base_of_v<I, C>, "a BOA class derives from its interface");
  if (!iObject)
    return nullptr;
  return ToCreateBOA(iObject, C::MetaObject(), I::ClassId(), &C::CreateItself);
}

} // namespace qax::om

// Creation functions are what the object modeler calls: always exported.
#define QAXCreationExport __attribute__((visibility("default")))

#define QAXImplementTIE(I, C, Kind)                                                                \
  QAXCreationExport QAXBaseUnknown* CreateTIE##I##C(QAXBaseUnknown* iObject, QAXBaseUnknown*) {    \
    static QAXMetaClass* qaxAdapterMeta = nullptr;                                                 \
    return qax::om::CreateTIE<TIE_##I<C>, I, C>(iObject, qaxAdapterMeta, Kind);                    \
  }                                                                                                \
  static_assert(true, "")

#define QAXImplementBOA(I, C)                                                                      \
  QAXCreationExport QAXBaseUnknown* CreateBOA##I##C(QAXBaseUnknown* iObject, QAXBaseUnknown*) {    \
    return qax::om::CreateBOA<I, C>(iObject);                                                      \
  }                                                                                                \
  static_assert(true, "")

// The adapter class of an interface, written once in the interface's TIE header:
//   QAXBeginTIE(QAXIMyItf)
//     QAXTie1(HRESULT, SetName, const QAXUnicodeString&)
//     QAXTie0(int, GetCount)
//   QAXEndTIE
// one forwarder per operation, in slot order (the base interfaces' operations first). Each
// forwards to the extension member of the same name inside a Tie_StackCtx.
#define QAXBeginTIE(I)                                                                             \
  template <class T> class TIE_##I : public I {                                                    \
    T* QAXTied() { return qax::om::TiedAs<T>(this); }                                              \
                                                                                                   \
  public:
#define QAXEndTIE                                                                                  \
  }                                                                                                \
  ;

#define QAXTie0(R, M)                                                                              \
  R M() override {                                                                                 \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M();                                                                         \
  }
#define QAXTie1(R, M, A1)                                                                          \
  R M(A1 a1) override {                                                                            \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1);                                                                       \
  }
#define QAXTie2(R, M, A1, A2)                                                                      \
  R M(A1 a1, A2 a2) override {                                                                     \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2);                                                                   \
  }
#define QAXTie3(R, M, A1, A2, A3)                                                                  \
  R M(A1 a1, A2 a2, A3 a3) override {                                                              \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2, a3);                                                               \
  }
#define QAXTie4(R, M, A1, A2, A3, A4)                                                              \
  R M(A1 a1, A2 a2, A3 a3, A4 a4) override {                                                       \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2, a3, a4);                                                           \
  }
#define QAXTie5(R, M, A1, A2, A3, A4, A5)                                                          \
  R M(A1 a1, A2 a2, A3 a3, A4 a4, A5 a5) override {                                                \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2, a3, a4, a5);                                                       \
  }
#define QAXTie6(R, M, A1, A2, A3, A4, A5, A6)                                                      \
  R M(A1 a1, A2 a2, A3 a3, A4 a4, A5 a5, A6 a6) override {                                         \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2, a3, a4, a5, a6);                                                   \
  }
