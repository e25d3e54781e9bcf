/*
 * Serves the attribute operations of a feature and keeps no state: each call starts again from the
 * implementation object behind the extension. Typed scalar reads go through a reader made for the
 * call, and typed writes through a writer built on such a reader. The list, octet and removal
 * operations first call Resolve to turn the caller's key into the feature's own, then work on the
 * feature's values or hand over to the qax::spec functions. Links are kept as octet names, which
 * GetExternalObject and BindExternal read back and bind to an object.
 */
#include "QAXSpecAttrAccessExt.h"

#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "QAXBindInterface.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCast.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecFeature.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecFeatureWriter.h"
#include "TIE_QAXISpecAttrAccess.h"

QAXImplementClass(QAXSpecAttrAccessExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXFeature",
                  "SpecsModeler");
QAXImplementTIE(QAXISpecAttrAccess, QAXSpecAttrAccessExt, 6);
// Every feature answers it and it keeps nothing: made for a use, gone after it.
static const bool kTransient = (QAXSpecAttrAccessExt::MetaObject()->SetTransient(), true);
QAXDictionaryRow(QAXSpecAttrAccessExt, QAXISpecAttrAccess, TIE, nullptr);

using namespace qax::spec;

namespace {

Octets ToOctets(const _SEQUENCE_octet& iSeq) {
  return Octets(iSeq.get_buffer(), iSeq.get_buffer() + iSeq.length());
}

_SEQUENCE_octet FromOctets(const OctetsBox& iOctets) {
  return _SEQUENCE_octet(iOctets.data(), (unsigned int)iOctets.size());
}

// Null for a null argument; callers test the result and refuse it with E_FAIL.
QAXSpecFeature* FeatureArg(QAXISpecObject* iValue) {
  return iValue ? As<QAXSpecFeature>(iValue->GetImpl()) : nullptr;
}

} // namespace

QAXSpecAttrAccessExt::~QAXSpecAttrAccessExt() = default;

bool QAXSpecAttrAccessExt::Resolve(QAXISpecAttrKey* iKey, QAXSpecFeature*& oFeature,
                                   const QAXSpecAttrKeyImpl*& oKey) {
  const QAXSpecFeatureReader reader = Reader();
  // Filled before the key is checked, so a feature may be handed back along with false. Callers
  // test the result first and use f and k only when it is true.
  oFeature = reader.Feature();
  return reader.Resolve(iKey, oKey);
}

QAXISpecAttrKey* QAXSpecAttrAccessExt::GetAttrKey(const char* iName) {
  return Reader().GetAttrKey(iName);
}

HRESULT QAXSpecAttrAccessExt::ListAttrKeys(QAXListValQAXBaseUnknown_var& oKeys) {
  // There is no key to resolve here, so the check for a live feature that Resolve would give is
  // made by hand.
  auto* f = As<QAXSpecFeature>(GetImpl());
  if (!f || f->IsDead())
    return E_FAIL;
  std::vector<const QAXSpecAttrKeyImpl*> keys;
  f->ListKeys(keys);
  for (const QAXSpecAttrKeyImpl* k : keys)
    oKeys.Append(QAXBaseUnknown_var(const_cast<QAXSpecAttrKeyImpl*>(k)));
  return S_OK;
}

int QAXSpecAttrAccessExt::GetType(QAXISpecAttrKey* iKey) {
  return Reader().GetType(iKey);
}

int QAXSpecAttrAccessExt::GetListType(QAXISpecAttrKey* iKey) {
  return Reader().GetListType(iKey);
}

int QAXSpecAttrAccessExt::GetQuality(QAXISpecAttrKey* iKey) {
  return Reader().GetQuality(iKey);
}

QAXString QAXSpecAttrAccessExt::GetKnowledgeTypeName(QAXISpecAttrKey* iKey) {
  return Reader().GetKnowledgeTypeName(iKey);
}

int QAXSpecAttrAccessExt::IsValuated(QAXISpecAttrKey* iKey) {
  return Reader().IsValuated(iKey);
}

