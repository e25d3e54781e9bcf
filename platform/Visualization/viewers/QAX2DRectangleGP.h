// A rectangle primitive between two corners; iFill is kept.
#pragma once

#include "QAXGraphicPrimitive.h"

// Keeps the corners as given, in any order; the bounding box sorts them when asked, and the fill
// value goes no further than the description and GetFill.
class QAX2DRectangleGP : public QAXGraphicPrimitive {
public:
  QAX2DRectangleGP(const float iCorner1[2], const float iCorner2[2], int iFill);

  std::string Describe() const override;
  QAX2DBoundingBox GetBoundingBox() const override;
  int GetFill() const { return _fill; }

  const char* IsA() const override { return "QAX2DRectangleGP"; }

protected:
  ~QAX2DRectangleGP() override = default;

private:
  float _corner1[2], _corner2[2];
  int _fill;
};
