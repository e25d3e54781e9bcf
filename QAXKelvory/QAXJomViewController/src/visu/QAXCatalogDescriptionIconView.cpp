/*
 * Builds the 2D cell of one description and the look it takes when highlighted. BuildRep computes
 * the label, scales the picture, places the cell from the preview index and shortens the label,
 * which then stays in the object. BuildHighlightLook draws that stored label again with a frame,
 * so it relies on BuildRep having run before. The highlight is made on demand and kept until the
 * representation is modified or unreferenced, or the object dies.
 */
#include "QAXCatalogDescriptionIconView.h"

#include <algorithm>

#include "QAX2DAnnotationTextGP.h"
#include "QAX2DBagRep.h"
#include "QAX2DCustomRep.h"
#include "QAX2DImagePixelRep.h"
#include "QAX2DRectangleGP.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogVisu.h"
#include "QAXIAlias.h"
#include "QAXPixelImage.h"
#include "QAXRepPath.h"
#include "QAXViewer.h"
#include "QAXVisManager.h"
#include "TIE_QAXIVisu.h"

QAXKelvoryClass(QAXCatalogDescriptionIconView, 2, QAXExtIVisu, "QAXCatalogDescription");
QAXImplementTIE(QAXIVisu, QAXCatalogDescriptionIconView, 7);

namespace {

const float kBoxWidth = 130.f;
const float kBoxHeight = 110.f;
const float kColumnPitch = 180.f;
const float kRowPitch = 140.f;
const float kFirstX = 30.f;
const float kFirstY = -110.f;
const int kLabelKept = 13;
const QAXGraphicAttributeSet kAttributes(0xFD040400u, 0x000000FFu);

// The grid's column count for the current viewer's width (one column without a viewer).
int Columns() {
  QAXViewer* viewer = QAXVisManager::GetVisManager()->GetCurrentViewer();
  if (!viewer)
    return 1;
  float width = 0.f, height = 0.f;
  viewer->GetGraphicSize(width, height);
  // A column's box ends at 180 * n - 20, so n columns need a width of 180 * n - 10. A width of 710
  // gives 720 / 180 = 4 columns, the last box ending at 700; 709 gives 3.
  const int columns = (int)((width + 10.f) / kColumnPitch);
  return columns < 1 ? 1 : columns;
}

} // namespace

QAXCatalogDescriptionIconView::~QAXCatalogDescriptionIconView() {
  DestroyHighlightLook();
}

void QAXCatalogDescriptionIconView::DestroyHighlightLook() {
  if (_highlight)
    _highlight->Destroy();
  _highlight = nullptr;
}

// The first source that answers wins: for a description in an intermediate chapter, the alias or
// else the name of the chapter it points to; then its own alias, its "Name" value and its own
// name. An intermediate description pointing to no object keeps "Default".
void QAXCatalogDescriptionIconView::ComputeLabel() {
  _label = QAXUnicodeString("Default");
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  if (!description)
    return;
  QAXICatalogChapter* chapter = description->GetChapter();
  const bool intermediate = chapter && !chapter->IsEndChapter();
  if (chapter)
    chapter->Release();
  if (intermediate) {
    QAXBaseUnknown* object = nullptr;
    description->GetObject(object);
    if (!object)
      return;
    QAXICatalogChapter_var pointed(object);
    if (!!pointed) {
      QAXIAlias_var alias(object);
      if (!!alias)
        _label = alias->GetAlias();
      else
        _label = pointed->GetName();
      object->Release();
      return;
    }
    object->Release();
  }
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(this));
  if (!!alias) {
    _label = alias->GetAlias();
    return;
  }
  QAXUnicodeString name;
  if (description->GetString(QAXUnicodeString("Name"), name) == S_OK) {
    _label = name;
    return;
  }
  description->GetName(_label);
}

QAX2DCustomRep* QAXCatalogDescriptionIconView::MakeLabelRep() const {
  const float anchor[2] = {65.f, -3.f};
  auto* text = new QAX2DAnnotationTextGP(anchor, _label, 7, 20, 0, nullptr);
  auto* rep = new QAX2DCustomRep(text, kAttributes);
  text->Release();
  const float n = (float)_label.GetLengthInChar();
  // Counts 4 units each side per character around the box's middle, 65: 13 characters span 13 to
  // 117.
  rep->SetBoundingElement(QAX2DBoundingBox(65.f - 4.f * n, -23.f, 65.f + 4.f * n, -3.f));
  return rep;
}

