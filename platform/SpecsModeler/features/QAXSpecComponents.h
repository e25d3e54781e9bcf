// Feature values of features (platform internal): setting, inserting, moving and removing
// components and references, with the reverse index kept in step, components made fathers,
// replaced or removed components removed by the removal rule, and additions propagated to the
// reference's instances. Every function answers E_FAIL and changes nothing when refused.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "QAXSysTypes.h"

class QAXSpecAttrKeyImpl;
class QAXSpecFeature;

namespace qax::spec {

struct LocalValue;

// The reverse index: iFrom holds a value pointing at iTarget in iAttr (a feature value, or an
// external link naming a feature of the same document).
void Point(QAXSpecFeature* iFrom, int iAttr, QAXSpecFeature* iTarget, bool iLink = false);
void Unpoint(QAXSpecFeature* iFrom, int iAttr, QAXSpecFeature* iTarget);
// The feature of iFrom's own document a link name names, or null.
QAXSpecFeature* LinkTarget(QAXSpecFeature* iFrom, std::span<const unsigned char> iLink);
// Every pointer a local value holds, entered into or taken out of the reverse index; iLink for
// the values of a link attribute.
void PointValue(QAXSpecFeature* iFrom, const LocalValue& iValue, bool iLink);
void UnpointValue(QAXSpecFeature* iFrom, const LocalValue& iValue, bool iLink);

// The local list of a list attribute, made (a copy of the inherited one, except for components)
// when the feature has none.
LocalValue& LocalList(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey);

// Single: replaces (0 only); list: 0 appends, 1..n replaces. Null unsets a single value.
HRESULT SetFeature(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, QAXSpecFeature* iValue,
                   int iPos);
// Before position 1..n+1 of a list.
HRESULT InsertFeature(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                      QAXSpecFeature* iValue, int iPos);
// The first occurrence, of a list or a single value.
HRESULT RemoveFeatureValue(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                           QAXSpecFeature* iValue);
// The element at 1..n of any list.
HRESULT RemoveAt(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, int iPos);
HRESULT MoveValue(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey, int iFrom, int iTo);
// Removes the local value (components removed with it).
HRESULT Unset(QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey);
HRESULT ResetToReference(QAXSpecFeature* iFeature);
HRESULT MoveReference(QAXSpecFeature* iFeature, int iFromAttr, QAXSpecFeature* iToOwner,
                      int iToAttr);
HRESULT RemoveAttribute(QAXSpecFeature* iFeature, int iAttr);

// The target field of a link name: a tag ('F' feature, 'C' container) and the identifier.
std::string TargetField(char iTag, int64_t iId);

// Takes a component out of its father's value without removing it.
void DetachFromFather(QAXSpecFeature* iComponent);

} // namespace qax::spec
