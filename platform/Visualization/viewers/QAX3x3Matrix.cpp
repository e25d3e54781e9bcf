/*
 * Composes plane maps and applies them to points, storing only the top two rows of a matrix whose
 * last row is 0 0 1.
 */
#include "QAX3x3Matrix.h"

QAX3x3Matrix::QAX3x3Matrix(const float iVector[2]) : _tx(iVector[0]), _ty(iVector[1]) {}

QAX3x3Matrix::QAX3x3Matrix(const float iFirstColumn[2], const float iSecondColumn[2],
                           const float iOrigin[2])
    : _a(iFirstColumn[0]), _b(iFirstColumn[1]), _c(iSecondColumn[0]), _d(iSecondColumn[1]),
      _tx(iOrigin[0]), _ty(iOrigin[1]) {}

QAX3x3Matrix QAX3x3Matrix::operator*(const QAX3x3Matrix& iOther) const {
  QAX3x3Matrix out;
  out._a = _a * iOther._a + _c * iOther._b;
  out._b = _b * iOther._a + _d * iOther._b;
  out._c = _a * iOther._c + _c * iOther._d;
  out._d = _b * iOther._c + _d * iOther._d;
  // The other map's shift passes through this linear part first: scale 2 with shift 3, after a
  // shift of 5, gives 13.
  out._tx = _a * iOther._tx + _c * iOther._ty + _tx;
  out._ty = _b * iOther._tx + _d * iOther._ty + _ty;
  return out;
}

void QAX3x3Matrix::Apply(float& ioX, float& ioY) const {
  // Both inputs are copied because ioX is overwritten before ioY is computed.
  const float x = ioX, y = ioY;
  ioX = _a * x + _c * y + _tx;
  ioY = _b * x + _d * y + _ty;
}