QAXRep* QAXCatalogDescriptionIconView::BuildRep() {
  ComputeLabel();
  QAXICatalogVisu_var visu(static_cast<QAXBaseUnknown*>(this));
  QAXPixelImage* picture = !!visu ? visu->GetPixelImage(0) : nullptr;
  auto* cell = new QAX2DBagRep();
  auto* pictureBag = new QAX2DBagRep();
  if (picture) {
    picture->SetXPixelSize(1.f);
    picture->SetYPixelSize(1.f);
    const float origin[2] = {0.f, 0.f};
    auto* image = new QAX2DImagePixelRep(origin, picture, 2, 0, 0, 0);
    pictureBag->AddChild(image);
    image->Release();
    picture->GetSize(_imageWidth, _imageHeight);
    picture->Release();
  }

  // Place in the grid by the position in the range shown, rows downwards.
  const int index = !!visu ? visu->GetPreviewIdx() : 0;
  const int columns = Columns();
  int row = 1;
  // Rounds the row up. With 4 columns, index 5 gives row 2, column 0, at (30, -250); index 8
  // divides evenly and stays in row 2, column 3, at (570, -250).
  if (index > columns) {
    row = index / columns;
    if (row * columns < index)
      ++row;
  }
  const int column = index - 1 - (row - 1) * columns;
  const float at[2] = {column * kColumnPitch + kFirstX, -(row - 1) * kRowPitch + kFirstY};
  cell->SetMatrix(QAX3x3Matrix(at));

  // Scaled into the picture box, whole.
  const float sx = _imageWidth > 0 ? kBoxWidth / (float)_imageWidth : 1.f;
  const float sy = _imageHeight > 0 ? kBoxHeight / (float)_imageHeight : 1.f;
  // The smaller factor keeps the proportions: a 260 x 110 picture gives 0.5 and 1, so it is shown
  // as 130 x 55. Small pictures are enlarged.
  const float s = std::min(sx, sy);
  const float first[2] = {s, 0.f}, second[2] = {0.f, s}, zero[2] = {0.f, 0.f};
  pictureBag->SetMatrix(QAX3x3Matrix(first, second, zero));

  // Keeps 6 characters, three dots and the last 4, 13 in all: "ABCDEFGHIJKLMN" becomes
  // "ABCDEF...KLMN". This must precede MakeLabelRep, which draws and measures _label.
  if (_label.GetLengthInChar() > kLabelKept) {
    const std::u16string& units = _label.Units();
    _label = QAXUnicodeString(units.substr(0, 6) + u"..." + units.substr(units.size() - 4));
  }
  QAX2DCustomRep* label = MakeLabelRep();
  cell->AddChild(pictureBag);
  cell->AddChild(label);
  pictureBag->Release();
  label->Release();
  return cell;
}

// The kept highlight shows the old label, so it goes first and the next highlight request builds a
// new one.
void QAXCatalogDescriptionIconView::ModifyRep(QAXNotification* iNotification) {
  DestroyHighlightLook();
  QAXExtIVisu::ModifyRep(iNotification);
}

void QAXCatalogDescriptionIconView::UnreferenceRep() {
  DestroyHighlightLook();
  QAXExtIVisu::UnreferenceRep();
}

HRESULT QAXCatalogDescriptionIconView::BuildHighlightLook(QAXRep* iRep, QAXPathElement*,
                                                          QAXRepPath* oPath) {
  // Built once and reused. The frame uses the cell's own coordinates, the same 130 x 110 box as
  // the picture, and has no grid placement.
  if (!_highlight) {
    _highlight = new QAX2DBagRep();
    auto* frameBag = new QAX2DBagRep();
    frameBag->SetColor(248);
    frameBag->SetThickness(2);
    const float from[2] = {0.f, 0.f}, to[2] = {kBoxWidth, kBoxHeight};
    auto* rectangle = new QAX2DRectangleGP(from, to, 0);
    auto* frame = new QAX2DCustomRep(rectangle, kAttributes);
    rectangle->Release();
    frameBag->AddChild(frame);
    frame->Release();
    QAX2DCustomRep* label = MakeLabelRep();
    _highlight->AddChild(frameBag);
    _highlight->AddChild(label);
    frameBag->Release();
    label->Release();
  }
  if (oPath) {
    // A cell built for a result's bag is not kept here: the one found in the viewer stands.
    oPath->AddRep(GetKeptRep() ? GetKeptRep() : iRep);
    oPath->AddRep(_highlight);
  }
  return S_OK;
}
