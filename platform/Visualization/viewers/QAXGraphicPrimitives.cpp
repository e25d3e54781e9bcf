/*
 * Gives the rectangle and the annotation text their snapshot text and their bounding box. Both
 * copy their coordinates when built and do not change afterwards, so the two answers stay the same
 * for the life of a primitive. A custom representation gathers them: it writes one line for each
 * primitive and adds up the boxes.
 */
#include <cstdio>

#include "QAX2DAnnotationTextGP.h"
#include "QAX2DRectangleGP.h"
#include "QAXDlgSnapshot.h"
#include "QAXViewerCanvas.h"

using qax::visu::Numbers;

QAX2DRectangleGP::QAX2DRectangleGP(const float iCorner1[2], const float iCorner2[2], int iFill)
    : _corner1{iCorner1[0], iCorner1[1]}, _corner2{iCorner2[0], iCorner2[1]}, _fill(iFill) {}

std::string QAX2DRectangleGP::Describe() const {
  return "QAX2DRectangleGP " + Numbers({_corner1[0], _corner1[1], _corner2[0], _corner2[1]}) +
         " fill=" + std::to_string(_fill);
}

QAX2DBoundingBox QAX2DRectangleGP::GetBoundingBox() const {
  return QAX2DBoundingBox(_corner1[0], _corner1[1], _corner2[0], _corner2[1]);
}

// A null iAttributes stands for the default set, two zero words; otherwise the set is copied, so
// the caller's may go.
QAX2DAnnotationTextGP::QAX2DAnnotationTextGP(const float iPosition[2],
                                             const QAXUnicodeString& iText, int iAnchor,
                                             int iHeight, int iFlag,
                                             const QAXGraphicAttributeSet* iAttributes)
    : _position{iPosition[0], iPosition[1]}, _text(iText), _anchor(iAnchor), _height(iHeight),
      _flag(iFlag), _attributes(iAttributes ? *iAttributes : QAXGraphicAttributeSet()) {}

std::string QAX2DAnnotationTextGP::Describe() const {
  // The formatted text takes 35 characters and the ending zero, which fits in 64.
  char words[64];
  std::snprintf(words, sizeof words, " attributes=(0x%08X,0x%08X)", _attributes.GetFirst(),
                _attributes.GetSecond());
  return "QAX2DAnnotationTextGP " + Numbers({_position[0], _position[1]}) +
         " text=" + QAXDlgSnapshot::Quote(_text.ToUTF8()) + " anchor=" + std::to_string(_anchor) +
         " height=" + std::to_string(_height) + words;
}

// The anchor point alone, with no extent for the text; such a box is not empty and still counts in
// a reframe.
QAX2DBoundingBox QAX2DAnnotationTextGP::GetBoundingBox() const {
  return QAX2DBoundingBox(_position[0], _position[1], _position[0], _position[1]);
}
