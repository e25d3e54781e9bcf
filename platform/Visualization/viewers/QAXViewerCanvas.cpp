/*
 * Holds the white pixels a picture is drawn into and maps between model points and pixel
 * positions, flipping y because rows run downwards.
 */
#include "QAXViewerCanvas.h"

#include <cstdio>

namespace qax::visu {

Canvas::Canvas(int iWidth, int iHeight)
    : width(iWidth > 0 ? iWidth : 0), height(iHeight > 0 ? iHeight : 0),
      rgb((std::size_t)width * height * 3, 255) {}

void Canvas::ToPixel(float iX, float iY, float& oColumn, float& oRow) const {
  oColumn = x1 != x0 ? (iX - x0) / (x1 - x0) * width : 0.f;
  // With y0 = 0, y1 = 10 and height 100, y = 10 gives row 0 and y = 0 gives row 100; a flat window
  // gives 0 instead of dividing by zero.
  oRow = y1 != y0 ? (y1 - iY) / (y1 - y0) * height : 0.f;
}

void Canvas::ToModel(float iColumn, float iRow, float& oX, float& oY) const {
  oX = width > 0 ? x0 + iColumn / width * (x1 - x0) : x0;
  oY = height > 0 ? y1 - iRow / height * (y1 - y0) : y1;
}

std::string Numbers(const std::vector<float>& iNumbers) {
  std::string out = "(";
  char buffer[32];
  for (std::size_t i = 0; i < iNumbers.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%s%g", i ? "," : "", (double)iNumbers[i]);
    out += buffer;
  }
  return out + ")";
}

} // namespace qax::visu
