/*
 * Applies the shared qax::spec clipboard functions to a single feature. Extraction and paste first
 * resolve the extended feature through Feature() and give up with an empty answer when there is
 * none, while removal works on the caller's list alone. Pasting shares the process-wide
 * associations with the container implementation, since both go through PasteObjects.
 */
#include "ObjectCCP_SPEC.h"

#include "ImplementationCCP_SPEC.h"
#include "QAXSpecFeature.h"

QAXImplementClass(ObjectCCP_SPEC, QAXMetaClass::BOAExtension, QAXICutAndPastable, nullptr,
                  "SpecsModeler");

ObjectCCP_SPEC::~ObjectCCP_SPEC() = default;

// Catalog start-ups give null as well as dead features, so neither can be extracted or pasted
// beside through this extension.
QAXSpecFeature* ObjectCCP_SPEC::Feature() {
  auto* f = dynamic_cast<QAXSpecFeature*>(GetImpl());
  return f && !f->IsDead() && !f->IsCatalogStartUp() ? f : nullptr;
}

QAXListPtrQAXFormat* ObjectCCP_SPEC::ListExtractFormats() {
  return qax::spec::NativeFormats();
}

int ObjectCCP_SPEC::BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                                    const QAXListValQAXBaseUnknown_var* iBoundary,
                                    const QAXFormat*) {
  QAXSpecFeature* f = Feature();
  if (!f || !iBoundary)
    return 0;
  QAXBaseUnknown_var self(static_cast<QAXBaseUnknown*>(f));
  // The feature must be in the boundary and not yet in ioObjects, so a second call with the same
  // lists appends nothing and answers 0.
  if (!iBoundary->Locate(self) || ioObjects.Locate(self))
    return 0;
  ioObjects.Append(self);
  return 1;
}

QAXBaseUnknown* ObjectCCP_SPEC::Extract(const QAXListValQAXBaseUnknown_var&, const QAXFormat*) {
  QAXSpecFeature* f = Feature();
  if (!f)
    return nullptr;
  // The caller's list is ignored: a list holding just this feature is built, so the snapshot
  // starts from it whatever was selected.
  QAXListValQAXBaseUnknown_var alone;
  alone.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(f)));
  return qax::spec::ExtractFeatures(alone);
}

QAXListPtrQAXFormat* ObjectCCP_SPEC::ListPasteFormats() {
  return qax::spec::NativeFormats();
}

QAXListValQAXBaseUnknown_var ObjectCCP_SPEC::Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                                   QAXListValQAXBaseUnknown_var* iTargets,
                                                   const QAXFormat*) {
  // The feature must be alive even when iTargets names another place; its container serves only as
  // the default.
  QAXSpecFeature* f = Feature();
  if (!f)
    return QAXListValQAXBaseUnknown_var();
  return qax::spec::PasteObjects(iObjects, iTargets, f->Container());
}

QAXBaseUnknown* ObjectCCP_SPEC::Create(QAXListValQAXBaseUnknown_var&, QAXListValQAXBaseUnknown_var*,
                                       const QAXFormat*) {
  return nullptr;
}

int ObjectCCP_SPEC::Update(QAXBaseUnknown_Associations&, const QAXFormat*,
                           QAXListValQAXBaseUnknown_var*) {
  // The associations are not looked at.
  return 1;
}

QAXListPtrQAXFormat* ObjectCCP_SPEC::ListLinkFormats() {
  return new QAXListPtrQAXFormat;
}

QAXBaseUnknown* ObjectCCP_SPEC::Link(QAXListValQAXBaseUnknown_var&, QAXListValQAXBaseUnknown_var*,
                                     const QAXFormat*) {
  return nullptr;
}

QAXListPtrQAXFormat* ObjectCCP_SPEC::ListRemoveFormats() {
  return new QAXListPtrQAXFormat;
}

int ObjectCCP_SPEC::BoundaryRemove(QAXListValQAXBaseUnknown_var&,
                                   const QAXListValQAXBaseUnknown_var*, const QAXFormat*) {
  return 0;
}

// Does not consult Feature(): the list decides what goes, and it may hold features other than this
// one.
int ObjectCCP_SPEC::Remove(QAXListValQAXBaseUnknown_var& iObjects, const QAXFormat*) {
  return qax::spec::RemoveObjects(iObjects);
}
