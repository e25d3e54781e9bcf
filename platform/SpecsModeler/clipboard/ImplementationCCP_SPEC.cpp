/*
 * Carries out copy, paste and removal of features for a container. Extraction keeps the live
 * features of a list and puts them in a snapshot; pasting turns snapshots or live features into
 * copies inside one target container and records each original with its copy in a process-wide set
 * of associations, which an update can then check. The free functions in qax::spec do this work,
 * and the class methods mostly resolve their container and pass the call on.
 */
#include "ImplementationCCP_SPEC.h"

#include <unordered_set>

#include "QAXFormat.h"
#include "QAXSpecContainer.h"
#include "QAXSpecFeature.h"
#include "QAXSpecRemoval.h"
#include "QAXSpecSnapshot.h"
#include "QAXTie.h"

QAXImplementClass(ImplementationCCP_SPEC, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "SpecsModeler");

namespace qax::spec {

namespace {
// Tests the implementation behind the pointer, so an extension or adapter of a feature is accepted
// as well. Null, dead features and catalog start-ups all give null, which lets callers filter a
// list with this one test.
QAXSpecFeature* FeatureOf(QAXBaseUnknown* iObject) {
  auto* f = iObject ? dynamic_cast<QAXSpecFeature*>(iObject->GetImpl()) : nullptr;
  return f && !f->IsDead() && !f->IsCatalogStartUp() ? f : nullptr;
}

// The container of a paste target: the target itself, or the container of a target feature.
QAXSpecContainer* ContainerOf(QAXBaseUnknown* iTarget) {
  if (!iTarget)
    return nullptr;
  // A dead container ends the search with null here; it does not go on to the feature test.
  if (auto* c = dynamic_cast<QAXSpecContainer*>(iTarget->GetImpl()))
    return c->IsDead() ? nullptr : c;
  QAXSpecFeature* f = FeatureOf(iTarget);
  return f ? f->Container() : nullptr;
}
} // namespace

QAXListPtrQAXFormat* NativeFormats() {
  std::vector<const QAXFormat*> formats;
  QAXFormat::ListNativeFormats(formats);
  auto* list = new QAXListPtrQAXFormat;
  for (const QAXFormat* f : formats)
    list->Append(f);
  return list;
}

// Entries that are not live features drop out silently: a list of one live feature, one null and
// one dead feature gives a snapshot of one.
QAXBaseUnknown* ExtractFeatures(const QAXListValQAXBaseUnknown_var& iObjects) {
  std::vector<QAXSpecFeature*> features;
  for (const QAXBaseUnknown_var& o : iObjects)
    if (QAXSpecFeature* f = FeatureOf(o))
      features.push_back(f);
  return QAXSpecSnapshot::Take(features);
}

QAXListValQAXBaseUnknown_var PasteObjects(QAXListValQAXBaseUnknown_var& iObjects,
                                          QAXListValQAXBaseUnknown_var* iTargets,
                                          QAXSpecContainer* iDefault) {
  QAXListValQAXBaseUnknown_var pasted;
  QAXSpecContainer* target = iDefault;
  // Index 1 is the first target, and further ones are ignored. When it resolves to no container
  // the target becomes null; iDefault is not used as a fallback.
  if (iTargets && iTargets->Size() > 0)
    target = ContainerOf((*iTargets)[1]);
  QAXBaseUnknown_Associations& associations = ImplementationCCP_SPEC::LastAssociations();
  // Cleared before the target is checked, so a paste without a target leaves no pairs of an
  // earlier paste behind. The pairs of all the objects below then gather in this one set.
  associations.Clear();
  if (!target)
    return pasted;
  std::vector<QAXSpecFeature*> live;
  for (const QAXBaseUnknown_var& o : iObjects) {
    QAXBaseUnknown* object = o;
    auto* snap = object ? dynamic_cast<QAXSpecSnapshot*>(object->GetImpl()) : nullptr;
    std::vector<QAXSpecFeature*> copies;
    if (snap) {
      copies = snap->PasteInto(target, associations);
    } else if (QAXSpecFeature* f = FeatureOf(object)) {
      // A live feature goes through a temporary snapshot, so both kinds of source are copied by
      // the same PasteInto. The reference from Take is given back once the copies are made.
      QAXSpecSnapshot* shot = QAXSpecSnapshot::Take({f});
      if (shot) {
        copies = shot->PasteInto(target, associations);
        shot->Release();
      }
    }
    for (QAXSpecFeature* c : copies)
      pasted.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(c)));
  }
  return pasted;
}

// Stops at the first pair with a null side: with three pairs and the second copy gone, the answer
// is 0 and the third is not looked at. An empty set answers 1.
int UpdateAssociations(const QAXBaseUnknown_Associations& iAssociations) {
  for (const auto& [source, copy] : iAssociations.Pairs())
    if (static_cast<QAXBaseUnknown*>(source)->IsNull() ||
        static_cast<QAXBaseUnknown*>(copy)->IsNull())
      return 0;
  return 1;
}

