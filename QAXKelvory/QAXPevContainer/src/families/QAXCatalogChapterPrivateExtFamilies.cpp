// Listing the chapter's part families, and resolving or updating them inside a scope in which the
// platform frees a removed design table's sheet at once.
#include <memory>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogChapterPrivateExt.h"
#include "QAXCatalogFamilyScope.h"
#include "QAXCatalogFamilyUpdate.h"
#include "QAXCatalogModelServices.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXFepSheet.h"
#include "QAXFrmEditor.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXILinkableObject.h"
#include "QAXIUnload.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPevNames.h"
#include "QAXSpecIterator.h"
#include "QAXSpecObjServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

// The reference part loaded for the update goes again when it can be unloaded.
HRESULT UnloadReference(QAXICatalogFamily& iFamily, QAXBaseUnknown* iReference) {
  // A family without a reference part counts as success.
  if (!iReference)
    return S_OK;
  QAXILinkableObject_var linkable(iReference);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  QAXIUnload_var unload(static_cast<QAXBaseUnknown*>(document));
  // The document is removed only after it has agreed to be unloaded; otherwise it stays loaded and
  // the function goes on.
  if (!!unload && SUCCEEDED(unload->PrepareUnload()))
    RemoveDocumentOfObject(QAXBaseUnknown_var(iReference), 0);
  // The family is asked for its object once more, and only the result of that call matters. The
  // caller still holds iReference and releases it.
  QAXBaseUnknown* again = nullptr;
  const HRESULT reread = iFamily.GetObject(again);
  if (again)
    again->Release();
  return reread;
}

// Runs iStep on every family of the list with the frame around it: the family's design-table
// link name is written back afterwards. A null or foreign element makes the result E_FAIL.
template <class Step> HRESULT ForEachFamily(QAXListValQAXBaseUnknown_var& iFamilies, Step iStep) {
  HRESULT result = S_OK;
  for (int i = 1; i <= iFamilies.Size(); ++i) {
    QAXICatalogFamily_var family(static_cast<QAXBaseUnknown*>(iFamilies[i]));
    if (!family) {
      result = E_FAIL;
      continue;
    }
    QAXISpecAttrAccess_var access(family);
    QAXISpecAttrKey_var link = KeyOf(access, strPevlinkWithDT);
    // Saved before the calls below load anything, and written back after the unload.
    _SEQUENCE_octet kept;
    if (!!link)
      access->GetLinkName(link, kept);
    QAXICatalogDescriptionPrivate_var side(family);
    QAXBaseUnknown* pointed = nullptr;
    if (!!side)
      side->GetPointedObject(pointed);
    if (pointed)
      pointed->Release();
    QAXBaseUnknown* reference = nullptr;
    family->GetObject(reference);
    QAXIDesignTable* table = nullptr;
    // The result goes to iStep even when it is a failure or the table is null, so each caller
    // decides what a missing table means.
    result = family->GetDesignTable(table, 0);
    const HRESULT step = iStep(*family, result, table);
    // LinkFamilyToTable points a family at the document that holds its table, so the table's
    // reference goes before that document may be unloaded.
    if (table)
      table->Release();
    if (reference) {
      result = UnloadReference(*family, reference);
      reference->Release();
    }
    // Stands before the tests of step, so the link name is written back for a family whose step
    // failed too.
    if (!!link)
      access->SetLinkName(link, kept);
    // S_OK from the step keeps the result of the table or the unload, another success code
    // replaces it and the loop goes on, and a failure ends the loop at once.
    if (step != S_OK) {
      result = step;
      if (FAILED(step))
        return step;
    }
  }
  return result;
}

void MarkDirty(QAXBaseUnknown* iChapter) {
  QAXILinkableObject_var linkable(iChapter);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  if (document)
    document->SetDirty(1);
}

} // namespace

HRESULT QAXCatalogChapterPrivateExt::ListFamilies(QAXListValQAXBaseUnknown_var*& ioFamilies) {
  // The list passed in is deleted, so it must be null or made with new. The caller owns the new
  // one, which is null when the chapter has no such attribute and empty when it lists no family;
  // both cases answer E_FAIL.
  delete ioFamilies;
  ioFamilies = nullptr;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevListDefaultValues);
  if (!key)
    return E_FAIL;
  ioFamilies = access->ListSpecObjectsAnswering(key, IID_QAXICatalogFamily);
  if (!ioFamilies)
    ioFamilies = new QAXListValQAXBaseUnknown_var;
  return ioFamilies->Size() > 0 ? S_OK : E_FAIL;
}

