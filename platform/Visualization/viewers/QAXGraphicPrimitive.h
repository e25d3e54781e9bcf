// The base of the primitives a custom representation holds: counted; described, not drawn.
#pragma once

#include <string>

#include "QAX2DBoundingBox.h"
#include "QAXBaseUnknown.h"

class QAXGraphicPrimitive : public QAXBaseUnknown {
public:
  // The snapshot's text of the primitive.
  virtual std::string Describe() const = 0;
  virtual QAX2DBoundingBox GetBoundingBox() const = 0;

  const char* IsA() const override { return "QAXGraphicPrimitive"; }

protected:
  ~QAXGraphicPrimitive() override = default;
};
