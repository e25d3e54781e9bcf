// A plane transformation in homogeneous form: x' = a x + c y + tx, y' = b x + d y + ty. A value.
#pragma once

class QAX3x3Matrix {
public:
  // The identity.
  QAX3x3Matrix() = default;
  // The translation by iVector.
  explicit QAX3x3Matrix(const float iVector[2]);
  // The linear map of the two column vectors, then the translation to iOrigin.
  QAX3x3Matrix(const float iFirstColumn[2], const float iSecondColumn[2], const float iOrigin[2]);

  // This map after iOther: (this * iOther)(p) = this(iOther(p)).
  QAX3x3Matrix operator*(const QAX3x3Matrix& iOther) const;
  // The image of the point (ioX, ioY), in place.
  void Apply(float& ioX, float& ioY) const;

  float GetA() const { return _a; }
  float GetB() const { return _b; }
  float GetC() const { return _c; }
  float GetD() const { return _d; }
  float GetTx() const { return _tx; }
  float GetTy() const { return _ty; }

private:
  float _a = 1.f, _b = 0.f, _c = 0.f, _d = 1.f, _tx = 0.f, _ty = 0.f;
};