HRESULT QAXSpecAttrAccessExt::Unset(QAXISpecAttrKey* iKey) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  // Catalogue start-ups can be read but not edited. The other edits that go through Resolve in
  // this file open with the same guard.
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp())
    return E_FAIL;
  // The qualification is needed: inside the class a plain Unset would find the member, which takes
  // one argument.
  return qax::spec::Unset(f, k);
}

HRESULT QAXSpecAttrAccessExt::Write(QAXISpecAttrKey* iKey, Element iValue, int iPos, int iKind) {
  return QAXSpecFeatureWriter(Reader()).Write(iKey, std::move(iValue), iPos, iKind);
}

int QAXSpecAttrAccessExt::GetInteger(QAXISpecAttrKey* iKey, int iPos) {
  return Reader().GetInteger(iKey, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetInteger(QAXISpecAttrKey* iKey, int iValue, int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetInteger(iKey, iValue, iPos);
}

double QAXSpecAttrAccessExt::GetReal(QAXISpecAttrKey* iKey, int iPos) {
  return Reader().GetReal(iKey, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetReal(QAXISpecAttrKey* iKey, double iValue, int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetReal(iKey, iValue, iPos);
}

QAXUnicodeString QAXSpecAttrAccessExt::GetString(QAXISpecAttrKey* iKey, int iPos) {
  return Reader().GetString(iKey, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetString(QAXISpecAttrKey* iKey, const QAXUnicodeString& iValue,
                                        int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetString(iKey, iValue, iPos);
}

unsigned char QAXSpecAttrAccessExt::GetBoolean(QAXISpecAttrKey* iKey, int iPos) {
  return Reader().GetBoolean(iKey, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetBoolean(QAXISpecAttrKey* iKey, unsigned char iValue, int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetBoolean(iKey, iValue, iPos);
}

int QAXSpecAttrAccessExt::GetListSize(QAXISpecAttrKey* iKey) {
  return Reader().GetListSize(iKey);
}

QAXISpecObject* QAXSpecAttrAccessExt::GetSpecObject(QAXISpecAttrKey* iKey, int iPos) {
  return Reader().GetSpecObject(iKey, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue,
                                            int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetSpecObject(iKey, iValue, iPos);
}

HRESULT QAXSpecAttrAccessExt::InsertSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue,
                                               int iPos) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  QAXSpecFeature* value = FeatureArg(iValue);
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp() || !value)
    return E_FAIL;
  return InsertFeature(f, k, value, iPos);
}

QAXListValQAXBaseUnknown_var* QAXSpecAttrAccessExt::ListFeatures(QAXISpecAttrKey* iKey,
                                                                 const IID* iIID) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  // Null means that the key cannot be used for features, whereas a usable key without a value
  // gives an empty list.
  if (!Resolve(iKey, f, k) || !k->HoldsFeatures())
    return nullptr;
  auto* list = new QAXListValQAXBaseUnknown_var;
  const LocalValue* v = f->ReadValue(k->Id());
  if (!v)
    return list;
  auto add = [&](QAXSpecFeature* t) {
    if (!t)
      return;
    if (!iIID) {
      list->Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(t)));
      return;
    }
    void* p = nullptr;
    if (SUCCEEDED(t->QueryInterface(*iIID, &p))) {
      auto* answer = static_cast<QAXBaseUnknown*>(p);
      // QueryInterface hands back a counted pointer. Its reference is given back only once the
      // object is in the list.
      list->Append(QAXBaseUnknown_var(answer));
      answer->Release();
    }
  };
  // The single value and the list elements are both visited, so the same code serves a plain
  // feature attribute and a list of features. Entries that yield no feature are dropped by the
  // null test in add.
  add(FeatureOf(v->single));
  for (const Element& e : v->items)
    add(FeatureOf(e));
  return list;
}

QAXListValQAXBaseUnknown_var* QAXSpecAttrAccessExt::ListSpecObjects(QAXISpecAttrKey* iKey) {
  return ListFeatures(iKey, nullptr);
}

QAXListValQAXBaseUnknown_var* QAXSpecAttrAccessExt::ListSpecObjectsAnswering(QAXISpecAttrKey* iKey,
                                                                             const IID& iIID) {
  return ListFeatures(iKey, &iIID);
}

HRESULT QAXSpecAttrAccessExt::RemoveValue(QAXISpecAttrKey* iKey, QAXISpecObject* iValue) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  QAXSpecFeature* value = FeatureArg(iValue);
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp() || !value)
    return E_FAIL;
  return RemoveFeatureValue(f, k, value);
}

HRESULT QAXSpecAttrAccessExt::RemovePosition(QAXISpecAttrKey* iKey, int iPos) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp())
    return E_FAIL;
  return RemoveAt(f, k, iPos);
}

