// An axis-aligned box of the model plane; empty until a point is added. A value.
#pragma once

class QAX3x3Matrix;

class QAX2DBoundingBox {
public:
  QAX2DBoundingBox() = default;
  QAX2DBoundingBox(float iXMin, float iYMin, float iXMax, float iYMax);

  bool IsEmpty() const { return _empty; }
  void AddPoint(float iX, float iY);
  void Add(const QAX2DBoundingBox& iOther);
  // The box of this box's four corners mapped by iMatrix.
  QAX2DBoundingBox Transformed(const QAX3x3Matrix& iMatrix) const;

  float GetXMin() const { return _xMin; }
  float GetYMin() const { return _yMin; }
  float GetXMax() const { return _xMax; }
  float GetYMax() const { return _yMax; }

private:
  bool _empty = true;
  float _xMin = 0.f, _yMin = 0.f, _xMax = 0.f, _yMax = 0.f;
};
