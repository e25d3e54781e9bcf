/*
 * Keeps the entries packed in a vector, with a hash index from key to position, so lookup is by
 * hash and iteration by position.
 */
#include "QAXHashDico.h"

QAXHashDico::QAXHashDico(int iBuckets) {
  if (iBuckets > 0) {
    _entries.reserve(iBuckets);
    _index.reserve(iBuckets);
  }
}

int QAXHashDico::Insert(const QAXUnicodeString& iKey, void* iValue) {
  // The size before the push is the position the new entry will take.
  auto [it, inserted] = _index.emplace(iKey, _entries.size());
  if (!inserted)
    return 0;
  _entries.push_back(Entry{iKey, iValue});
  return 1;
}

void* QAXHashDico::Locate(const QAXUnicodeString& iKey) const {
  auto it = _index.find(iKey);
  return it == _index.end() ? nullptr : _entries[it->second].value;
}

void* QAXHashDico::Remove(const QAXUnicodeString& iKey) {
  auto it = _index.find(iKey);
  if (it == _index.end())
    return nullptr;
  std::size_t pos = it->second;
  void* value = _entries[pos].value;
  _index.erase(it);
  // The last entry fills the gap: removing B from A, B, C, D moves D to position 1 and updates its
  // index, while A and C stay put.
  if (pos + 1 != _entries.size()) {
    _entries[pos] = std::move(_entries.back());
    _index[_entries[pos].key] = pos;
  }
  _entries.pop_back();
  return value;
}

void QAXHashDico::RemoveAll() {
  _entries.clear();
  _index.clear();
}

void* QAXHashDico::Next(int& ioState) const {
  if (ioState < 0 || ioState >= (int)_entries.size())
    return nullptr;
  return _entries[ioState++].value;
}
