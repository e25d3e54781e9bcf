// An iterator over features (the instances of a feature), holding a reference on each until it
// is handed out or the iterator is deleted. The caller deletes the iterator.
#pragma once

#include <vector>

#include "QAXISpecObject.h"

class QAXSpecIterator {
public:
  explicit QAXSpecIterator(std::vector<QAXISpecObject*> iFeatures); // takes one reference each
  QAXSpecIterator(const QAXSpecIterator&) = delete;
  QAXSpecIterator& operator=(const QAXSpecIterator&) = delete;
  ~QAXSpecIterator();

  // The next feature with one reference; null at the end.
  QAXISpecObject* Next();
  // S_OK with the next feature (one reference); E_FAIL (null) at the end.
  HRESULT Next(QAXISpecObject*& oFeature);
  int Size() const { return int(_features.size()); }

private:
  std::vector<QAXISpecObject*> _features;
  size_t _next = 0;
};
