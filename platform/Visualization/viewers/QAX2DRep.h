// A representation of the plane: a matrix that places its contents, and an optional bounding
// element that replaces the box computed from the contents.
#pragma once

#include <optional>

#include "QAXRep.h"

class QAX2DRep : public QAXRep {
public:
  void SetMatrix(const QAX3x3Matrix& iMatrix) { _matrix = iMatrix; }
  const QAX3x3Matrix& GetMatrix() const { return _matrix; }
  void SetBoundingElement(const QAX2DBoundingBox& iBox) { _bounding = iBox; }

  QAX2DBoundingBox GetBoundingBox() const override;
  void Describe(std::vector<std::string>& oLines, int iDepth) const override;

  const char* IsA() const override { return "QAX2DRep"; }

protected:
  ~QAX2DRep() override = default;
  // The box of the contents in own coordinates.
  virtual QAX2DBoundingBox GetContentsBox() const { return QAX2DBoundingBox(); }
  // What the snapshot line shows after the class name and the matrix.
  virtual std::string DescribeContents() const { return std::string(); }
  // Lines below this one (a bag's children).
  virtual void DescribeChildren(std::vector<std::string>& oLines, int iDepth) const {
    (void)oLines;
    (void)iDepth;
  }

private:
  QAX3x3Matrix _matrix;
  std::optional<QAX2DBoundingBox> _bounding;
};
