/*
 * Checks and stores single values in a feature's attributes, as the attribute's own value or as
 * one element of its list. The scalar and link name setters, like Write, first go through Accepts,
 * which resolves the key and compares its kind, and then through Store, which places the element,
 * keeps the reverse index of links in step and reports the change. Features as values take another
 * path: SetSpecObject hands them to SetFeature. Accepts and Store refuse before they change a
 * value, and the caller sees E_FAIL.
 */
#include "QAXSpecFeatureWriter.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "QAXISpecObject.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecCast.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecFeature.h"

using namespace qax::spec;

namespace {

// iValue stored at iPos of the resolved attribute k of f, as Write stores an element: the typed
// setters hand their value on as it is, and it is assigned in place of the old one.
template <class T>
HRESULT Store(QAXSpecFeature* f, const QAXSpecAttrKeyImpl* k, T&& iValue, int iPos, int iKind) {
  const bool link = iKind == QAXSpecKindLink;
  // The reverse index follows links to features of the same document.
  auto unpoint = [&](const Element& e) {
    if (const OctetsBox* o = OctetsOf(e); o && link)
      Unpoint(f, k->Id(), LinkTarget(f, *o));
  };
  auto point = [&](const Element& e) {
    if (const OctetsBox* o = OctetsOf(e); o && link)
      Point(f, k->Id(), LinkTarget(f, *o), true);
  };
  if (k->IsList()) {
    const LocalValue* current = f->ReadValue(k->Id());
    const size_t n = current ? current->items.size() : 0;
    // Position 0 appends and 1 to n replace: with three elements, 0 adds a fourth, 2 overwrites
    // items[1] and 4 fails. Checked before LocalList, so a refused position leaves the list as it
    // was.
    if (iPos < 0 || size_t(iPos) > n)
      return E_FAIL;
    LocalValue& list = LocalList(f, k);
    Element* slot = nullptr;
    if (iPos == 0) {
      list.items.emplace_back();
      slot = &list.items.back();
    } else {
      slot = &list.items[size_t(iPos - 1)];
      // Before the assignment, because the target is read from the old octets, which the
      // assignment releases.
      unpoint(*slot);
    }
    *slot = std::forward<T>(iValue);
    point(*slot);
  } else {
    if (iPos != 0)
      return E_FAIL;
    LocalValue& v = f->Values().Ensure(k->Id(), false);
    // An entry just made by Ensure holds no octets, so this does nothing for a first value.
    unpoint(v.single);
    v.single = std::forward<T>(iValue);
    point(v.single);
  }
  // Reached by every successful store, even one that writes an equal value.
  Modified(f);
  return S_OK;
}

} // namespace

// Resolve comes first: oKey and the feature are used only once it has succeeded. Kinds must match
// exactly, so an integer is not converted for a real attribute.
bool QAXSpecFeatureWriter::Accepts(QAXISpecAttrKey* iKey, int iKind,
                                   const QAXSpecAttrKeyImpl*& oKey) const {
  return _feature.Resolve(iKey, oKey) && !_feature.Feature()->IsCatalogStartUp() &&
         !oKey->IsOctetList() && oKey->ValueKind() == iKind;
}

// The alternative held by iValue must fit iKind; only iKind is compared with the key.
HRESULT QAXSpecFeatureWriter::Write(QAXISpecAttrKey* iKey, Element iValue, int iPos,
                                    int iKind) const {
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, iKind, k))
    return E_FAIL;
  return Store(_feature.Feature(), k, std::move(iValue), iPos, iKind);
}

HRESULT QAXSpecFeatureWriter::SetInteger(QAXISpecAttrKey* iKey, int iValue, int iPos) const {
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, QAXSpecKindInteger, k))
    return E_FAIL;
  return Store(_feature.Feature(), k, int64_t(iValue), iPos, QAXSpecKindInteger);
}

HRESULT QAXSpecFeatureWriter::SetReal(QAXISpecAttrKey* iKey, double iValue, int iPos) const {
  if (std::isnan(iValue))
    return E_FAIL; // a document cannot store it
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, QAXSpecKindReal, k))
    return E_FAIL;
  return Store(_feature.Feature(), k, iValue, iPos, QAXSpecKindReal);
}

HRESULT QAXSpecFeatureWriter::SetString(QAXISpecAttrKey* iKey, const QAXUnicodeString& iValue,
                                        int iPos) const {
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, QAXSpecKindString, k))
    return E_FAIL;
  // The text as ToUTF8 gives it (as far as its first null character), without a copy of it.
  return Store(_feature.Feature(), k, Text(std::string_view(iValue.ConvertToChar())), iPos,
               QAXSpecKindString);
}

HRESULT QAXSpecFeatureWriter::SetBoolean(QAXISpecAttrKey* iKey, unsigned char iValue,
                                         int iPos) const {
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, QAXSpecKindBoolean, k))
    return E_FAIL;
  // Booleans share int64_t with integers, and any nonzero input is stored as 1.
  return Store(_feature.Feature(), k, int64_t(iValue ? 1 : 0), iPos, QAXSpecKindBoolean);
}

HRESULT QAXSpecFeatureWriter::SetLinkName(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iName,
                                          int iPos) const {
  const QAXSpecAttrKeyImpl* k;
  if (!Accepts(iKey, QAXSpecKindLink, k))
    return E_FAIL;
  return Store(_feature.Feature(), k,
               OctetsBox(std::span<const unsigned char>(iName.get_buffer(), iName.length())), iPos,
               QAXSpecKindLink);
}

HRESULT QAXSpecFeatureWriter::SetSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue,
                                            int iPos) const {
  const QAXSpecAttrKeyImpl* k;
  if (!_feature.Resolve(iKey, k) || _feature.Feature()->IsCatalogStartUp())
    return E_FAIL;
  // A null iValue goes on as a null feature, while an object that is not a QAXSpecFeature is
  // refused.
  QAXSpecFeature* value = iValue ? As<QAXSpecFeature>(iValue->GetImpl()) : nullptr;
  if (iValue && !value)
    return E_FAIL;
  return SetFeature(_feature.Feature(), k, value, iPos);
}
