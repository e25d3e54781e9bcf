/*
 * Reads and writes a feature's attributes by name. Each call looks up the attribute's key again
 * through Key, then passes it to the feature's access interface, so no key is kept between calls.
 * A missing feature or attribute is no error: reads give a zero, empty or null value, and writes
 * do nothing. Lists are read from index 1 and replaced as a whole.
 */
#include "QAXKnowledgeFeatureRecord.h"

#include "QAXISpecAttrKey.h"

namespace qax::knowledge {

// With a null feature _access stays null. Key then returns a null key, which is what keeps the
// other methods from using _access.
FeatureRecord::FeatureRecord(QAXBaseUnknown* iFeature) {
  if (iFeature)
    _access = iFeature;
}

QAXISpecAttrKey_var FeatureRecord::Key(const char* iName) {
  QAXISpecAttrKey_var key;
  if (!_access)
    return key;
  QAXISpecAttrKey* found = _access->GetAttrKey(iName);
  key = found;
  // The smart pointer took its own reference in the assignment, so the one returned by GetAttrKey
  // is released. Releasing before the assignment could destroy the key too early.
  if (found)
    found->Release();
  return key;
}

// Tells a stored 0, False or empty text from a missing value, which the getters below answer
// alike.
bool FeatureRecord::IsSet(const char* iName) {
  QAXISpecAttrKey_var key = Key(iName);
  return key && _access->IsValuated(key) == 1;
}

int FeatureRecord::GetInteger(const char* iName) {
  QAXISpecAttrKey_var key = Key(iName);
  return key ? _access->GetInteger(key) : 0;
}

double FeatureRecord::GetReal(const char* iName) {
  QAXISpecAttrKey_var key = Key(iName);
  return key ? _access->GetReal(key) : 0.0;
}

bool FeatureRecord::GetBoolean(const char* iName) {
  QAXISpecAttrKey_var key = Key(iName);
  return key && _access->GetBoolean(key) != 0;
}

QAXUnicodeString FeatureRecord::GetString(const char* iName) {
  QAXISpecAttrKey_var key = Key(iName);
  return key ? _access->GetString(key) : QAXUnicodeString();
}

QAXListValQAXUnicodeString FeatureRecord::GetStrings(const char* iName) {
  QAXListValQAXUnicodeString values;
  // The size is read once, and indexes run from 1 to n inclusive. An empty list gives n = 0 and
  // skips the loop.
  if (QAXISpecAttrKey_var key = Key(iName))
    for (int i = 1, n = _access->GetListSize(key); i <= n; ++i)
      values.Append(_access->GetString(key, i));
  return values;
}

QAXListVal<double> FeatureRecord::GetReals(const char* iName) {
  QAXListVal<double> values;
  if (QAXISpecAttrKey_var key = Key(iName))
    for (int i = 1, n = _access->GetListSize(key); i <= n; ++i)
      values.Append(_access->GetReal(key, i));
  return values;
}

QAXListVal<int> FeatureRecord::GetIntegers(const char* iName) {
  QAXListVal<int> values;
  if (QAXISpecAttrKey_var key = Key(iName))
    for (int i = 1, n = _access->GetListSize(key); i <= n; ++i)
      values.Append(_access->GetInteger(key, i));
  return values;
}

QAXISpecObject_var FeatureRecord::GetFeature(const char* iName) {
  QAXISpecObject_var feature;
  if (QAXISpecAttrKey_var key = Key(iName)) {
    QAXISpecObject* found = _access->GetSpecObject(key);
    feature = found;
    // Same exchange as in Key: the smart pointer holds its own reference, so the returned one is
    // given back.
    if (found)
      found->Release();
  }
  return feature;
}

std::vector<QAXISpecObject_var> FeatureRecord::GetFeatures(const char* iName) {
  std::vector<QAXISpecObject_var> features;
  if (QAXISpecAttrKey_var key = Key(iName))
    for (int i = 1, n = _access->GetListSize(key); i <= n; ++i) {
      QAXISpecObject* found = _access->GetSpecObject(key, i);
      // A null entry is kept, so positions match the attribute: entry i of the list is features[i
      // - 1].
      features.emplace_back(found);
      if (found)
        found->Release();
    }
  return features;
}

void FeatureRecord::SetInteger(const char* iName, int iValue) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->SetInteger(key, iValue);
}

void FeatureRecord::SetReal(const char* iName, double iValue) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->SetReal(key, iValue);
}

void FeatureRecord::SetBoolean(const char* iName, bool iValue) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->SetBoolean(key, iValue ? 1 : 0);
}

void FeatureRecord::SetString(const char* iName, const QAXUnicodeString& iValue) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->SetString(key, iValue);
}

void FeatureRecord::SetStrings(const char* iName, const QAXListValQAXUnicodeString& iValues) {
  QAXISpecAttrKey_var key = Key(iName);
  if (!key)
    return;
  // Index 0 appends, so the old entries must go first: writing 1, 2 over a list holding 5 would
  // otherwise leave 5, 1, 2. An empty input therefore leaves the attribute unset. The other list
  // setters work the same way.
  _access->Unset(key);
  for (const QAXUnicodeString& v : iValues)
    _access->SetString(key, v, 0);
}

void FeatureRecord::SetReals(const char* iName, const QAXListVal<double>& iValues) {
  QAXISpecAttrKey_var key = Key(iName);
  if (!key)
    return;
  _access->Unset(key);
  for (double v : iValues)
    _access->SetReal(key, v, 0);
}

void FeatureRecord::SetIntegers(const char* iName, const QAXListVal<int>& iValues) {
  QAXISpecAttrKey_var key = Key(iName);
  if (!key)
    return;
  _access->Unset(key);
  for (int v : iValues)
    _access->SetInteger(key, v, 0);
}

void FeatureRecord::SetFeature(const char* iName, QAXISpecObject* iFeature) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->SetSpecObject(key, iFeature);
}

// The vector holds plain pointers and this method neither adds nor releases references on them;
// the caller keeps its own.
void FeatureRecord::SetFeatures(const char* iName, const std::vector<QAXISpecObject*>& iFeatures) {
  QAXISpecAttrKey_var key = Key(iName);
  if (!key)
    return;
  _access->Unset(key);
  for (QAXISpecObject* f : iFeatures)
    _access->SetSpecObject(key, f, 0);
}

// Clears the value only; the attribute can be set again under the same name.
void FeatureRecord::Unset(const char* iName) {
  if (QAXISpecAttrKey_var key = Key(iName))
    _access->Unset(key);
}

} // namespace qax::knowledge
