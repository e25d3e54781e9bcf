/*
 * Keeps the pairs of a paste in a vector that gives their order, with two maps from implementation
 * pointers to positions in it for lookup in either direction. The vector and the maps must change
 * together, or a lookup would reach the wrong pair.
 */
#include "QAXBaseUnknown_Associations.h"

QAXBaseUnknown_Associations::QAXBaseUnknown_Associations(const QAXBaseUnknown_Associations& iOther)
    : _pairs(iOther._pairs) {
  Index();
}

QAXBaseUnknown_Associations&
QAXBaseUnknown_Associations::operator=(const QAXBaseUnknown_Associations& iOther) {
  if (this != &iOther) {
    _pairs = iOther._pairs;
    Index();
  }
  return *this;
}

// emplace keeps the first entry of a key, here as in Associate. With pairs (S, C1) and (S, C2), S
// maps to position 0 and answers C1, while C1 and C2 both lead back to S.
void QAXBaseUnknown_Associations::Index() {
  _bySource.clear();
  _byCopy.clear();
  for (size_t i = 0; i < _pairs.size(); ++i) {
    _bySource.emplace(static_cast<QAXBaseUnknown*>(_pairs[i].first)->GetImpl(), i);
    _byCopy.emplace(static_cast<QAXBaseUnknown*>(_pairs[i].second)->GetImpl(), i);
  }
}

void QAXBaseUnknown_Associations::Associate(QAXBaseUnknown* iSource, QAXBaseUnknown* iCopy) {
  if (!iSource || !iCopy)
    return;
  _pairs.emplace_back(QAXBaseUnknown_var(iSource), QAXBaseUnknown_var(iCopy));
  // The pair is already in the vector, so its position is the size less one.
  _bySource.emplace(iSource->GetImpl(), _pairs.size() - 1);
  _byCopy.emplace(iCopy->GetImpl(), _pairs.size() - 1);
}

QAXBaseUnknown* QAXBaseUnknown_Associations::IsAssociatedTo(QAXBaseUnknown* iSource) const {
  auto it = iSource ? _bySource.find(iSource->GetImpl()) : _bySource.end();
  if (it == _bySource.end())
    return nullptr;
  QAXBaseUnknown* copy = _pairs[it->second].second;
  // The pair keeps its own reference; this one is for the caller to release.
  copy->AddRef();
  return copy;
}

QAXBaseUnknown* QAXBaseUnknown_Associations::WasAssociatedTo(QAXBaseUnknown* iCopy) const {
  auto it = iCopy ? _byCopy.find(iCopy->GetImpl()) : _byCopy.end();
  if (it == _byCopy.end())
    return nullptr;
  QAXBaseUnknown* source = _pairs[it->second].first;
  source->AddRef();
  return source;
}

QAXListValQAXBaseUnknown_var QAXBaseUnknown_Associations::GetIsAssociatedTo() const {
  QAXListValQAXBaseUnknown_var copies;
  for (const auto& p : _pairs)
    copies.Append(p.second);
  return copies;
}

void QAXBaseUnknown_Associations::Clear() {
  _pairs.clear();
  _bySource.clear();
  _byCopy.clear();
}
