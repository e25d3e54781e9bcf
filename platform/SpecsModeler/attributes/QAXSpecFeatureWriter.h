// The typed writes of a feature's scalar attributes without an attribute access: a build writes
// a few values into each of many features, and making and dropping a QAXISpecAttrAccess for each
// costs more than the writes. Every write does and answers exactly what the feature's
// QAXISpecAttrAccess setter does for the same key and position (QAXSpecAttrAccessExt writes
// through it): the same refusals, the same value stored, the same change reported.
//
// A writer holds no reference: it is valid while its feature stays in its document.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecValue.h"
#include "QAXUnicodeString.h"

class QAXISpecAttrKey;
class QAXISpecObject;
class QAXSpecFeature;
class QAXSpecAttrKeyImpl;

class QAXSpecFeatureWriter {
public:
  QAXSpecFeatureWriter() = default;
  // The feature iFeature reads (a reader of nothing gives a writer whose writes all fail).
  explicit QAXSpecFeatureWriter(const QAXSpecFeatureReader& iFeature) : _feature(iFeature) {}
  // The feature behind iObject, as QAXSpecFeatureReader finds it.
  explicit QAXSpecFeatureWriter(QAXBaseUnknown* iObject) : _feature(iObject) {}

  bool IsFeature() const { return _feature.IsFeature(); }

  // As QAXISpecAttrAccess.
  HRESULT SetInteger(QAXISpecAttrKey* iKey, int iValue, int iPos = 0) const;
  HRESULT SetReal(QAXISpecAttrKey* iKey, double iValue, int iPos = 0) const;
  HRESULT SetString(QAXISpecAttrKey* iKey, const QAXUnicodeString& iValue, int iPos = 0) const;
  HRESULT SetBoolean(QAXISpecAttrKey* iKey, unsigned char iValue, int iPos = 0) const;
  HRESULT SetLinkName(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iName, int iPos = 0) const;
  HRESULT SetSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue, int iPos = 0) const;

  // The model (platform internal): iValue stored at iPos of an attribute of kind iKind, as every
  // typed setter of QAXISpecAttrAccess stores it.
  HRESULT Write(QAXISpecAttrKey* iKey, qax::spec::Element iValue, int iPos, int iKind) const;

private:
  // Whether iKey names a writable attribute of kind iKind of the feature; oKey: its resolution.
  bool Accepts(QAXISpecAttrKey* iKey, int iKind, const QAXSpecAttrKeyImpl*& oKey) const;

  QAXSpecFeatureReader _feature;
};
