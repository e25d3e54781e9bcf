/*
 * Extends the base container copy to whole chapter trees. BoundaryExtract widens a chapter
 * selection by the sub-chapters reachable through descriptions; Paste checks names in the target,
 * lets the base copy, then links the first copy into the target chapter; Update moves copied
 * descriptions from the original references to the copied ones. Formats other than the chapter
 * format are extracted and pasted as the base does it.
 */
#include "QAXCatalogContCCPImpl.h"

#include <memory>
#include <set>

#include "QAXCatalogFamilyCodes.h"
#include "QAXError.h"
#include "QAXFormat.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXILinkableObject.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecObjServices.h"
#include "TIE_QAXICutAndPastable.h"

QAXKelvoryClass(QAXCatalogContCCPImpl, 2, ImplementationCCP_SPEC, "catalogContainer");
QAXImplementTIE(QAXICutAndPastable, QAXCatalogContCCPImpl, 7);

namespace {

constexpr const char* kDescriptionFormat = "QAXDescriptionFormat";
constexpr const char* kChapterFormat = "QAXCtlgChapterFormat";
constexpr const char* kErrorCatalog = "CatalogErrorsExceptions";

// A non-null result carries the reference QueryInterface added, so the caller has to release it; a
// null object and an unsupported interface both give null.
template <class I> I* Query(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &found)))
    return nullptr;
  return static_cast<I*>(found);
}

bool IsChapterFormat(const QAXFormat* iFormat) {
  return iFormat && QAXUnicodeString(iFormat->GetName()) == QAXUnicodeString(kChapterFormat);
}

QAXListPtrQAXFormat* FormatsOf(std::initializer_list<const char*> iNames) {
  auto* formats = new QAXListPtrQAXFormat;
  // A format that cannot be bound is left out, so the list may hold fewer entries than iNames.
  for (const char* name : iNames)
    if (const QAXFormat* format = QAXCatalogContCCPImpl::CatalogFormat(name))
      formats->Append(format);
  return formats;
}

// The chapter each sub-chapter description of iChapter leads to, in description order, one
// reference each (null entries skipped).
std::vector<QAXICatalogChapter*> SubChaptersOf(QAXICatalogChapter* iChapter) {
  std::vector<QAXICatalogChapter*> chapters;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
      iChapter ? iChapter->ListDescriptions() : nullptr);
  if (!descriptions)
    return chapters;
  for (int i = 1; i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    QAXICatalogChapter* chapter = nullptr;
    if (description && SUCCEEDED(description->GetSubChapter(chapter)) && chapter)
      chapters.push_back(chapter);
  }
  return chapters;
}

// Depth first; a chapter already entered (a shared or cyclic link) is not entered again.
void CollectSubChapters(QAXICatalogChapter* iChapter, std::set<QAXBaseUnknown*>& ioEntered,
                        QAXListValQAXBaseUnknown_var& ioFound) {
  for (QAXICatalogChapter* chapter : SubChaptersOf(iChapter)) {
    QAXBaseUnknown* impl = chapter->GetImpl();
    // Marking the chapter before the descent is what ends a cycle: if A leads to B and B back to
    // A, with A already entered, B is appended, its walk finds A in the set, and the recursion
    // stops. The implementation object serves as identity, since interface pointers to one object
    // may differ.
    if (ioEntered.insert(impl).second) {
      ioFound.Append(impl);
      CollectSubChapters(chapter, ioEntered, ioFound);
    }
    chapter->Release();
  }
}

[[noreturn]] void Refuse(const char* iKey) {
  QAXThrow(new QAXInternalError(iKey, kErrorCatalog));
}

} // namespace

const QAXFormat* QAXCatalogContCCPImpl::CatalogFormat(const char* iName) {
  if (const QAXFormat* format = QAXFormat::GetRegisteredFormat(iName))
    return format;
  // Binding is tried only after a failed lookup, and the second lookup decides the answer.
  SpecBindNativeFormat(iName, nullptr);
  return QAXFormat::GetRegisteredFormat(iName);
}

QAXListPtrQAXFormat* QAXCatalogContCCPImpl::ListExtractFormats() {
  return FormatsOf({kDescriptionFormat, kChapterFormat});
}

QAXListPtrQAXFormat* QAXCatalogContCCPImpl::ListPasteFormats() {
  return FormatsOf({kChapterFormat});
}

QAXListPtrQAXFormat* QAXCatalogContCCPImpl::ListLinkFormats() {
  return new QAXListPtrQAXFormat;
}

QAXListPtrQAXFormat* QAXCatalogContCCPImpl::ListRemoveFormats() {
  return new QAXListPtrQAXFormat;
}

int QAXCatalogContCCPImpl::BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                                           const QAXListValQAXBaseUnknown_var* iBoundary,
                                           const QAXFormat* iFormat) {
  if (!iFormat)
    return 0;
  const int extracted = ImplementationCCP_SPEC::BoundaryExtract(ioObjects, iBoundary, iFormat);
  if (!extracted || !IsChapterFormat(iFormat))
    return extracted;
  // Seeded with the whole selection so that nothing already in ioObjects is appended again. If A
  // and B are selected and A leads to B and C, the walk from A skips B and appends only C; B's own
  // sub-chapters are still reached, because the loop below starts from B as well.
  std::set<QAXBaseUnknown*> entered;
  for (int i = 1; i <= ioObjects.Size(); ++i)
    if (ioObjects[i])
      entered.insert(ioObjects[i]->GetImpl());
  QAXListValQAXBaseUnknown_var found;
  const int size = ioObjects.Size();
  for (int i = 1; i <= size; ++i) {
    QAXICatalogChapter* chapter = Query<QAXICatalogChapter>(ioObjects[i], IID_QAXICatalogChapter);
    if (!chapter)
      continue;
    CollectSubChapters(chapter, entered, found);
    chapter->Release();
  }
  // Appended only after the walk, so that the loop above sees the original selection alone. The
  // returned count stays the base's and leaves these out.
  for (int i = 1; i <= found.Size(); ++i)
    ioObjects.Append(found[i]);
  return extracted;
}

