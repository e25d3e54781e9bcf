/*
 * Connects documents to the feature modeler: containers are created in a document's
 * QAXSpecDocState, and object lookup, link visits and discarding work on that same state. Saving
 * and loading pass through QAXSpecStore, with a source or sink standing for the document, so the
 * store never handles the document itself. The two readers at the end need only a path and leave
 * open documents alone. Results are reported as an HRESULT, a null pointer or false.
 */
#include "QAXSpecDocDriver.h"

#include <cstdlib>
#include <set>
#include <string>

#include "QAXDocument.h"
#include "QAXDocumentErrors.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"
#include "QAXSpecImageReader.h"
#include "QAXSpecImageWriter.h"
#include "QAXSpecStore.h"
#include "QAXTrace.h"

namespace {

// A function-local static is built on first use, so a type can be registered from another file's
// static initializer, whatever the initialization order.
std::set<std::string>& Types() {
  static std::set<std::string> types{"QAXFeatCont", "QAXPrtCont"};
  return types;
}

QAXTrace& Trace() {
  static QAXTrace trace("QAXSpecDocuments", "Documents read from their files", 0, "STDERR", 1024);
  return trace;
}

// The comma expression exists for its side effect: registration runs during static initialization,
// and the constant merely gives it a place to happen.
[[maybe_unused]] const bool gRegistered =
    (QAXDocContentDriver::Register(new QAXSpecDocDriver), true);

// The number after the one-letter tag of a target field ("F12" -> 12); 0 when it is not one.
int64_t TargetId(const std::string& iTarget, char iTag) {
  if (iTarget.size() < 2 || iTarget[0] != iTag)
    return 0;
  char* end = nullptr;
  // The whole rest must be a number: "F12" gives 12, while "F12a" stops at 'a' and gives 0, as do
  // "F0" and "F-3".
  const long long id = std::strtoll(iTarget.c_str() + 1, &end, 10);
  return end && *end == 0 && id > 0 ? id : 0;
}

} // namespace

void QAXSpecDocDriver::RegisterContainerType(const char* iType) {
  if (iType && *iType)
    Types().insert(iType);
}

int QAXSpecDocDriver::IsKnownContainerType(const char* iType) {
  return iType && Types().count(iType) ? 1 : 0;
}

QAXIContainer* QAXSpecDocDriver::CreateContainer(QAXDocument* iDocument, const char* iName,
                                                 const char* iType, const char* iLateType) {
  // Refused before an identifier is drawn, so a failed call adds nothing to the document's state.
  if (!iDocument || !IsKnownContainerType(iType) || !iName)
    return nullptr;
  QAXSpecDocState& state = QAXSpecDocState::Of(iDocument);
  auto* c = new QAXSpecContainer(iDocument, state.NewContainerId(), iName, iType,
                                 iLateType ? iLateType : iType);
  state.AddContainer(c);
  // This reference belongs to the caller, who must release it.
  c->AddRef();
  return c;
}

HRESULT QAXSpecDocDriver::Save(QAXDocument* iDocument, const std::string& iPath) {
  qax::spec::DocumentSource source(iDocument);
  const QAXSpecStoreResult result = QAXSpecStore::Save(iPath, source);
  if (!result.IsOk())
    return qax::docs::Fail(result.MessageKey(), iPath, result.Reason());
  return S_OK;
}

HRESULT QAXSpecDocDriver::Load(QAXDocument* iDocument, const std::string& iPath) {
  qax::spec::DocumentSink sink(iDocument);
  const QAXSpecStoreResult result = QAXSpecStore::Load(iPath, sink);
  // A damaged document names the check that found it (the store traced the details).
  if (!result.IsOk())
    return qax::docs::Fail(result.MessageKey(), iPath, result.CheckText());
  std::string reason;
  // A file the store accepts can still be refused here. The reason is wrapped as a Corrupted
  // result so that both kinds of damage reach the caller in the same form.
  if (!sink.Finish(reason)) {
    const QAXSpecStoreResult damaged(QAXSpecStoreResult::Corrupted, iPath, reason);
    Trace() << damaged.Text().c_str() << QAXTraceEndLine;
    return qax::docs::Fail(damaged.MessageKey(), iPath, damaged.CheckText());
  }
  return S_OK;
}

