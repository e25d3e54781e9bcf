// Features that answer QAXICatalogDescription for tests of what reads and writes a description's
// link name: free features of late type "TestLinkedItem" with an "ExternalObject" attribute,
// answered by a stand-in extension registered while the library is loaded. Its interface requests
// go to the feature, as the description's own do.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "CatalogInterfaceDoubles.h"
#include "QAXFillDictionary.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXLibraryLoader.h"
#include "QAXMetaClass.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecObjServices.h"
#include "QAXTie.h"
#include "_SEQUENCE_octet.h"

namespace kelvory::test {

inline const char* const kLinkedItem = "TestLinkedItem";

class LinkedDescriptionStandIn : public DescriptionDouble {
public:
  LinkedDescriptionStandIn() : DescriptionDouble("linked") {}

  static QAXMetaClass* Meta() {
    static QAXMetaClass* meta = nullptr;
    return fct_RetrieveMetaObject(meta, "LinkedDescriptionStandIn", 4, QAXBaseUnknown::MetaObject(),
                                  kLinkedItem, "KelvoryTests", sizeof(LinkedDescriptionStandIn));
  }
  const QAXMetaClass* GetMetaObject() const override { return Meta(); }
  static QAXBaseUnknown* CreateItself() { return new LinkedDescriptionStandIn; }
  static QAXBaseUnknown* Create(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
    return ToCreateBOA(iObject, Meta(), IID_QAXBaseUnknown, &CreateItself);
  }
};

// The dictionary entry (late type "TestLinkedItem" x QAXICatalogDescription) while it lives;
// made after the library is loaded, dropped before it unloads.
inline std::unique_ptr<QAXFillDictionary> RegisterLinkedDescriptions() {
  auto* metaObject = reinterpret_cast<const QAXMetaClass* (*)()>(
      QAXGetLibrarySymbol("QAXKelvory", "_ZN22QAXICatalogDescription10MetaObjectEv"));
  EXPECT_TRUE(metaObject);
  const QAXMetaClass* itf = metaObject ? metaObject() : nullptr;
  return std::make_unique<QAXFillDictionary>(LinkedDescriptionStandIn::Meta(), itf,
                                             &LinkedDescriptionStandIn::Create, nullptr, 1);
}

// A new item in the container, with an "ExternalObject" holding iLinkName (none when empty).
// One reference.
inline QAXISpecObject* NewLinkedItem(QAXBaseUnknown* iContainer, const char* iName,
                                     const _SEQUENCE_octet& iLinkName, bool iWithLink = true) {
  QAXISpecObject* item = QAXSpecObjServices::CreateFreeFeature(iContainer, kLinkedItem, iName);
  if (!item || !iWithLink)
    return item;
  QAXISpecAttrKey* key = item->AddAttribute("ExternalObject", QAXSpecKindLink);
  QAXISpecAttrAccess_var access(item);
  if (key && access && !iLinkName.IsEmpty()) {
    EXPECT_EQ(access->SetLinkName(key, iLinkName), S_OK);
  }
  if (key)
    key->Release();
  return item;
}

// The item's stored link name; empty when it holds none.
inline _SEQUENCE_octet LinkNameOf(QAXISpecObject* iItem) {
  _SEQUENCE_octet name;
  QAXISpecAttrAccess_var access(iItem);
  QAXISpecAttrKey* key = access ? access->GetAttrKey("ExternalObject") : nullptr;
  if (key) {
    access->GetLinkName(key, name);
    key->Release();
  }
  return name;
}

} // namespace kelvory::test
