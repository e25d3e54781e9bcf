// A representation holding graphic primitives (one reference each) with an attribute set.
// Shown by the snapshot; not drawn into pictures.
#pragma once

#include <vector>

#include "QAX2DRep.h"
#include "QAXGraphicAttributeSet.h"
#include "QAXGraphicPrimitive.h"

class QAX2DCustomRep : public QAX2DRep {
public:
  QAX2DCustomRep(QAXGraphicPrimitive* iPrimitive, const QAXGraphicAttributeSet& iAttributes);

  void AddGP(QAXGraphicPrimitive* iPrimitive, const QAXGraphicAttributeSet& iAttributes);
  const std::vector<QAXGraphicPrimitive*>& GetPrimitives() const { return _primitives; }

  const char* IsA() const override { return "QAX2DCustomRep"; }

protected:
  ~QAX2DCustomRep() override;
  QAX2DBoundingBox GetContentsBox() const override;
  std::string DescribeContents() const override;
  void DescribeChildren(std::vector<std::string>& oLines, int iDepth) const override;

private:
  std::vector<QAXGraphicPrimitive*> _primitives;
  std::vector<QAXGraphicAttributeSet> _attributes;
};
