// A document as the store writes and reads it, one feature at a time, so that a whole document
// never needs a second copy in memory: the header (an image whose features are ignored), then
// each feature. QAXSpecStore's image forms run over these.
#pragma once

#include "QAXSpecDocImage.h"

class QAXSpecDocSource {
public:
  virtual ~QAXSpecDocSource() = default;
  // Everything but the features (its features, if any, are ignored). Valid during the save.
  virtual const QAXSpecDocImage& Header() = 0;
  // The next feature, valid until the next call; null after the last.
  virtual const QAXSpecDocImage::Feature* Next() = 0;
};

class QAXSpecDocSink {
public:
  virtual ~QAXSpecDocSink() = default;
  // Called once, first (the header's features are empty).
  virtual void Header(const QAXSpecDocImage& iHeader) = 0;
  // After the header: how many features the file says follow. Only a hint, not yet verified
  // (never more than the file's bytes allow): a sink may reserve room for them.
  virtual void Expect(size_t iFeatures) { (void)iFeatures; }
  // Each feature in document order; the sink may take what it holds (moved out, left empty).
  // A text it changes otherwise, it changes with the place noted for it cleared (the start-up
  // place, the father and value attribute words): the reader reuses the rest for a later one.
  virtual void Feature(QAXSpecDocImage::Feature& ioFeature) = 0;
};
