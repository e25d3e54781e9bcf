/*
 * Walks a fixed list of features, keeping one reference per entry until destruction; Next adds a
 * separate reference for the caller, so a feature handed out can outlive the iterator.
 */
#include "QAXSpecIterator.h"

QAXSpecIterator::QAXSpecIterator(std::vector<QAXISpecObject*> iFeatures)
    : _features(std::move(iFeatures)) {
  for (QAXISpecObject* f : _features)
    f->AddRef();
}

QAXSpecIterator::~QAXSpecIterator() {
  for (QAXISpecObject* f : _features)
    f->Release();
}

QAXISpecObject* QAXSpecIterator::Next() {
  if (_next >= _features.size())
    return nullptr;
  QAXISpecObject* f = _features[_next++];
  f->AddRef();
  return f;
}

HRESULT QAXSpecIterator::Next(QAXISpecObject*& oFeature) {
  oFeature = Next();
  return oFeature ? S_OK : E_FAIL;
}
