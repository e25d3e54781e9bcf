/*
 * Answers three interfaces for the part feature, reading and writing its list attributes through
 * GetImpl() and attribute keys; the extension itself stores no state. ListOf reads one list, and
 * DesignTables and GetDirectChildren filter what it gives by interface. IsUpToDate walks the
 * design tables through IsApplied and Holds and changes nothing in the part, while Update sets
 * each current configuration again. Attribute keys are counted, so each path that obtains one
 * releases it.
 */
#include "QAXPartFeatureExt.h"

#include <memory>

#include "QAXDictionaryMacros.h"
#include "QAXGlobalFunctions.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXIMuiPartModelEventManagement.h"
#include "QAXIParmPublisher.h"
#include "QAXIPrtPart.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXParmDictionary.h"
#include "QAXPartModelEventLog.h"
#include "TIE_QAXIMuiPartModelEventManagement.h"
#include "TIE_QAXIParmPublisher.h"
#include "TIE_QAXIPrtPart.h"

QAXImplementClass(QAXPartFeatureExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXPartFeature",
                  "Product");
QAXImplementTIE(QAXIPrtPart, QAXPartFeatureExt, 7);
QAXImplementTIE(QAXIParmPublisher, QAXPartFeatureExt, 7);
QAXImplementTIE(QAXIMuiPartModelEventManagement, QAXPartFeatureExt, 7);
// An interface answered here has two entries, its TIE above and its dictionary row below; adding
// one takes both.
QAXDictionaryRow(QAXPartFeatureExt, QAXIPrtPart, TIE, nullptr);
QAXDictionaryRow(QAXPartFeatureExt, QAXIParmPublisher, TIE, nullptr);
QAXDictionaryRow(QAXPartFeatureExt, QAXIMuiPartModelEventManagement, TIE, nullptr);

namespace {

// Append, RemoveChild and GetDirectChildren share these names, so a child is looked for under the
// same attributes it was stored in.
const char* const kParameters = "Parameters";
const char* const kRelations = "Relations";
const char* const kProduct = "Product";

// The features of one list attribute of the part, in order, each with its reference.
std::unique_ptr<QAXListValQAXBaseUnknown_var> ListOf(QAXBaseUnknown* iPart, const char* iName) {
  QAXISpecAttrAccess_var access(iPart);
  if (!access)
    return nullptr;
  QAXISpecAttrKey* key = access->GetAttrKey(iName);
  if (!key)
    return nullptr;
  // The unique_ptr owns the list object, so the key can be released before the list is used. A
  // null result means no such attribute or no list, and callers treat it as empty.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> list(access->ListSpecObjects(key));
  key->Release();
  return list;
}

void AppendAnswering(const QAXListValQAXBaseUnknown_var* iList, const char* iInterfaceName,
                     QAXListValQAXISpecObject_var& ioChildren) {
  // Lists count from 1, and a null list ends the loop before Size() is called.
  for (int i = 1; iList && i <= iList->Size(); ++i) {
    QAXBaseUnknown* child = (*iList)[i];
    void* found = nullptr;
    if (!child || FAILED(child->QueryInterface(iInterfaceName, &found)) || !found)
      continue;
    // The query only tests whether the child answers the interface. Its reference is given back at
    // once, and the child is appended as QAXISpecObject instead.
    static_cast<QAXBaseUnknown*>(found)->Release();
    QAXISpecObject_var feature(child);
    if (!!feature)
      ioChildren.Append(feature);
  }
}

// The design tables of the part, each with its reference.
std::vector<QAXIDesignTable_var> DesignTables(QAXBaseUnknown* iPart) {
  std::vector<QAXIDesignTable_var> tables;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> relations = ListOf(iPart, kRelations);
  for (int i = 1; relations && i <= relations->Size(); ++i) {
    // A relation that is not a design table gives a null handle here and is left out.
    QAXIDesignTable_var table((*relations)[i]);
    if (!!table)
      tables.push_back(table);
  }
  return tables;
}

// True when the parameter holds what valuating it from the cell would give it: compared through
// a volatile parameter of the same type, so that texts are read as the parameter reads them.
bool Holds(QAXIFepParm& iParm, const QAXUnicodeString& iCell) {
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXIFepParmFactory_var factory;
  if (dictionary) {
    QAXBaseUnknown* volatiles = dictionary->GetVolatileFactory();
    factory = volatiles;
    // The handle holds the factory from here on, so the reference handed out by the dictionary is
    // dropped.
    if (volatiles)
      volatiles->Release();
  }
  QAXIFepType* type = iParm.GetType();
  if (!factory || !type) {
    if (type)
      type->Release();
    // With no factory or no type nothing can be compared, and the parameter counts as holding its
    // cell, so it cannot make the part out of date.
    return true;
  }
  QAXIFepParm* probe = factory->CreateLiteral(type, "probe");
  type->Release();
  if (!probe)
    return true;
  // Both sides are compared as shown text. If the probe shows 10mm after reading the cell and the
  // parameter shows 12mm, the result is false. A cell text that the type refuses counts as held.
  const bool same = FAILED(probe->Valuate(iCell)) || probe->Show() == iParm.Show();
  probe->Release();
  return same;
}

// Tests one table by comparing each associated parameter with its cell, stopping at the first
// difference. A table with no current configuration (below 1) or no column names counts as
// applied.
bool IsApplied(QAXIDesignTable& iTable) {
  const int configuration = iTable.GetCurrentConfiguration();
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  if (configuration < 1 || !names)
    return true;
  for (int column = 1; column <= names->Size(); ++column) {
    QAXIFepParm* parm = iTable.GetAssociatedParameter(column);
    // A column without an associated parameter has nothing to compare and is skipped.
    if (!parm)
      continue;
    // Cells lie one row below the configuration's number: configuration 1 is read from row 2,
    // configuration 3 from row 4.
    const bool held = Holds(*parm, iTable.GetCell(configuration + 1, column));
    parm->Release();
    if (!held)
      return false;
  }
  return true;
}

} // namespace

