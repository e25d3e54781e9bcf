// The attributes of one knowledge feature (a parameter, formula, function or design table of
// "Literals.feat"), read and written by name. A missing attribute reads as no value and refuses
// writes. Each write goes through the feature modeler: it stamps the feature, marks the document
// changed and sends the change notification.
#pragma once

#include <vector>

#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListVal.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class FeatureRecord {
public:
  // The record of the feature behind any interface pointer of it; empty for anything else.
  explicit FeatureRecord(QAXBaseUnknown* iFeature);

  bool IsValid() const { return _access != nullptr; }
  // True when the attribute holds a value (its own or its reference's).
  bool IsSet(const char* iName);

  int GetInteger(const char* iName);
  double GetReal(const char* iName);
  bool GetBoolean(const char* iName);
  QAXUnicodeString GetString(const char* iName);
  QAXListValQAXUnicodeString GetStrings(const char* iName);
  QAXListVal<double> GetReals(const char* iName);
  QAXListVal<int> GetIntegers(const char* iName);
  // One reference each; null when unset.
  QAXISpecObject_var GetFeature(const char* iName);
  std::vector<QAXISpecObject_var> GetFeatures(const char* iName);

  void SetInteger(const char* iName, int iValue);
  void SetReal(const char* iName, double iValue);
  void SetBoolean(const char* iName, bool iValue);
  void SetString(const char* iName, const QAXUnicodeString& iValue);
  void SetStrings(const char* iName, const QAXListValQAXUnicodeString& iValues);
  void SetReals(const char* iName, const QAXListVal<double>& iValues);
  void SetIntegers(const char* iName, const QAXListVal<int>& iValues);
  void SetFeature(const char* iName, QAXISpecObject* iFeature);
  void SetFeatures(const char* iName, const std::vector<QAXISpecObject*>& iFeatures);
  void Unset(const char* iName);

private:
  QAXISpecAttrKey_var Key(const char* iName);

  QAXISpecAttrAccess_var _access;
};

} // namespace qax::knowledge