void QAXSpecDocDriver::Discard(QAXDocument* iDocument) {
  if (QAXSpecDocState* state = QAXSpecDocState::Find(iDocument))
    state->DiscardAll();
}

QAXBaseUnknown* QAXSpecDocDriver::FindObject(QAXDocument* iDocument, const std::string& iTarget,
                                             const std::string& iContainerName) {
  QAXSpecDocState* state = QAXSpecDocState::Find(iDocument);
  if (!state)
    return nullptr;
  QAXBaseUnknown* found = nullptr;
  // Identifiers win over names: "F12" is looked up only as feature 12, and iContainerName is then
  // ignored. "Fillet" has no valid number, so it falls through to the search by name, where an
  // empty container name matches every container and the first hit ends the search.
  if (int64_t id = TargetId(iTarget, 'F'))
    found = state->FindFeature(id);
  else if (int64_t cid = TargetId(iTarget, 'C'))
    found = state->FindContainer(cid);
  else
    for (QAXSpecContainer* c : state->Containers())
      if (iContainerName.empty() || c->Name() == iContainerName)
        if ((found = c->FindByName(QAXUnicodeString(iTarget.c_str()))))
          break;
  if (found)
    found->AddRef();
  return found;
}

void QAXSpecDocDriver::VisitLinks(QAXDocument* iDocument,
                                  const std::function<bool(_SEQUENCE_octet& ioName)>& iVisit) {
  QAXSpecDocState* state = QAXSpecDocState::Find(iDocument);
  if (!state)
    return;
  for (QAXSpecContainer* c : state->Containers())
    for (QAXSpecFeature* f = c->FirstMember(); f; f = f->NextMember()) {
      // Kept per feature, so one with several changed links is reported as modified once.
      bool changed = false;
      for (qax::spec::LocalValue& v : f->Values().All()) {
        const QAXSpecAttrKeyImpl* key = f->FindKey(v.attr);
        if (!key || key->ValueKind() != QAXSpecKindLink)
          continue;
        auto visit = [&](qax::spec::Element& e) {
          const qax::spec::OctetsBox* o = qax::spec::OctetsOf(e);
          if (!o)
            return;
          _SEQUENCE_octet name(o->data(), (unsigned int)o->size());
          if (!iVisit(name))
            return;
          // The old target must be unpointed while o still refers to the old octets. The
          // assignment below replaces them, which is why o is fetched again before pointing to the
          // new target.
          qax::spec::Unpoint(f, v.attr, qax::spec::LinkTarget(f, *o));
          e = qax::spec::OctetsBox(std::span(name.get_buffer(), name.length()));
          o = qax::spec::OctetsOf(e);
          qax::spec::Point(f, v.attr, qax::spec::LinkTarget(f, *o), true);
          changed = true;
        };
        // Single value and list elements take the same path; an element without octets is skipped
        // inside visit.
        visit(v.single);
        for (qax::spec::Element& e : v.items)
          visit(e);
      }
      if (changed)
        qax::spec::Modified(f);
    }
}

bool QAXSpecDocDriver::ReadIntegerProperty(const std::string& iPath, const std::string& iKey,
                                           int64_t& oValue) {
  QAXSpecDocImage image;
  if (!QAXSpecStore::Load(iPath, image).IsOk())
    return false;
  // A key whose value is real or text does not count: the answer is false and oValue stays as it
  // was.
  for (const QAXSpecDocImage::Property& p : image.properties)
    if (p.key == iKey)
      if (const int64_t* v = std::get_if<int64_t>(&p.value)) {
        oValue = *v;
        return true;
      }
  return false;
}

bool QAXSpecDocDriver::ReadPreview(const std::string& iPath, std::vector<unsigned char>& oOctets) {
  // Cleared first, so a failed read leaves the caller an empty vector and not an earlier preview.
  oOctets.clear();
  QAXSpecDocImage::Octets image;
  if (!QAXSpecStore::ReadPreview(iPath, image).IsOk())
    return false;
  oOctets = std::move(image);
  return true;
}
