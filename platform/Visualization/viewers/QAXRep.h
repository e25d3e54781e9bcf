// The base of representations: counted objects that a viewer shows. Each describes itself for
// the snapshot and may draw itself into a picture (only pixel images and bags do).
#pragma once

#include <string>
#include <vector>

#include "QAX2DBoundingBox.h"
#include "QAX3x3Matrix.h"
#include "QAXBaseUnknown.h"

namespace qax::visu {
struct Canvas;
} // namespace qax::visu

class QAXRep : public QAXBaseUnknown {
public:
  // Gives up the maker's reference.
  void Destroy() { Release(); }

  // The snapshot lines of this representation, indented by iDepth levels of two spaces.
  virtual void Describe(std::vector<std::string>& oLines, int iDepth) const = 0;
  // Draws into ioCanvas with iParent mapping this representation's coordinates to the model's.
  virtual void Paint(qax::visu::Canvas& ioCanvas, const QAX3x3Matrix& iParent) const {
    (void)ioCanvas;
    (void)iParent;
  }
  // The box of the contents in the father's coordinates (own matrix applied).
  virtual QAX2DBoundingBox GetBoundingBox() const = 0;

  const char* IsA() const override { return "QAXRep"; }

protected:
  ~QAXRep() override;
};
