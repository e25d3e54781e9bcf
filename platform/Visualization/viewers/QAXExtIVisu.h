// Adapter base of QAXIVisu: an extension that keeps the representation it built (GiveRep) until
// UnreferenceRep, and builds it again on ModifyRep. A library derives from it, overrides
// BuildRep (and BuildHighlightLook when it has one) and exposes it through TIE_QAXIVisu.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXGraphicAttributeSet.h"

class QAXNotification;
class QAXPathElement;
class QAXRep;
class QAXRepPath;

class QAXExtIVisu : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtIVisu() = default;

  virtual QAXRep* BuildRep() { return nullptr; }
  virtual QAXRep* GiveRep();
  virtual void ModifyRep(QAXNotification* iNotification);
  virtual void UnreferenceRep();
  // The kept representation alone.
  virtual HRESULT BuildRepPath(QAXRepPath& oPath, QAXPathElement* iPath);
  virtual HRESULT BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath);
  virtual HRESULT GetGraphicAttribute(QAXGraphicAttributeSet& oAttributes);
  virtual HRESULT SetGraphicAttribute(const QAXGraphicAttributeSet& iAttributes);

  // The kept representation, or null; no reference.
  QAXRep* GetKeptRep() const { return _rep; }

protected:
  ~QAXExtIVisu() override;

private:
  QAXRep* _rep = nullptr; // one reference
  QAXGraphicAttributeSet _attributes;
};