HRESULT QAXCatalogChapterPrivateExt::ResolveFamilies() {
  // Declared first and therefore destroyed last, after the list of families has been freed.
  QAXCatalogFamilyScope scope;
  QAXListValQAXBaseUnknown_var* families = nullptr;
  ListFamilies(families);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(families);
  if (!families || families->Size() == 0)
    return E_FAIL;
  QAXError* kept = nullptr;
  const HRESULT result = ForEachFamily(
      *families, [&](QAXICatalogFamily& iFamily, HRESULT iTableResult, QAXIDesignTable*) {
        if (FAILED(iTableResult) || iTableResult == S_FALSE) {
          // A family without table does not stop the others: S_OK keeps the loop going, and the
          // error of the last such family is the one reported at the end.
          if (kept)
            kept->Release();
          kept = new QAXInternalError("DesignTableFound.ErrorMessage", "QAXPevMsg");
          kept->SetInformationOnErrorType(2);
          return S_OK;
        }
        QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(&iFamily));
        QAXSpecIterator* instances = QAXSpecObjServices::ListAllInstances(feature);
        // Members are collected first and resolved after the iterator is gone, so resolving cannot
        // disturb the iteration.
        std::vector<QAXICatalogDescriptionPrivate_var> first, second;
        while (instances) {
          QAXISpecObject* instance = instances->Next();
          if (!instance)
            break;
          QAXICatalogDescriptionPrivate_var member(static_cast<QAXBaseUnknown*>(instance));
          // The handler above holds its own reference, so the iterator's can go.
          instance->Release();
          if (!member)
            continue;
          QAXBaseUnknown* pointed = nullptr;
          // Members without an object, or whose own table link is valued, are resolved before the
          // rest. Given A without object, B with object and link, and C with object only, first
          // holds A and B and second holds C.
          const bool noObject = FAILED(member->GetPointedObject(pointed)) || !pointed;
          if (pointed)
            pointed->Release();
          QAXISpecAttrAccess_var access(member);
          QAXISpecAttrKey_var link = KeyOf(access, strPevlinkWithDT);
          (noObject || (!!link && access->IsValuated(link)) ? first : second).push_back(member);
        }
        delete instances;
        for (auto* list : {&first, &second})
          for (QAXICatalogDescriptionPrivate_var& member : *list) {
            // A mode that cannot be read stays ResolutionDefault, and the member is resolved.
            QAXCatalogResolutionMode mode = ResolutionDefault;
            member->GetResolutionMode(mode);
            if (mode == ResolutionRefused)
              continue;
            QAXICatalogFamily* family = &iFamily;
            member->ResolveFromDesignTable(family);
          }
        return S_OK;
      });
  // Reached also when some families had no table, since the others may have changed.
  MarkDirty(static_cast<QAXBaseUnknown*>(this));
  if (kept) {
    // The return code is taken from the error before its reference is given up.
    const HRESULT failure = QAXError::GetReturn(kept);
    kept->Release();
    return failure;
  }
  return result;
}

HRESULT QAXCatalogChapterPrivateExt::UpdateFamilies(QAXListValQAXBaseUnknown_var* iFamilies) {
  QAXCatalogFamilyScope scope;
  // Owns only a list made here; a list passed in stays the caller's.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned;
  QAXListValQAXBaseUnknown_var* families = iFamilies;
  if (!families) {
    QAXListValQAXBaseUnknown_var* listed = nullptr;
    ListFamilies(listed);
    owned.reset(listed);
    families = listed;
  }
  if (!families || families->Size() == 0)
    return E_FAIL;
  // A family without reachable table is skipped without error.
  const HRESULT result = ForEachFamily(
      *families, [](QAXICatalogFamily& iFamily, HRESULT iTableResult, QAXIDesignTable*) {
        // Unlike in ResolveFamilies, a failure here ends the loop and leaves the remaining
        // families alone; the chapter is still marked as changed afterwards.
        return iTableResult == S_OK ? UpdateFamily(&iFamily, 0) : S_OK;
      });
  MarkDirty(static_cast<QAXBaseUnknown*>(this));
  return result;
}
