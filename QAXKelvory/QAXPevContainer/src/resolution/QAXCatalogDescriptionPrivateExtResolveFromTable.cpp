// The first resolution of a member: its design-table row applied to the family's reference part,
// the design table taken out, the part saved as a new document in the resolved-components
// directory and the member pointed at it; the reference part gets its design table back.
#include <memory>

#include "QAXActivePreview.h"
#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXDocEnvironmentImpl.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXGorbInternalDescriptor.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDocsReconcileOperations.h"
#include "QAXICatalogFamily.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXICatalogVisu.h"
#include "QAXIDesignTable.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXIDocRoots.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXIObjectPreview.h"
#include "QAXIPDMLog1.h"
#include "QAXIParmPublisher.h"
#include "QAXISpecObject.h"
#include "QAXPartFamilyDesignTableHelper.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXPixelImage.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"
#include "LifeCycleObject.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

constexpr int kPreviewWidth = 130, kPreviewHeight = 110;
const QAXUnicodeString kPartExtension(".QAXPart");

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

// True when the identifier lies in an environment of the product-data-management kind.
bool InVault(QAXIDocId* iDocId) {
  QAXIDocEnvironment* environment = iDocId ? iDocId->GetDocEnvironment() : nullptr;
  if (!environment)
    return false;
  const bool vault = environment->GetImpl() && environment->GetImpl()->IsAKindOf("ORVANE5");
  environment->Release();
  return vault;
}

// The reconciliation operations of the document's environment, one reference; null when none.
QAXICatalogDocsReconcileOperations* ReconcilerOf(QAXDocument* iDocument) {
  QAXIDocEnvironment* environment = iDocument ? iDocument->GetDocEnvironment() : nullptr;
  if (!environment)
    return nullptr;
  void* found = nullptr;
  environment->QueryInterface(IID_QAXICatalogDocsReconcileOperations, &found);
  environment->Release();
  return static_cast<QAXICatalogDocsReconcileOperations*>(found);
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

// The design table leaves its document: its father takes it out, else it removes itself.
void TakeOut(QAXIDesignTable& iTable) {
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(&iTable));
  QAXISpecObject_var father = !!feature ? QAXAdopt(feature->GetFather()) : NULL_var;
  QAXIParmPublisher_var publisher(father);
  if (!!publisher) {
    publisher->RemoveChild(feature);
    return;
  }
  LifeCycleObject_var life(feature);
  if (!!life)
    life->remove(1);
}

// Steps that run on every way out once the design table has been taken out: the table made
// again in the reference part and given to the family, the reference part unlocked, the
// member's own design-table link unset.
class RestoreOnExit {
public:
  RestoreOnExit(QAXPartFamilyDesignTableHelper& iHelper, QAXICatalogFamily& iFamily,
                QAXDocument* iReference, QAXISpecAttrAccess_var iMember)
      : _helper(iHelper), _family(iFamily), _reference(iReference), _member(iMember) {}
  ~RestoreOnExit() {
    QAXIDesignTable_var restored = _helper.RestoreDesignTable();
    if (!!restored) {
      QAXIDesignTable* given = restored;
      _family.SetDesignTable(given);
    }
    if (_reference)
      QAXUnLockDocument(_reference);
    QAXISpecAttrKey_var link = !!_member ? KeyOf(_member, strPevlinkWithDT) : NULL_var;
    if (!!link)
      _member->Unset(link);
  }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
  QAXPartFamilyDesignTableHelper& _helper;
  QAXICatalogFamily& _family;
  QAXDocument* _reference;
  QAXISpecAttrAccess_var _member;
};

// The document's first root handed to its environment's log.
void LogFirstRoot(QAXDocument* iDocument) {
  QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(iDocument));
  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(!!roots ? roots->GetDocRoots() : nullptr);
  QAXIDocEnvironment* environment = iDocument->GetDocEnvironment();
  QAXIPDMLog1_var log(environment);
  if (environment)
    environment->Release();
  if (!!log && all && all->Size() >= 1 && (*all)[1])
    log->Log((*all)[1]->GetImpl(), 2, "");
}

} // namespace

HRESULT QAXCatalogDescriptionPrivateExt::PreviewFromDocId(QAXIDocId* iDocId) {
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (!iDocId || !self)
    return E_FAIL;
  QAXBaseUnknown* descriptor = QAXGorbInternalDescriptor::CreateFileDescriptor(iDocId);
  QAXIObjectPreview_var preview(descriptor);
  if (descriptor)
    descriptor->Release();
  QAXPixelImage* image = !!preview ? preview->GetPreview(kPreviewWidth, kPreviewHeight) : nullptr;
  if (!image)
    return E_FAIL;
  const HRESULT stored = self->SetPreview(image);
  image->Release();
  QAXICatalogVisu_var visu(self);
  if (!!visu)
    if (QAXPixelImage* shown = visu->GetPixelImage(1))
      shown->Release();
  return stored;
}

HRESULT QAXCatalogDescriptionPrivateExt::UpdatePreviewFromPointedDocument() {
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (!self)
    return E_FAIL;
  QAXIDocId* id = nullptr;
  if (FAILED(self->GetObjectDocId(id)) || !id) {
    QAXISpecObject_var feature(self);
    QAXICatalogDescription_var reference(
        !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var);
    if (!!reference && (FAILED(reference->GetObjectDocId(id)) || !id))
      id = nullptr;
  }
  QAXIDocId_var held = QAXAdopt(id);
  return !!held ? PreviewFromDocId(held) : E_FAIL;
}