HRESULT QAXSpecAttrAccessExt::MoveValue(QAXISpecAttrKey* iKey, int iFrom, int iTo) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp())
    return E_FAIL;
  // Qualified for the same reason as in Unset: the member of that name would hide the function.
  return qax::spec::MoveValue(f, k, iFrom, iTo);
}

HRESULT QAXSpecAttrAccessExt::GetOctetList(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oOctets) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  if (!Resolve(iKey, f, k) || !k->IsOctetList())
    return E_FAIL;
  const LocalValue* v = f->ReadValue(k->Id());
  if (!v)
    return E_FAIL;
  // An octet list is kept as one block in single, not element by element in items. When a value
  // exists without a block, the answer is S_OK with an empty sequence; E_FAIL is kept for an
  // attribute with no value.
  const OctetsBox* o = OctetsOf(v->single);
  oOctets = o ? FromOctets(*o) : _SEQUENCE_octet();
  return S_OK;
}

HRESULT QAXSpecAttrAccessExt::SetOctetList(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iOctets) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  if (!Resolve(iKey, f, k) || f->IsCatalogStartUp() || !k->IsOctetList())
    return E_FAIL;
  LocalValue& v = f->Values().Ensure(k->Id(), true);
  // The whole block is replaced, and Modified is called only after the new octets are in place.
  v.single = ToOctets(iOctets);
  Modified(f);
  return S_OK;
}

QAXListValInt* QAXSpecAttrAccessExt::GetListOfInt(QAXISpecAttrKey* iKey) {
  QAXSpecFeature* f;
  const QAXSpecAttrKeyImpl* k;
  // Only lists of integers pass; a single integer attribute is refused with null.
  if (!Resolve(iKey, f, k) || !k->IsList() || k->ValueKind() != QAXSpecKindInteger)
    return nullptr;
  const LocalValue* v = f->ReadValue(k->Id());
  if (!v)
    return nullptr;
  auto* list = new QAXListValInt;
  // Integers are held as int64_t and cast to int on the way out. An element of another type is
  // skipped.
  for (const Element& e : v->items)
    if (const int64_t* i = std::get_if<int64_t>(&e))
      list->Append(int(*i));
  return list;
}

HRESULT QAXSpecAttrAccessExt::GetLinkName(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oName, int iPos) {
  return Reader().GetLinkName(iKey, oName, iPos);
}

HRESULT QAXSpecAttrAccessExt::SetLinkName(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iName,
                                          int iPos) {
  return QAXSpecFeatureWriter(Reader()).SetLinkName(iKey, iName, iPos);
}

QAXBaseUnknown* QAXSpecAttrAccessExt::GetExternalObject(QAXISpecAttrKey* iKey, int iAccessMode,
                                                        int iPos) {
  _SEQUENCE_octet name;
  if (FAILED(GetLinkName(iKey, name, iPos)))
    return nullptr;
  // The second parameter is 1 only for access mode 2, the mode that must not load the target
  // document.
  QAXBindParameters params(iAccessMode, iAccessMode == 2 ? 1 : 0);
  auto* f = As<QAXSpecFeature>(GetImpl());
  // Gives the binder the document that the link is read from.
  params.SetPointingDocument(f ? f->Document() : nullptr);
  return QAXBindInterface_B(name, "QAXBaseUnknown", &params);
}

