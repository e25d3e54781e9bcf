// Metaclass accessors of classes and interfaces.
//
// A class of the object modeler (component, extension, BOA) puts QAXDeclareClass in its body and
// QAXImplementClass(C, kind, Base, "lateType", "framework") in its source: ClassName, MetaObject
// (made on first use), GetMetaObject and CreateItself (a new C from the platform allocator, or
// null for a class that the object modeler must never make; see
// QAXImplementClassWithoutCreation). Each definition macro is written as a statement, with its
// semicolon. Base is QAXBaseUnknown for TIE extensions, the interface for
// BOA classes.
//
// An interface puts QAXDeclareInterface in its body and QAXImplementInterface(I, BaseInterface,
// "framework") in its source, beside the definition of IID_<I>: ClassId, ClassName and
// MetaObject (made on first use and entered into the interface registry).
#pragma once

#include "QAXMetaClass.h"
#include "QAXTie.h"

#define QAXDeclareClass                                                                            \
public:                                                                                            \
  static const char* ClassName();                                                                  \
  static QAXMetaClass* MetaObject();                                                               \
  const QAXMetaClass* GetMetaObject() const override;                                              \
  static QAXBaseUnknown* CreateItself();

#define QAXImplementClassAccessors(C, Kind, Base, LateType, FW)                                    \
  const char* C::ClassName() {                                                                     \
    return #C;                                                                                     \
  }                                                                                                \
  QAXMetaClass* C::MetaObject() {                                                                  \
    static QAXMetaClass* qaxMeta = nullptr;                                                        \
    if (qaxMeta) /* the base's is made with it: not asked again */                                 \
      return qaxMeta;                                                                              \
    return fct_RetrieveMetaObject(qaxMeta, #C, Kind, Base::MetaObject(), LateType, FW, sizeof(C)); \
  }                                                                                                \
  const QAXMetaClass* C::GetMetaObject() const {                                                   \
    return MetaObject();                                                                           \
  }                                                                                                \
  static_assert(true, "")

#define QAXImplementClass(C, Kind, Base, LateType, FW)                                             \
  QAXImplementClassAccessors(C, Kind, Base, LateType, FW);                                         \
  QAXBaseUnknown* C::CreateItself() {                                                              \
    return new C;                                                                                  \
  }                                                                                                \
  static_assert(true, "")

#define QAXImplementClassWithoutCreation(C, Kind, Base, LateType, FW)                              \
  QAXImplementClassAccessors(C, Kind, Base, LateType, FW);                                         \
  QAXBaseUnknown* C::CreateItself() {                                                              \
    return nullptr;                                                                                \
  }                                                                                                \
  static_assert(true, "")

#define QAXDeclareInterface                                                                        \
public:                                                                                            \
  static const IID& ClassId();                                                                     \
  static const char* ClassName();                                                                  \
  static const QAXMetaClass* MetaObject();

#define QAXImplementInterface(I, BaseInterface, FW)                                                \
  const IID& I::ClassId() {                                                                        \
    return IID_##I;                                                                                \
  }                                                                                                \
  const char* I::ClassName() {                                                                     \
    return #I;                                                                                     \
  }                                                                                                \
  const QAXMetaClass* I::MetaObject() {                                                            \
    static QAXMetaClass* qaxMeta = nullptr;                                                        \
    if (qaxMeta)                                                                                   \
      return qaxMeta;                                                                              \
    return fct_RetrieveMetaObject(qaxMeta, IID_##I, #I, BaseInterface::MetaObject(), FW);          \
  }                                                                                                \
  static_assert(true, "")
