/*
 * Keeps one representation per extension, built on the first GiveRep and registered with the
 * visualisation manager for the implementation object. ModifyRep drops it and builds another, so
 * pointers got earlier from GiveRep must not be used after it.
 */
#include "QAXExtIVisu.h"

#include "QAXRep.h"
#include "QAXRepPath.h"
#include "QAXVisManager.h"

QAXImplementClass(QAXExtIVisu, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "Visualization");

QAXExtIVisu::~QAXExtIVisu() {
  UnreferenceRep();
}

QAXRep* QAXExtIVisu::GiveRep() {
  // A null from BuildRep is not remembered: the next call builds again.
  if (!_rep) {
    _rep = BuildRep();
    QAXVisManager::GetVisManager()->SetRepObject(_rep, GetImpl());
  }
  return _rep;
}

void QAXExtIVisu::ModifyRep(QAXNotification*) {
  if (!_rep)
    return;
  UnreferenceRep();
  GiveRep();
}

void QAXExtIVisu::UnreferenceRep() {
  if (!_rep)
    return;
  // Comes before Release, which may delete the representation.
  QAXVisManager::GetVisManager()->ForgetRep(_rep);
  _rep->Release();
  _rep = nullptr;
}

HRESULT QAXExtIVisu::BuildRepPath(QAXRepPath& oPath, QAXPathElement*) {
  if (!_rep)
    return E_FAIL;
  oPath.AddRep(_rep);
  return S_OK;
}

HRESULT QAXExtIVisu::BuildHighlightLook(QAXRep*, QAXPathElement*, QAXRepPath*) {
  return E_FAIL;
}

HRESULT QAXExtIVisu::GetGraphicAttribute(QAXGraphicAttributeSet& oAttributes) {
  oAttributes = _attributes;
  return S_OK;
}

HRESULT QAXExtIVisu::SetGraphicAttribute(const QAXGraphicAttributeSet& iAttributes) {
  _attributes = iAttributes;
  return S_OK;
}