QAXPartFeatureExt::~QAXPartFeatureExt() = default;

int QAXPartFeatureExt::IsUpToDate() {
  for (QAXIDesignTable_var& table : DesignTables(GetImpl()))
    if (!IsApplied(*table))
      return 0;
  return 1;
}

HRESULT QAXPartFeatureExt::Update() {
  HRESULT result = S_OK;
  for (QAXIDesignTable_var& table : DesignTables(GetImpl())) {
    const int configuration = table->GetCurrentConfiguration();
    // A table that fails does not stop the others; the failure is kept in the result and returned
    // after the last one.
    if (configuration >= 1 && FAILED(table->SetCurrentConfiguration(configuration)))
      result = E_FAIL;
  }
  return result;
}

QAXBaseUnknown* QAXPartFeatureExt::GetProduct() {
  QAXISpecAttrAccess_var access(GetImpl());
  if (!access)
    return nullptr;
  QAXISpecAttrKey* key = access->GetAttrKey(kProduct);
  if (!key)
    return nullptr;
  // The reference that comes with the product passes to the caller; only the key is released here.
  QAXISpecObject* product = access->GetSpecObject(key);
  key->Release();
  return product;
}

HRESULT QAXPartFeatureExt::Append(const QAXISpecObject_var& iChild) {
  QAXISpecAttrAccess_var access(GetImpl());
  if (!iChild || !access)
    return E_FAIL;
  QAXIFepParm_var parm(iChild);
  // Answering QAXIFepParm decides the list: a parameter goes to the first, any other feature to
  // the second.
  QAXISpecAttrKey* key = access->GetAttrKey(!!parm ? kParameters : kRelations);
  if (!key)
    return E_FAIL;
  const HRESULT hr = access->SetSpecObject(key, iChild, 0);
  key->Release();
  return hr;
}

HRESULT QAXPartFeatureExt::RemoveChild(const QAXISpecObject_var& iChild) {
  QAXISpecAttrAccess_var access(GetImpl());
  if (!iChild || !access)
    return E_FAIL;
  for (const char* name : {kParameters, kRelations}) {
    QAXISpecAttrKey* key = access->GetAttrKey(name);
    if (!key)
      continue;
    std::unique_ptr<QAXListValQAXBaseUnknown_var> list(access->ListSpecObjects(key));
    for (int i = 1; list && i <= list->Size(); ++i) {
      // Implementations are compared rather than pointers, because the same feature can be reached
      // through different interface pointers.
      if ((*list)[i] && (*list)[i]->GetImpl() == iChild->GetImpl()) {
        // Leaving right after the removal matters: the list read above no longer matches the
        // attribute's positions. Only the first occurrence is taken out.
        const HRESULT hr = access->RemovePosition(key, i);
        key->Release();
        return hr;
      }
    }
    key->Release();
  }
  return E_FAIL;
}

void QAXPartFeatureExt::GetDirectChildren(const char* iInterfaceName,
                                          QAXListValQAXISpecObject_var& ioChildren) {
  if (!iInterfaceName)
    return;
  // The temporary list lives until the end of the statement, so the raw pointer stays valid during
  // the call.
  AppendAnswering(ListOf(GetImpl(), kParameters).get(), iInterfaceName, ioChildren);
  AppendAnswering(ListOf(GetImpl(), kRelations).get(), iInterfaceName, ioChildren);
}

// The part's children publish nothing below them.
void QAXPartFeatureExt::GetAllChildren(const char* iInterfaceName,
                                       QAXListValQAXISpecObject_var& ioChildren) {
  GetDirectChildren(iInterfaceName, ioChildren);
}

unsigned char QAXPartFeatureExt::AllowUserAppend() const {
  return 1;
}

QAXIContainer_var QAXPartFeatureExt::GetContainer() {
  QAXISpecObject_var feature(GetImpl());
  QAXIContainer_var container;
  if (!!feature) {
    // The container comes with a reference, released once the handle holds its own. Without a
    // feature the handle returned is null.
    QAXIContainer* held = feature->GetFeatContainer();
    container = held;
    if (held)
      held->Release();
  }
  return container;
}

HRESULT QAXPartFeatureExt::VisitChildren(QAXIVisitor*, int) {
  return E_NOTIMPL;
}

HRESULT QAXPartFeatureExt::NotifyPartModified(QAXBaseUnknown* iObject) {
  // A null object is recorded as the part itself, so the entry then names the part twice.
  QAXPartModelEventLog::Record(GetImpl(), iObject ? iObject->GetImpl() : GetImpl());
  return S_OK;
}
