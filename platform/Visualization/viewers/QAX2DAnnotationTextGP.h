// A text primitive at a point; anchor, height, the further argument and the attributes are kept.
#pragma once

#include "QAXGraphicAttributeSet.h"
#include "QAXGraphicPrimitive.h"
#include "QAXUnicodeString.h"

class QAX2DAnnotationTextGP : public QAXGraphicPrimitive {
public:
  QAX2DAnnotationTextGP(const float iPosition[2], const QAXUnicodeString& iText, int iAnchor,
                        int iHeight, int iFlag, const QAXGraphicAttributeSet* iAttributes);

  std::string Describe() const override;
  QAX2DBoundingBox GetBoundingBox() const override;
  const QAXUnicodeString& GetText() const { return _text; }

  const char* IsA() const override { return "QAX2DAnnotationTextGP"; }

protected:
  ~QAX2DAnnotationTextGP() override = default;

private:
  float _position[2];
  QAXUnicodeString _text;
  int _anchor, _height, _flag;
  QAXGraphicAttributeSet _attributes;
};
