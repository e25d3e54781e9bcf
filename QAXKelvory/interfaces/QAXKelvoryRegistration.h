// How the library's classes register with the object modeler. Each source module keeps one
// registration block (a source file of its own) whose rows run in the order they are written
// when the library loads, and are undone in reverse order when it unloads.
//
//   In the class's header:  class QAXCatalogRootExt : public QAXBaseUnknown {
//                             QAXDeclareClass
//                             ...
//                           };
//   In the class's source:  QAXKelvoryClass(QAXCatalogRootExt, 3, QAXBaseUnknown,
//                                           "catalogContainer");
//                           QAXImplementTIE(QAXICatalogChapterFactory, QAXCatalogRootExt, 7);
//   In the module's block:  QAXKelvoryRow(QAXCatalogRootExt, QAXICatalogChapterFactory, TIE);
//
// Kinds: 1 a component of its own, 2 an extension with data, 3 an extension without data (TIE),
// 4 a BOA extension. A BOA class derives from its interface, names it as metaclass base, uses
// QAXImplementBOA(I, C) and the row form BOA. TIE adapters: 7 kept by the component, 6 dying at
// their last release; the adapter class comes from the interface's TIE_<I>.h. A class that also
// extends other late types names them before its first row (QAXKelvoryAlsoExtends). A class
// that the object modeler must never make uses QAXKelvoryClassWithoutCreation. A row served only
// when a condition answers 1: QAXKelvoryRowIf(C, I, Form, &Condition).
#pragma once

#include "QAXClassMacros.h"
#include "QAXDictionaryMacros.h"
#include "QAXKelvoryExport.h"

// Marks this library in its registrations by name.
ExportedByQAXKelvory void QAXKelvoryMarker();

#define QAXKelvoryClass(C, Kind, Base, LateType)                                                   \
  QAXImplementClass(C, Kind, Base, LateType, "Kelvory")
#define QAXKelvoryClassWithoutCreation(C, Kind, Base, LateType)                                    \
  QAXImplementClassWithoutCreation(C, Kind, Base, LateType, "Kelvory")
#define QAXKelvoryInterface(I, BaseInterface) QAXImplementInterface(I, BaseInterface, "Kelvory")

#define QAXKelvoryRow(C, I, Form) QAXDictionaryRow(C, I, Form, nullptr)
#define QAXKelvoryRowIf(C, I, Form, Condition) QAXDictionaryRow(C, I, Form, Condition)
#define QAXKelvoryAlsoExtends(C, LateType) QAXExtensionOfRow(C, LateType)
#define QAXKelvoryDeclaredInterface(I) QAXDeclaredInterfaceRow(I)
#define QAXKelvoryByName(Id, TypeName, InterfaceName)                                              \
  QAXByNameRow(Id, TypeName, InterfaceName, &QAXKelvoryMarker)
