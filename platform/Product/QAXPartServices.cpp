/*
 * Fills documents in three moves: reach the part and container, let a factory made from the
 * container create the object, then hand it to the part's publisher. An object that cannot be
 * published is removed again before null is returned. ContainerOf and PartOf give counted
 * references, which callers release once a handle or the finished call no longer needs them.
 * AddShape differs, as it stores a document in an attribute of the part, and AddTemplate
 * instantiates a start-up directly in the container.
 */
#include "QAXPartServices.h"

#include <memory>
#include <string>

#include "QAXDocument.h"
#include "QAXGlobalFunctions.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepType.h"
#include "QAXIParmPublisher.h"
#include "QAXIPrtContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXIType.h"
#include "QAXInit.h"
#include "QAXOsmSUHandler.h"
#include "QAXParmDictionary.h"
#include "QAXPath.h"
#include "LifeCycleObject.h"

namespace {

// The document's root container (one reference), null when it has none.
QAXIContainer* ContainerOf(QAXDocument* iDocument) {
  QAXIContainerOfDocument_var document(static_cast<QAXBaseUnknown*>(iDocument));
  return !!document ? document->GetSpecContainer() : nullptr;
}

// The part of the document (one reference), null when it has none.
QAXBaseUnknown* PartOf(QAXDocument* iDocument) {
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  QAXBaseUnknown* root = !!init ? init->GetRootContainer("QAXIPrtContainer") : nullptr;
  QAXIPrtContainer_var container(root);
  // The handle keeps the container alive, so the reference from GetRootContainer can go before
  // GetPart is called.
  if (root)
    root->Release();
  return !!container ? container->GetPart() : nullptr;
}

// Maps the four basic type names, in short or long form, to the dictionary's shared types. The
// pointer carries no reference for the caller; null sends AddParameter on to the dictionary
// search.
QAXIFepType* TypeNamed(const QAXString& iName) {
  const std::string name = iName.Str();
  if (name == "Integer" || name == "IntegerType")
    return QAXParmDictionary::IntegerType;
  if (name == "Real" || name == "RealType")
    return QAXParmDictionary::RealType;
  if (name == "Boolean" || name == "BooleanType")
    return QAXParmDictionary::BooleanType;
  if (name == "String" || name == "StringType")
    return QAXParmDictionary::StringType;
  return nullptr;
}

// Removes the object through its life cycle interface but leaves the caller's own reference, which
// must still be released afterwards.
void Remove(QAXBaseUnknown* iObject) {
  LifeCycleObject_var life(iObject);
  if (!!life)
    life->remove(1);
}

} // namespace

QAXIFepParm* QAXPartServices::AddParameter(QAXDocument* iDocument, const QAXString& iTypeName,
                                           const QAXUnicodeString& iName,
                                           const QAXUnicodeString& iValueText) {
  QAXBaseUnknown* part = PartOf(iDocument);
  QAXIParmPublisher_var publisher(part);
  if (part)
    part->Release();
  QAXIContainer* container = ContainerOf(iDocument);
  QAXIFepParmFactory_var factory(container);
  if (container)
    container->Release();
  if (!publisher || !factory)
    return nullptr;
  QAXIType* found = nullptr;
  QAXIFepType* type = TypeNamed(iTypeName);
  if (type) {
    // The shared type is not counted for us, whereas the query in the other branch gives a
    // reference. This AddRef lets the single Release after CreateLiteral serve both.
    type->AddRef();
  } else if (QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary()) {
    if (SUCCEEDED(dictionary->FindType(QAXUnicodeString(iTypeName.Str().c_str()), found)) &&
        found) {
      void* asked = nullptr;
      // The dictionary may know a type that is no parameter type; type then stays null and nothing
      // is created.
      if (SUCCEEDED(found->QueryInterface(IID_QAXIFepType, &asked)))
        type = static_cast<QAXIFepType*>(asked);
      found->Release();
    }
  }
  if (!type)
    return nullptr;
  QAXIFepParm* parm = factory->CreateLiteral(type, iName);
  type->Release();
  if (!parm)
    return nullptr;
  QAXISpecObject_var feature(parm);
  // The value is set before publishing, so a refused text never reaches the part's list. An empty
  // text skips valuation and leaves the literal as created.
  if ((!iValueText.IsEmpty() && FAILED(parm->Valuate(iValueText))) || !feature ||
      FAILED(publisher->Append(feature))) {
    Remove(parm);
    parm->Release();
    return nullptr;
  }
  return parm;
}

