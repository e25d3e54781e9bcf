// The representation of an object: what the visualisation manager shows of it in a viewer.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXGraphicAttributeSet.h"
#include "QAX_var.h"

class QAXNotification;
class QAXPathElement;
class QAXRep;
class QAXRepPath;

extern const IID IID_QAXIVisu;

class QAXIVisu : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new representation (one reference for the caller), or null.
  virtual QAXRep* BuildRep() = 0;
  // The representation kept for the object, built on first use; no reference.
  virtual QAXRep* GiveRep() = 0;
  // The kept representation made again after a change of the object.
  virtual void ModifyRep(QAXNotification* iNotification) = 0;
  // Lets the kept representation go.
  virtual void UnreferenceRep() = 0;
  virtual HRESULT BuildRepPath(QAXRepPath& oPath, QAXPathElement* iPath) = 0;
  virtual HRESULT BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath) = 0;
  virtual HRESULT GetGraphicAttribute(QAXGraphicAttributeSet& oAttributes) = 0;
  virtual HRESULT SetGraphicAttribute(const QAXGraphicAttributeSet& iAttributes) = 0;

protected:
  ~QAXIVisu() override;
};

typedef QAX_var<QAXIVisu> QAXIVisu_var;
