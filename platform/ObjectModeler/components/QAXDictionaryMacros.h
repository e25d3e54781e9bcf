// Rows of a module's registration block: static dictionary objects, made in the order they are
// written when the library loads and destroyed in reverse order when it unloads.
//
//   QAXDeclaredInterfaceRow(QAXIMyItf);                // a declared interface
//   QAXExtensionOfRow(MyAlias, "QAXOtherLateType");    // before the class's first row
//   QAXDictionaryRow(MyExt, QAXIMyItf, TIE, nullptr);  // late type x interface -> CreateTIE...
//   QAXDictionaryRow(MyBoa, QAXIOther, BOA, &MyCond);  // with a condition
//   QAXByNameRow(catalog_csv, "catalog_csv", "QAXIExportTypeManager", &MyMarker);
//
// The block includes the class headers (for MetaObject) and the interface headers; the creation
// functions are defined by QAXImplementTIE / QAXImplementBOA in the classes' own sources.
#pragma once

#include "QAXFillDictionary.h"
#include "QAXTie.h"

#define QAXDictionaryCat2(a, b) a##b
#define QAXDictionaryCat(a, b) QAXDictionaryCat2(a, b)

#define QAXDictionaryRow(C, I, Form, Condition)                                                    \
  QAXCreationExport QAXBaseUnknown* Create##Form##I##C(QAXBaseUnknown*, QAXBaseUnknown*);          \
  static QAXFillDictionary QAXDicoRow##C##I(C::MetaObject(), I::MetaObject(), &Create##Form##I##C, \
                                            Condition, 1)

#define QAXExtensionOfRow(C, LateType)                                                             \
  [[maybe_unused]] static const int QAXDictionaryCat(QAXDicoAlso, __COUNTER__) =                   \
      (C::MetaObject()->SetExtensionOf(fct_FindMetaObject(LateType)), 0)

#define QAXDeclaredInterfaceRow(I)                                                                 \
  static QAXFillDictionary QAXDicoItf##I(IID_##I, CLSID_QAXMetaClass, I::MetaObject(), nullptr)

#define QAXByNameRow(Id, TypeName, InterfaceName, Marker)                                          \
  static QAXFillDictionary QAXDicoByName##Id(TypeName, InterfaceName, nullptr, Marker)
