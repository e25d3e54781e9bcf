// The resolution of family members: a member takes its design-table row, through its own family
// or the one given.
//
// The preview from the pointed document is not built yet and answers E_NOTIMPL, so that callers
// take their failure path; the preparation of a document to instantiate is in
// QAXCatalogDescriptionPrivateExtPrepare.cpp. ResolveFromDesignTable fills the member with its
// row's values only and makes no document yet: the resolved-document extension of parts cannot
// name, number or update a part while the platform's part documents hold no part container.
#include <memory>

#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogFamilyScope.h"
#include "QAXCatalogFamilyUpdate.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXISpecObject.h"
#include "QAXIUnload.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

// The table bound in mode 2, else in mode 0; null when neither binds one.
QAXIDesignTable_var BoundTable(QAXICatalogFamily& iFamily) {
  QAXIDesignTable* table = nullptr;
  if (FAILED(iFamily.GetDesignTable(table, 2)) || !table) {
    if (table)
      table->Release();
    table = nullptr;
    if (FAILED(iFamily.GetDesignTable(table, 0)) && table) {
      table->Release();
      table = nullptr;
    }
  }
  return QAXAdopt(table);
}

QAXUnicodeString AliasOf(QAXIDesignTable& iTable) {
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(&iTable));
  return !!alias ? alias->GetAlias() : QAXUnicodeString();
}

// The row's cells as the member's values, then the application's own hook.
HRESULT CopyRow(QAXICatalogDescription& iMember, QAXIDesignTable& iTable, int iRow) {
  QAXICatalogChapter_var chapter = QAXAdopt(iMember.GetChapter());
  QAXICatalogChapterPrivate_var chapterSide(chapter);
  if (!chapterSide)
    return E_FAIL;
  QAXUnicodeString message;
  const HRESULT keywords = chapterSide->CreateKeywordsFromDesignTable(&iTable, message);
  if (FAILED(keywords))
    return keywords;
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  for (int column = 1; names && column <= names->Size(); ++column)
    iMember.SetValue((*names)[column], iTable.GetCell(iRow, column));
  QAXILoxApplicationCatalog* application = nullptr;
  if (SUCCEEDED(QAXCatalogApplicationServices::GetApplicationObject(&iMember, application)) &&
      application) {
    application->DescriptionUpdated(&iMember, &iTable, iRow - 1);
    application->Release();
  }
  return keywords;
}

} // namespace

HRESULT QAXCatalogDescriptionPrivateExt::ResolveFromDesignTable(QAXICatalogFamily*& iFamily) {
  int type = DescriptionInstance;
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (FAILED(GetFamilyType(type)) || type != FamilyInstance || !iFamily || !self)
    return E_FAIL;
  QAXUnicodeString partNumber;
  GetPartNumber(partNumber);
  QAXDocument* found = nullptr;
  if (SUCCEEDED(GetPartFromOrvane(partNumber, found)) && found) {
    QAXIDocId* id = nullptr;
    if (SUCCEEDED(found->GetDocId(id)) && id) {
      self->SetObjectDocId(id);
      id->Release();
    }
  }
  QAXIDesignTable_var table = BoundTable(*iFamily);
  if (!table)
    return E_FAIL;

  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(*table, item);
  const int partNumberColumn = item ? item->GetPartNumberColNum() : -1;
  const int row = partNumberColumn > 0 ? item->FindPartNumberRow(*table, partNumber) : 0;
  if (item)
    item->Release();
  QAXUnicodeString name;
  self->GetName(name);
  if (partNumberColumn < 1) {
    AddReporterError("NoPartNumberCol", name, AliasOf(*table));
    return E_FAIL;
  }
  if (row < 2) {
    QAXError* error = nullptr;
    if (SUCCEEDED(AddReporterError("NoRowWithPartNumber", &error)) && error) {
      const QAXUnicodeString params[] = {name, AliasOf(*table), partNumber};
      error->SetNLSParameters(3, params);
      error->Release();
    }
    return E_FAIL;
  }
  const HRESULT configured = table->SetCurrentConfiguration(row - 1);

  QAXBaseUnknown* object = nullptr;
  iFamily->GetObject(object);
  QAXILinkableObject_var reference(object);
  if (object)
    object->Release();
  // Nothing resolved without a reference part.
  if (!reference)
    return FAILED(configured) ? configured : E_FAIL;
  if (!reference->GetDocument())
    return E_FAIL;
  return CopyRow(*self, *table, row);
}

HRESULT QAXCatalogDescriptionPrivateExt::ResolveDescription(int) {
  QAXCatalogFamilyScope scope;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  QAXISpecObject_var referenceFeature =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXICatalogFamily_var family(referenceFeature);
  if (!family)
    return E_FAIL;
  QAXISpecAttrAccess_var familyAccess(family);
  QAXISpecAttrKey_var link = KeyOf(familyAccess, strPevlinkWithDT);
  _SEQUENCE_octet kept;
  if (!!link)
    familyAccess->GetLinkName(link, kept);
  QAXICatalogDescriptionPrivate_var familySide(family);
  QAXBaseUnknown* pointed = nullptr;
  const bool reread = !!familySide && SUCCEEDED(familySide->GetPointedObject(pointed));
  if (pointed)
    pointed->Release();
  QAXBaseUnknown* object = nullptr;
  family->GetObject(object);

  HRESULT result = object ? S_OK : E_FAIL;
  QAXIDesignTable* table = nullptr;
  const HRESULT bound = family->GetDesignTable(table, 0);
  if (table)
    table->Release();
  if (FAILED(bound) || bound == S_FALSE) {
    QAXError* error = new QAXInternalError("DesignTableFound.ErrorMessage", "QAXPevMsg");
    error->SetInformationOnErrorType(2);
    result = QAXError::GetReturn(error);
    error->Release();
  } else if (object) {
    QAXCatalogResolutionMode mode = ResolutionDefault;
    GetResolutionMode(mode);
    if (mode != ResolutionRefused) {
      QAXICatalogFamily* given = family;
      result = ResolveFromDesignTable(given);
    }
  }
  if (object) {
    QAXILinkableObject_var linkable(object);
    QAXIUnload_var unload(
        static_cast<QAXBaseUnknown*>(!!linkable ? linkable->GetDocument() : nullptr));
    if (!!unload && SUCCEEDED(unload->PrepareUnload()))
      RemoveDocumentOfObject(QAXBaseUnknown_var(object), 0);
    object->Release();
    if (reread) {
      QAXBaseUnknown* again = nullptr;
      const HRESULT read = family->GetObject(again);
      if (again)
        again->Release();
      // The re-read hides neither a missing table nor a failed resolution.
      if (SUCCEEDED(result))
        result = read;
    }
  }
  if (!!link)
    familyAccess->SetLinkName(link, kept);
  return result;
}

HRESULT QAXCatalogDescriptionPrivateExt::UpdateFromDesignTable() {
  QAXCatalogFamilyScope scope;
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  QAXICatalogDescription* member = self;
  return UpdateDescriptionService(member, 0);
}

HRESULT QAXCatalogDescriptionPrivateExt::UpdatePreviewFromPointedDocument() {
  return E_NOTIMPL;
}