HRESULT QAXSpecAttrAccessExt::BindExternal(QAXISpecAttrKey* iKey, int iBindMode,
                                           QAXBaseUnknown*& oObject) {
  // Cleared first, so that every early return leaves the caller with null.
  oObject = nullptr;
  _SEQUENCE_octet name;
  if (FAILED(GetLinkName(iKey, name, 0)))
    return E_FAIL;
  auto* f = As<QAXSpecFeature>(GetImpl());
  QAXDocument* from = f ? f->Document() : nullptr;
  // Mode 2 asks about the link before binding it. A status of 0 ends the call with S_OK and a null
  // object; status starts at -1 so that a value left unset is not taken for that answer.
  if (iBindMode == 2) {
    int status = -1;
    QAXDocument* target = nullptr;
    QAXGetInfoOnLink(name, from, status, target);
    if (status == 0)
      return S_OK;
  }
  QAXBindParameters params(iBindMode, iBindMode == 2 ? 1 : 0);
  params.SetPointingDocument(from);
  // A QAXError raised while binding becomes E_FAIL, and oObject is then still null because the
  // assignment did not take place.
  QAXTry {
    oObject = QAXBindInterface_B(name, "QAXBaseUnknown", &params);
  }
  QAXCatch(QAXError, error) {
    QAXError::GetReturn(error);
    return E_FAIL;
  }
  QAXEndTry;
  // A null result of the binding itself is a failure, which leaves S_OK with null to the early
  // return of mode 2.
  return oObject ? S_OK : E_FAIL;
}

HRESULT QAXSpecAttrAccessExt::SetExternalObject(QAXISpecAttrKey* iKey, QAXBaseUnknown* iObject,
                                                int) {
  void* p = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(IID_QAXILinkableObject, &p)))
    return E_FAIL;
  auto* linkable = static_cast<QAXILinkableObject*>(p);
  _SEQUENCE_octet name;
  HRESULT hr = linkable->GetLinkName(name, 3);
  // Released before hr is tested, so that the failing path gives the reference back too.
  linkable->Release();
  if (FAILED(hr))
    return E_FAIL;
  // Position 0 replaces a single link and appends to a list of links.
  return Write(iKey, Element(ToOctets(name)), 0, QAXSpecKindLink);
}

QAXListValQAXBaseUnknown_var* QAXSpecAttrAccessExt::ListPointingObjects(const IID& iFilter,
                                                                        const char* iAttrName) {
  auto* f = As<QAXSpecFeature>(GetImpl());
  if (!f || f->IsDead())
    return nullptr;
  const int only = iAttrName ? FindAttrId(iAttrName) : 0;
  auto* list = new QAXListValQAXBaseUnknown_var;
  // An attribute name without a number cannot match. It has to return here, because 0 means "no
  // filter" in the loop below and would list the features pointing through any attribute.
  if (iAttrName && !only)
    return list;
  std::unordered_set<QAXSpecFeature*> seen;
  for (const QAXSpecFeature::Pointing& p : f->PointedBy()) {
    // The attribute is tested before the feature is marked as seen. If a feature points here
    // through "a" and then "b" and only "b" is asked for, the first record is skipped without a
    // mark and the second one lists the feature. With the tests swapped it would be lost.
    if ((only && p.attr != only) || !seen.insert(p.from).second)
      continue;
    void* answer = nullptr;
    // A feature that does not answer iFilter stays marked, so it is not asked again for its other
    // records.
    if (SUCCEEDED(p.from->QueryInterface(iFilter, &answer))) {
      auto* object = static_cast<QAXBaseUnknown*>(answer);
      list->Append(QAXBaseUnknown_var(object));
      object->Release();
    }
  }
  return list;
}

HRESULT QAXSpecAttrAccessExt::Touch(int, int) {
  auto* f = As<QAXSpecFeature>(GetImpl());
  if (!f || f->IsDead())
    return E_FAIL;
  // No value changes; the feature is only reported as modified.
  Modified(f);
  return S_OK;
}
