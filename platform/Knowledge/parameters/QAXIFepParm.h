// A knowledge parameter: a named, typed value that may be unset. Document parameters are features
// of late type "Literal"; volatile ones (of the volatile factory) have late type
// "VolatileLiteral" and belong to no document. A parameter computed by an active relation refuses
// manual valuation. Changing a value, or whether it is set, drives the relations that read it,
// synchronously. Results carry one reference for the caller.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXIParmValuator.h"
#include "QAXListVal.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepType;
class QAXIFepUnit;
class QAXIValue;

extern const IID IID_QAXIFepParm;

class QAXIFepParm : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Null for a parameter without type (an instance literal whose instance has none).
  virtual QAXIFepType* GetType() = 0;
  virtual QAXUnicodeString GetName() = 0;
  // Volatile parameters: S_OK. Document parameters bear their feature's name: E_FAIL.
  virtual HRESULT SetName(const QAXUnicodeString& iName) = 0;
  // True while an own name (an alias given through QAXIAlias::SetAlias) is set.
  virtual QAXFep::Boolean UseOwnName() = 0;
  // The own name; "" when none.
  virtual QAXUnicodeString GetOwnName() = 0;

  // Valuations: S_OK when the value is taken; E_FAIL, the parameter unchanged, when the parameter
  // is computed by an active relation or the value does not fit its type. Integers fit Integer,
  // Real and magnitudes; reals fit Real, magnitudes (storage units) and Integer when integral;
  // booleans fit Boolean. A text is read by the type: Integer "%d" of the whole text, Real a C
  // number, Boolean "true"/"false" in any case, String as it stands, a magnitude a number with an
  // optional unit of it. Another parameter gives its value converted to this type, or unsets this
  // one when it has none; null: E_FAIL.
  virtual HRESULT Valuate(int iValue) = 0;
  virtual HRESULT Valuate(double iValue) = 0;
  virtual HRESULT Valuate(QAXFep::Boolean iValue) = 0;
  virtual HRESULT Valuate(const QAXUnicodeString& iText) = 0;
  virtual HRESULT Valuate(QAXIFepParm* iOther) = 0;
  // S_OK; E_FAIL while computed by an active relation.
  virtual HRESULT Unset() = 0;
  virtual int IsSet() = 0;

  // The value text: Integer "%d", Real "%g", Boolean "true"/"false", String as is, a magnitude
  // "%g" in its display unit followed by the symbol ("10mm"); "<Unset>" without value.
  virtual QAXUnicodeString Show() = 0;
  // The value object; null when unset.
  virtual QAXIValue* GetValue() = 0;
  // The readings of QAXIValue; unset: 0, 0.0, False, "".
  virtual int ValueAsInteger() = 0;
  virtual double ValueAsReal() = 0;
  virtual QAXFep::Boolean ValueAsBoolean() = 0;
  virtual QAXUnicodeString ValueAsString() = 0;

  virtual QAXFep::Boolean IsHidden() = 0;
  // Any value other than False is True.
  virtual void SetHidden(QAXFep::Boolean iHidden) = 0;
  // A second flag kept for the user; no effect in the platform.
  virtual QAXFep::Boolean GetUserFlag() = 0;
  virtual void SetUserFlag(QAXFep::Boolean iFlag) = 0;

  // The relation that computes the parameter (it also answers QAXIFepRelation); null when none.
  virtual QAXIParmValuator_var GetValuator() = 0;

  // Values offered to the user; kept by the parameter, empty when none; never enforced.
  virtual const QAXListValQAXUnicodeString& GetAuthorisedTexts() = 0;
  virtual const QAXListVal<double>& GetAuthorisedReals() = 0;
  virtual HRESULT SetAuthorisedValues(const QAXListValQAXUnicodeString& iTexts) = 0;
  virtual HRESULT SetAuthorisedValues(const QAXListVal<double>& iReals) = 0;

  // The unit Show writes a magnitude in: S_OK for a unit of the parameter's magnitude, or null to
  // go back to the storage unit; E_FAIL otherwise.
  virtual HRESULT SetDisplayUnit(QAXIFepUnit* iUnit) = 0;
  // The display unit; null when it is the storage unit or the type is no magnitude.
  virtual QAXIFepUnit* GetDisplayUnit() = 0;

protected:
  ~QAXIFepParm() override;
};

typedef QAX_var<QAXIFepParm> QAXIFepParm_var;
