/*
 * Answers five more interfaces for a feature through TIEs on one extension object, which declares
 * no data of its own. Each call starts from Feature(), so a feature removed since the last call is
 * noticed, and the methods that return an HRESULT themselves then fail with E_FAIL. The three time
 * getters end in one value, the modification stamp.
 */
#include "QAXSpecFeatureExt.h"

#include "LifeCycleObject.h"
#include "QAXDictionaryMacros.h"
#include "QAXIAlias.h"
#include "QAXILinkableObject.h"
#include "QAXISynchronize.h"
#include "QAXITime.h"
#include "QAXLinkNameServices.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecFeature.h"
#include "QAXSpecRemoval.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXILinkableObject.h"
#include "TIE_QAXISynchronize.h"
#include "TIE_QAXITime.h"

QAXImplementClass(QAXSpecFeatureExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXFeature",
                  "SpecsModeler");
QAXImplementTIE(QAXILinkableObject, QAXSpecFeatureExt, 7);
QAXImplementTIE(QAXIAlias, QAXSpecFeatureExt, 7);
QAXImplementTIE(QAXITime, QAXSpecFeatureExt, 7);
QAXImplementTIE(QAXISynchronize, QAXSpecFeatureExt, 7);
QAXImplementTIE(LifeCycleObject, QAXSpecFeatureExt, 7);
QAXDictionaryRow(QAXSpecFeatureExt, QAXILinkableObject, TIE, nullptr);
QAXDictionaryRow(QAXSpecFeatureExt, QAXIAlias, TIE, nullptr);
QAXDictionaryRow(QAXSpecFeatureExt, QAXITime, TIE, nullptr);
QAXDictionaryRow(QAXSpecFeatureExt, QAXISynchronize, TIE, nullptr);
QAXDictionaryRow(QAXSpecFeatureExt, LifeCycleObject, TIE, nullptr);

QAXSpecFeatureExt::~QAXSpecFeatureExt() = default;

// The cast gives null when the implementation is no QAXSpecFeature; a dead one is turned into null
// too, so callers need a single test.
QAXSpecFeature* QAXSpecFeatureExt::Feature() {
  auto* f = dynamic_cast<QAXSpecFeature*>(GetImpl());
  return f && !f->IsDead() ? f : nullptr;
}

QAXDocument* QAXSpecFeatureExt::GetDocument() {
  QAXSpecFeature* f = Feature();
  return f ? f->Document() : nullptr;
}

HRESULT QAXSpecFeatureExt::GetLinkName(_SEQUENCE_octet& oName, int) {
  QAXSpecFeature* f = Feature();
  // A free feature passes the kind test and is refused only when it has no document.
  if (!f || f->IsCatalogStartUp() || !f->Document())
    return E_FAIL;
  // The target field is made from the identifier, not the name, so SetAlias leaves it unchanged.
  oName = qax::links::MakeInDocument(f->Document(), qax::spec::TargetField('F', f->Id()),
                                     f->Container()->Name());
  return S_OK;
}

void QAXSpecFeatureExt::SetAlias(const QAXUnicodeString& iAlias) {
  if (QAXSpecFeature* f = Feature())
    f->SetName(iAlias);
}

QAXUnicodeString QAXSpecFeatureExt::GetAlias() {
  QAXSpecFeature* f = Feature();
  return f ? f->Name() : QAXUnicodeString();
}

HRESULT QAXSpecFeatureExt::GetTime(QAXTime& oTime) {
  return GetLocalStamp(oTime);
}

// On failure oSynchronized keeps the caller's value.
HRESULT QAXSpecFeatureExt::IsSynchronized(int& oSynchronized) {
  if (!Feature())
    return E_FAIL;
  oSynchronized = 1;
  return S_OK;
}

HRESULT QAXSpecFeatureExt::Synchronize() {
  return Feature() ? S_OK : E_FAIL;
}

HRESULT QAXSpecFeatureExt::GetLocalStamp(QAXTime& oStamp) {
  QAXSpecFeature* f = Feature();
  if (!f)
    return E_FAIL;
  oStamp = QAXTime(time_t(f->Modified()));
  return S_OK;
}

// The same stamp as GetLocalStamp, which agrees with IsSynchronized answering 1.
HRESULT QAXSpecFeatureExt::GetPointedStamp(QAXTime& oStamp) {
  return GetLocalStamp(oStamp);
}

// The mode is ignored. A dead feature arrives in RemoveFeature as null, so its answer to null is
// the answer here.
HRESULT QAXSpecFeatureExt::remove(int) {
  return qax::spec::RemoveFeature(Feature());
}