HRESULT QAXCatalogDescriptionPrivateExt::ResolveFromDesignTable(QAXICatalogFamily*& iFamily) {
  int type = DescriptionInstance;
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (FAILED(GetFamilyType(type)) || type != FamilyInstance || !iFamily || !self)
    return E_FAIL;

  // Step 2: a part the vault already holds.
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
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var ownTable = !!access ? KeyOf(access, strPevlinkWithDT) : NULL_var;
  QAXBaseUnknown* pointed = nullptr;
  const bool rebind = SUCCEEDED(GetPointedObject(pointed)) && pointed &&
                      !(!!ownTable && access->IsValuated(ownTable));
  if (pointed)
    pointed->Release();

  QAXIDesignTable_var table = BoundTable(*iFamily);
  if (!table)
    return E_FAIL;
  QAXPartFamilyDesignTableHelper helper;
  helper.StoreDesignTableInfo(table);

  // Step 6: the member's row.
  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(*table, item);
  const int partNumberColumn = item ? item->GetPartNumberColNum() : -1;
  const int partNameColumn = item ? item->GetPartNameColNum() : -1;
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
  const int configuration = row - 1;
  const HRESULT configured = table->SetCurrentConfiguration(configuration);

  // Step 7: the reference part, locked by this call until the end.
  QAXBaseUnknown* object = nullptr;
  iFamily->GetObject(object);
  QAXBaseUnknown_var referenceObject = QAXAdopt(object);
  QAXILinkableObject_var reference(referenceObject);
  // Without a reference part nothing is resolved: that is a failure.
  if (!reference)
    return FAILED(configured) ? configured : E_FAIL;
  QAXDocument* referenceDocument = reference->GetDocument();
  if (!referenceDocument)
    return E_FAIL;
  QAXLockDocument(referenceDocument);

  const HRESULT copied = CopyRow(*self, *table, row);
  QAXICatalogResolvedDocument_var resolved(static_cast<QAXBaseUnknown*>(referenceDocument));
  if (!resolved) {
    // A type that cannot be resolved into a document of its own only takes the values.
    QAXUnLockDocument(referenceDocument);
    return copied;
  }

  // Step 10: the name of the resolved part.
  QAXUnicodeString fileName;
  resolved->ComputeResolvedDocumentName(table, configuration, partNameColumn, partNumber, fileName);
  if (fileName.IsEmpty()) {
    fileName = name;
  } else {
    const int at = fileName.SearchSubString(kPartExtension, fileName.GetLengthInChar(),
                                            QAXUnicodeString::Backward);
    if (at > 0)
      fileName = fileName.SubString(0, at);
  }

  TakeOut(*table);
  table = NULL_var;
  RestoreOnExit restore(helper, *iFamily, referenceDocument, access);

  QAXUnicodeString message;
  resolved->UpdateResolvedDocument(message);

  QAXUnicodeString path;
  QAXIDocId* newId = nullptr;
  ComputeResolvedDocumentPath(self, referenceDocument, fileName, path, &newId);
  QAXIDocId_var heldId = QAXAdopt(newId);

  // Step 14: the reconciliation data of a resolved part of the vault being replaced.
  _reconcilePending = 0;
  QAXIDocId* currentId = nullptr;
  int state = NotComputed;
  if (SUCCEEDED(self->GetObjectDocId(currentId)) && currentId && InVault(currentId) &&
      SUCCEEDED(IsResolvedObjectComputed(state)) && state >= Computed) {
    QAXDocument* current = nullptr;
    const HRESULT opened = QAXDocumentServices::Open(currentId, current, 0);
    QAXICatalogDocsReconcileOperations* reconciler =
        SUCCEEDED(opened) ? ReconcilerOf(current) : nullptr;
    if (reconciler) {
      if (SUCCEEDED(reconciler->GetReconcileData(current, _reconcileState, _reconcileData1,
                                                 _reconcileData2)))
        _reconcilePending = 1;
      reconciler->Release();
    }
    // Only a document this call loaded leaves the session again.
    if (opened == S_OK)
      QAXDocumentServices::Remove(current, 1);
  }
  if (currentId)
    currentId->Release();

  // Step 15: the save, without a preview for the vault.
  HRESULT result = E_FAIL;
  if (!path.IsEmpty()) {
    const int preview = ActivePreview;
    if (InVault(heldId))
      ActivePreview = 0;
    result = QAXDocumentServices::SaveAsNew(referenceDocument, path, 0);
    ActivePreview = preview;
  }
  if (SUCCEEDED(result) && !!heldId) {
    QAXISpecAttrKey_var external = !!access ? KeyOf(access, strPevExternalObject) : NULL_var;
    if (!!external)
      ResetExternal(access, external);
    PreviewFromDocId(heldId);
    if (_reconcilePending) {
      QAXDocument* saved = nullptr;
      if (SUCCEEDED(QAXDocumentServices::Open(heldId, saved, 0)) && saved) {
        if (QAXICatalogDocsReconcileOperations* reconciler = ReconcilerOf(saved)) {
          reconciler->SetReconcileData(saved, _reconcileState, _reconcileData1, _reconcileData2);
          QAXIDocId* reconciled = heldId;
          reconciled->AddRef();
          reconciler->ReconcileDocument(saved, reconciled);
          if (reconciled)
            reconciled->Release();
          reconciler->Release();
        }
        QAXDocumentServices::UpdateDocumentLinks(saved);
        LogFirstRoot(saved);
      }
      _reconcilePending = 0;
    }
    result = self->SetObjectDocId(heldId);
    if (rebind) {
      QAXBaseUnknown* again = nullptr;
      self->GetObject(again);
      if (again)
        again->Release();
    }
  }
  return result;
}
