// What a viewer is drawn into for a picture file: white RGB pixels of the viewer's graphic size
// and the model window they show (y grows upwards). Internal to the platform.
#pragma once

#include <string>
#include <vector>

namespace qax::visu {

struct Canvas {
  int width = 0, height = 0;
  float x0 = 0.f, x1 = 1.f, y0 = 0.f, y1 = 1.f;
  std::vector<unsigned char> rgb; // rows top to bottom

  Canvas(int iWidth, int iHeight);
  // Pixel coordinates (column, row from the top, fractional) of a model point.
  void ToPixel(float iX, float iY, float& oColumn, float& oRow) const;
  // The model point at the centre of a pixel.
  void ToModel(float iColumn, float iRow, float& oX, float& oY) const;
};

// "(a,b,c,d,tx,ty)" of the numbers, each with %g.
std::string Numbers(const std::vector<float>& iNumbers);

} // namespace qax::visu