QAXIDesignTable* QAXPartServices::AddDesignTable(QAXDocument* iDocument,
                                                 const QAXUnicodeString& iSheetPath,
                                                 int iSheetCode) {
  QAXBaseUnknown* part = PartOf(iDocument);
  QAXIParmPublisher_var publisher(part);
  if (part)
    part->Release();
  QAXIContainer* container = ContainerOf(iDocument);
  QAXIFepRelationFactory_var factory(container);
  if (container)
    container->Release();
  if (!publisher || !factory)
    return nullptr;
  QAXUnicodeString directory, file;
  QAXSplitPath(iSheetPath, directory, file);
  std::string name = file.ToUTF8();
  // Only the last extension is cut: "Bolt.v2.xls" becomes "Bolt.v2". A name whose only dot comes
  // first, such as ".xls", is kept whole.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
    name.erase(dot);
  QAXIDesignTable* table =
      factory->CreateDesignTable(QAXUnicodeString(name.c_str()), "", iSheetPath, iSheetCode, 0);
  if (!table)
    return nullptr;
  QAXISpecObject_var feature(table);
  // The table must be in the part's relations to count as added, so a failure here undoes its
  // creation.
  if (!feature || FAILED(publisher->Append(feature))) {
    Remove(table);
    table->Release();
    return nullptr;
  }
  QAXListValQAXISpecObject_var parameters;
  // Only the part's direct parameters are candidates, as they stand at this moment; a parameter
  // added later is not associated by this call.
  publisher->GetDirectChildren("QAXIFepParm", parameters);
  const QAXListValQAXUnicodeString* columns = table->GetColumnNames();
  for (int column = 1; columns && column <= columns->Size(); ++column)
    for (int i = 1; i <= parameters.Size(); ++i) {
      QAXIFepParm_var parm(parameters[i]);
      // Names must match exactly. The first parameter with the column's name wins, and a column
      // without a match is left unassociated.
      if (!!parm && parm->GetName() == (*columns)[column]) {
        table->AssociateColumn(column, parm);
        break;
      }
    }
  return table;
}

HRESULT QAXPartServices::AddShape(QAXDocument* iPart, QAXDocument* iShape) {
  QAXBaseUnknown* part = PartOf(iPart);
  QAXBaseUnknown* shape = PartOf(iShape);
  HRESULT hr = E_FAIL;
  QAXISpecAttrAccess_var access(part);
  // The shape's part is only tested for presence; what gets stored is the shape document itself.
  // If either part is missing the key stays null and hr keeps E_FAIL.
  QAXISpecAttrKey* key = !!access && shape ? access->GetAttrKey("Shapes") : nullptr;
  if (key) {
    hr = access->SetExternalObject(key, static_cast<QAXBaseUnknown*>(iShape));
    key->Release();
  }
  if (part)
    part->Release();
  if (shape)
    shape->Release();
  return hr;
}

QAXISpecObject* QAXPartServices::AddTemplate(QAXDocument* iDocument,
                                             const QAXUnicodeString& iName) {
  QAXIContainer* container = ContainerOf(iDocument);
  if (!container)
    return nullptr;
  // The handler finds the start-up "QAXDocumentTemplate" in "PartModel.feat" and makes an instance
  // of it in the container.
  QAXOsmSUHandler handler("QAXDocumentTemplate", "", "PartModel.feat", 1);
  QAXISpecObject_var feature;
  handler.Instanciate(feature, QAXBaseUnknown_var(container), iName);
  // The raw reference is kept until the instance is made, since the container is its destination.
  container->Release();
  QAXISpecAttrAccess_var access(feature);
  if (QAXISpecAttrKey* key = !!access ? access->GetAttrKey("Name") : nullptr) {
    access->SetString(key, iName);
    key->Release();
  }
  QAXISpecObject* made = feature;
  // The local handle gives up its reference on return, so the caller needs one of its own.
  if (made)
    made->AddRef();
  return made;
}
