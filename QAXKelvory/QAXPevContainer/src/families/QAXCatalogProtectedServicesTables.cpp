// The design tables of a part document: only tables with a "PartNumber" column, of a document
// type whose members can be resolved.
#include <memory>
#include <string>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogProtectedServices.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXICatalogResolveEnable.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXIDocId.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXObject.h"

namespace {

// The failure of a document that cannot be loaded, as the last error.
HRESULT LoadFailure(QAXIDocId* iDocId) {
  // The identifier is the message's one parameter, and a null id puts an empty text in its place.
  // The error is released after GetReturn has read it. A code that is no failure becomes E_FAIL,
  // so callers can return this result as it is.
  QAXInternalError* error = new QAXInternalError("LoadPartDocument.ErrorMessage", "QAXPevMsg");
  const QAXUnicodeString name = iDocId ? iDocId->GetIdentifier() : QAXUnicodeString();
  error->SetNLSParameters(1, &name);
  error->SetInformationOnErrorType(2);
  const HRESULT hr = QAXError::GetReturn(error);
  error->Release();
  return FAILED(hr) ? hr : E_FAIL;
}

// Builds a late type from the document's type, "X" giving "X_ForCatalog", and asks an object of
// that type for the resolve-enable interface. The answer depends on the type alone, so a document
// can be refused before it is opened.
bool Resolvable(QAXIDocId& iDocId) {
  const std::string lateType = iDocId.GetType().Str() + "_ForCatalog";
  QAXObject* typeObject = new QAXObject(lateType.c_str());
  void* marker = nullptr;
  const bool resolvable =
      SUCCEEDED(typeObject->QueryInterface(IID_QAXICatalogResolveEnable, &marker)) && marker;
  // The query handed out a reference that is not needed beyond the test.
  if (marker)
    static_cast<QAXBaseUnknown*>(marker)->Release();
  typeObject->Release();
  return resolvable;
}

// Compares implementations, because two different interface pointers can belong to one object.
// Tables A, B, A become A, B, in order of first appearance; null entries do not match anything and
// stay.
void RemoveDuplicates(QAXListValQAXBaseUnknown_var& ioTables) {
  QAXListValQAXBaseUnknown_var unique;
  for (int i = 1; i <= ioTables.Size(); ++i) {
    bool seen = false;
    for (int j = 1; j <= unique.Size() && !seen; ++j)
      seen = unique[j] && ioTables[i] && unique[j]->GetImpl() == ioTables[i]->GetImpl();
    if (!seen)
      unique.Append(ioTables[i]);
  }
  ioTables.RemoveAll();
  ioTables.Append(unique);
}

} // namespace

// Succeeds when at least one publisher of the document gives success. The document then stays
// open, and stays locked if iLock was set, so the caller can work with the tables.
HRESULT QAXCatalogProtectedServices::FindDesignTablesInDoc(QAXListValQAXBaseUnknown_var*& ioTables,
                                                           QAXIDocId* iDocId, int, int iLock,
                                                           QAXUnicodeString* oMessage) {
  if (ioTables)
    ioTables->RemoveAll();
  if (!iDocId || !Resolvable(*iDocId))
    return LoadFailure(iDocId);
  QAXDocument* document = nullptr;
  const HRESULT opened = QAXDocumentServices::Open(iDocId, document, 0);
  if (FAILED(opened) || !document)
    return LoadFailure(iDocId);

  HRESULT result = E_FAIL;
  QAXICatalogResolvedDocument_var resolved(static_cast<QAXBaseUnknown*>(document));
  bool locked = false;
  if (!!resolved) {
    if (iLock) {
      QAXLockDocument(document);
      locked = true;
    }
    QAXListPtrQAXDocument documents;
    documents.Append(document);
    QAXListValQAXBaseUnknown_var* publishers = nullptr;
    resolved->GetListOfParmPublishers(&documents, publishers);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(publishers);
    QAXUnicodeString scratch;
    for (int i = 1; publishers && i <= publishers->Size(); ++i) {
      // A failing publisher does not end the search: failure, success, failure still counts as
      // found, with the last success code as the result.
      const HRESULT found =
          FindPartDesignTables((*publishers)[i], 1, ioTables, oMessage ? *oMessage : scratch, 1);
      if (SUCCEEDED(found))
        result = found;
    }
  }
  if (result != E_FAIL) {
    if (SUCCEEDED(result) && ioTables)
      RemoveDuplicates(*ioTables);
    return result;
  }
  // Nothing found: this call's lock goes, and a document it loaded leaves again.
  if (locked)
    QAXUnLockDocument(document);
  // Only S_OK counts as a load made here; after another success code the document stays open.
  if (opened == S_OK)
    QAXDocumentServices::Remove(document);
  return E_FAIL;
}