// Each entry is tested just before its own removal, so a feature that died through an earlier
// removal in the same list is skipped and not counted.
int RemoveObjects(QAXListValQAXBaseUnknown_var& iObjects) {
  int removed = 0;
  for (const QAXBaseUnknown_var& o : iObjects)
    if (QAXSpecFeature* f = FeatureOf(o))
      if (SUCCEEDED(RemoveFeature(f)))
        ++removed;
  return removed;
}

} // namespace qax::spec

ImplementationCCP_SPEC::~ImplementationCCP_SPEC() = default;

QAXSpecContainer* ImplementationCCP_SPEC::Container() {
  auto* c = dynamic_cast<QAXSpecContainer*>(GetImpl());
  return c && !c->IsDead() ? c : nullptr;
}

// The set is allocated on first use and never deleted, so no static destructor releases the
// objects it refers to at process exit. The next paste overwrites it; a caller who needs the pairs
// longer must copy them.
QAXBaseUnknown_Associations& ImplementationCCP_SPEC::LastAssociations() {
  static QAXBaseUnknown_Associations* associations = new QAXBaseUnknown_Associations;
  return *associations;
}

QAXListPtrQAXFormat* ImplementationCCP_SPEC::ListExtractFormats() {
  return qax::spec::NativeFormats();
}

int ImplementationCCP_SPEC::BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                                            const QAXListValQAXBaseUnknown_var* iBoundary,
                                            const QAXFormat*) {
  QAXSpecContainer* container = Container();
  if (!container || !iBoundary)
    return 0;
  // Identity is the implementation pointer, so two interface pointers on one object count as one.
  // Starting from what ioObjects already holds, {A} with a boundary of {A, B, B}, all in this
  // container, gains B once and the answer is 1.
  std::unordered_set<QAXBaseUnknown*> seen;
  for (const QAXBaseUnknown_var& o : ioObjects)
    if (static_cast<QAXBaseUnknown*>(o))
      seen.insert(static_cast<QAXBaseUnknown*>(o)->GetImpl());
  int appended = 0;
  for (const QAXBaseUnknown_var& o : *iBoundary) {
    auto* f = static_cast<QAXBaseUnknown*>(o)
                  ? dynamic_cast<QAXSpecFeature*>(static_cast<QAXBaseUnknown*>(o)->GetImpl())
                  : nullptr;
    // The insertion comes last in the condition, so it both records an accepted feature and
    // rejects a repeated one.
    if (!f || f->IsDead() || f->Container() != container || !seen.insert(f).second)
      continue;
    ioObjects.Append(o);
    ++appended;
  }
  return appended;
}

QAXBaseUnknown* ImplementationCCP_SPEC::Extract(const QAXListValQAXBaseUnknown_var& iObjects,
                                                const QAXFormat*) {
  // The container only has to be alive; the objects are not checked for belonging to it.
  return Container() ? qax::spec::ExtractFeatures(iObjects) : nullptr;
}

QAXListPtrQAXFormat* ImplementationCCP_SPEC::ListPasteFormats() {
  return qax::spec::NativeFormats();
}

QAXListValQAXBaseUnknown_var ImplementationCCP_SPEC::Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                                           QAXListValQAXBaseUnknown_var* iTargets,
                                                           const QAXFormat*) {
  // Container() may be null here, in which case only a target that resolves to a container lets
  // the paste go on.
  return qax::spec::PasteObjects(iObjects, iTargets, Container());
}

QAXBaseUnknown* ImplementationCCP_SPEC::Create(QAXListValQAXBaseUnknown_var&,
                                               QAXListValQAXBaseUnknown_var*, const QAXFormat*) {
  return nullptr;
}

int ImplementationCCP_SPEC::Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat*,
                                   QAXListValQAXBaseUnknown_var*) {
  return qax::spec::UpdateAssociations(ioAssociations);
}

QAXListPtrQAXFormat* ImplementationCCP_SPEC::ListLinkFormats() {
  // An empty list, not null, says that there are no formats, and the caller deletes it like the
  // others.
  return new QAXListPtrQAXFormat;
}

QAXBaseUnknown* ImplementationCCP_SPEC::Link(QAXListValQAXBaseUnknown_var&,
                                             QAXListValQAXBaseUnknown_var*, const QAXFormat*) {
  return nullptr;
}

QAXListPtrQAXFormat* ImplementationCCP_SPEC::ListRemoveFormats() {
  return new QAXListPtrQAXFormat;
}

int ImplementationCCP_SPEC::BoundaryRemove(QAXListValQAXBaseUnknown_var&,
                                           const QAXListValQAXBaseUnknown_var*, const QAXFormat*) {
  return 0;
}

int ImplementationCCP_SPEC::Remove(QAXListValQAXBaseUnknown_var& iObjects, const QAXFormat*) {
  return qax::spec::RemoveObjects(iObjects);
}
