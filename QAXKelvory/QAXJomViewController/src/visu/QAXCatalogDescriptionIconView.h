// The cell of a description in the icons view: its picture scaled into 130 x 110 and its label
// underneath, placed in the grid by the description's position in the range shown. A data
// extension of "QAXCatalogDescription" answering QAXIVisu.
#pragma once

#include "QAXExtIVisu.h"
#include "QAXKelvoryRegistration.h"
#include "QAXUnicodeString.h"

class QAX2DBagRep;
class QAX2DCustomRep;

class QAXCatalogDescriptionIconView : public QAXExtIVisu {
  QAXDeclareClass;

public:
  QAXCatalogDescriptionIconView() = default;

  QAXRep* BuildRep() override;
  void ModifyRep(QAXNotification* iNotification) override;
  void UnreferenceRep() override;
  // The kept cell, then the highlight look (a frame and the label again). Always S_OK.
  HRESULT BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath) override;

  // The label of the last BuildRep, shortened as shown.
  const QAXUnicodeString& GetLabel() const { return _label; }

protected:
  ~QAXCatalogDescriptionIconView() override;

private:
  void ComputeLabel();
  QAX2DCustomRep* MakeLabelRep() const;
  void DestroyHighlightLook();

  QAX2DBagRep* _highlight = nullptr; // one reference
  QAXUnicodeString _label;
  int _imageWidth = 130;
  int _imageHeight = 110;
};
