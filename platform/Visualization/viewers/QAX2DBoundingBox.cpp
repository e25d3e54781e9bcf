/*
 * Grows an axis-aligned box point by point; the first point sets all four limits, so the zeros
 * stored in an empty box never count.
 */
#include "QAX2DBoundingBox.h"

#include <algorithm>

#include "QAX3x3Matrix.h"

// The corners may come in any order: (5,1) and (2,4) give x 2..5 and y 1..4.
QAX2DBoundingBox::QAX2DBoundingBox(float iXMin, float iYMin, float iXMax, float iYMax) {
  AddPoint(iXMin, iYMin);
  AddPoint(iXMax, iYMax);
}

void QAX2DBoundingBox::AddPoint(float iX, float iY) {
  if (_empty) {
    _xMin = _xMax = iX;
    _yMin = _yMax = iY;
    _empty = false;
    return;
  }
  _xMin = std::min(_xMin, iX);
  _xMax = std::max(_xMax, iX);
  _yMin = std::min(_yMin, iY);
  _yMax = std::max(_yMax, iY);
}

void QAX2DBoundingBox::Add(const QAX2DBoundingBox& iOther) {
  if (iOther._empty)
    return;
  AddPoint(iOther._xMin, iOther._yMin);
  AddPoint(iOther._xMax, iOther._yMax);
}

QAX2DBoundingBox QAX2DBoundingBox::Transformed(const QAX3x3Matrix& iMatrix) const {
  QAX2DBoundingBox out;
  if (_empty)
    return out;
  // All four corners are mapped, since after a rotation any of them may be the extreme one.
  for (float x : {_xMin, _xMax})
    for (float y : {_yMin, _yMax}) {
      float px = x, py = y;
      iMatrix.Apply(px, py);
      out.AddPoint(px, py);
    }
  return out;
}