QAXListValQAXBaseUnknown_var QAXCatalogContCCPImpl::Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                                          QAXListValQAXBaseUnknown_var* iTargets,
                                                          const QAXFormat* iFormat) {
  QAXSpecChangeBatch batch;
  if (!iFormat)
    return QAXListValQAXBaseUnknown_var();
  if (!IsChapterFormat(iFormat) || !iTargets || iTargets->Size() == 0)
    return ImplementationCCP_SPEC::Paste(iObjects, iTargets, iFormat);

  QAXBaseUnknown* target = (*iTargets)[1];
  QAXICatalogChapter* chapter =
      target ? Query<QAXICatalogChapter>(target->GetImpl(), IID_QAXICatalogChapter) : nullptr;
  if (!chapter)
    return QAXListValQAXBaseUnknown_var();
  // The handle keeps the target chapter alive after Query's reference is released, and lets go of
  // it on every way out, including the throws below.
  QAX_var<QAXICatalogChapter> held(chapter);
  chapter->Release();

  if (chapter->IsEndChapter())
    Refuse("NotAllowedPasteERR_0001");
  QAXUnicodeString pastedName;
  // BoundaryExtract puts sub-chapters after the selected objects, so the first entry is the one
  // whose name is compared with the target's.
  if (iObjects.Size() > 0)
    if (QAXICatalogChapter* pasted =
            Query<QAXICatalogChapter>(iObjects[1], IID_QAXICatalogChapter)) {
      pastedName = pasted->GetName();
      pasted->Release();
    }
  bool taken = chapter->GetName() == pastedName;
  // The loop runs on after a match because each listed chapter holds a reference to release. With
  // sub-chapters "Metric" and "Inch", pasting "Inch" sets taken at the second and is refused.
  for (QAXICatalogChapter* sub : SubChaptersOf(chapter)) {
    taken = taken || sub->GetName() == pastedName;
    sub->Release();
  }
  if (taken)
    Refuse("NotAllowedPasteERR_0002");

  QAXListValQAXBaseUnknown_var pasted = ImplementationCCP_SPEC::Paste(iObjects, iTargets, iFormat);
  QAXBaseUnknown* first = pasted.Size() > 0 ? static_cast<QAXBaseUnknown*>(pasted[1]) : nullptr;
  if (QAXILinkableObject* linkable = Query<QAXILinkableObject>(first, IID_QAXILinkableObject)) {
    // The link is made to the first pasted object only, and its alias is the copy's name as it
    // stands after the base paste.
    if (QAXICatalogDescription* description = chapter->AddDescription(linkable)) {
      QAXIAlias* alias = Query<QAXIAlias>(description, IID_QAXIAlias);
      QAXICatalogChapter* copy = Query<QAXICatalogChapter>(first, IID_QAXICatalogChapter);
      if (alias && copy)
        alias->SetAlias(copy->GetName());
      if (copy)
        copy->Release();
      if (alias)
        alias->Release();
      description->Release();
    }
    linkable->Release();
  }
  if (QAXIRedrawEvent* redraw = Query<QAXIRedrawEvent>(chapter, IID_QAXIRedrawEvent)) {
    redraw->Redraw();
    redraw->Release();
  }
  return pasted;
}

int QAXCatalogContCCPImpl::Update(QAXBaseUnknown_Associations& ioAssociations,
                                  const QAXFormat* iFormat,
                                  QAXListValQAXBaseUnknown_var* ioObjects) {
  QAXSpecChangeBatch batch;
  const int updated = ImplementationCCP_SPEC::Update(ioAssociations, iFormat, ioObjects);
  if (!updated)
    return 0;
  QAXListValQAXBaseUnknown_var copies = ioAssociations.GetIsAssociatedTo();
  for (int i = 1; i <= copies.Size(); ++i) {
    QAXICatalogDescriptionPrivate* description =
        Query<QAXICatalogDescriptionPrivate>(copies[i], IID_QAXICatalogDescriptionPrivate);
    if (!description)
      continue;
    // Preset so that a copy passes the filter below when GetFamilyType leaves the value untouched.
    int type = DescriptionInstance;
    description->GetFamilyType(type);
    QAXICatalogFamily* family = Query<QAXICatalogFamily>(copies[i], IID_QAXICatalogFamily);
    const bool isFamily = family != nullptr;
    if (family)
      family->Release();
    description->Release();
    if (type != DescriptionInstance && type != FamilyInstance && !isFamily)
      continue;
    QAXISpecObject* feature = Query<QAXISpecObject>(copies[i], IID_QAXISpecObject);
    QAXISpecObject* reference = feature ? feature->GetStartUp() : nullptr;
    // The copy still points at the original reference here. If D was instantiated from R and both
    // were copied, as D2 and R2, then D2's start-up is R, the association of R gives R2, and D2 is
    // moved onto R2. When no copy of R is found, D2 keeps R.
    QAXBaseUnknown* referenceCopy = reference ? ioAssociations.IsAssociatedTo(reference) : nullptr;
    if (QAXISpecObject* newReference = Query<QAXISpecObject>(referenceCopy, IID_QAXISpecObject)) {
      // A new reference implies a start-up, which implies a feature, so feature is not null here.
      QAXSpecObjServices::ChangeReference(feature, newReference, 1);
      newReference->Release();
    }
    if (reference)
      reference->Release();
    if (feature)
      feature->Release();
  }
  return updated;
}
