// A representation made of child representations, kept in order with one reference each and
// drawn in that order; colour and thickness are stored.
#pragma once

#include <vector>

#include "QAX2DRep.h"

class QAX2DBagRep : public QAX2DRep {
public:
  QAX2DBagRep() = default;

  // Null or a child already held adds nothing.
  void AddChild(QAX2DRep* iChild);
  void RemoveChild(QAX2DRep* iChild);
  // The children in order; no reference.
  const std::vector<QAX2DRep*>& GetChildren() const { return _children; }

  void SetColor(int iColor) { _color = iColor; }
  void SetThickness(int iThickness) { _thickness = iThickness; }
  int GetColor() const { return _color; }
  int GetThickness() const { return _thickness; }

  void Paint(qax::visu::Canvas& ioCanvas, const QAX3x3Matrix& iParent) const override;

  const char* IsA() const override { return "QAX2DBagRep"; }

protected:
  ~QAX2DBagRep() override;
  QAX2DBoundingBox GetContentsBox() const override;
  std::string DescribeContents() const override;
  void DescribeChildren(std::vector<std::string>& oLines, int iDepth) const override;

private:
  std::vector<QAX2DRep*> _children;
  int _color = -1;
  int _thickness = -1;
};
