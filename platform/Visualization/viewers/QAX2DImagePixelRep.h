// A pixel image placed with its lower-left corner at a point of the plane, one model unit per
// pixel; it keeps one reference on the image. The mode and the further arguments are kept.
#pragma once

#include "QAX2DRep.h"

class QAXPixelImage;

class QAX2DImagePixelRep : public QAX2DRep {
public:
  QAX2DImagePixelRep(const float iPosition[2], QAXPixelImage* iImage, int iMode, int iArg1,
                     int iArg2, int iArg3);

  // The image; no reference.
  QAXPixelImage* GetImage() const { return _image; }
  int GetMode() const { return _mode; }

  void Paint(qax::visu::Canvas& ioCanvas, const QAX3x3Matrix& iParent) const override;

  const char* IsA() const override { return "QAX2DImagePixelRep"; }

protected:
  ~QAX2DImagePixelRep() override;
  QAX2DBoundingBox GetContentsBox() const override;
  std::string DescribeContents() const override;

private:
  float _position[2];
  QAXPixelImage* _image;
  int _mode, _args[3];
};
