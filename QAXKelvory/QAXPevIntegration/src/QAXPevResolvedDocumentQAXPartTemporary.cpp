/*
 * Serves a part document that stands for a resolved family member: it lists the objects that
 * publish parameters, works out the file name and part number, and brings the part up to date.
 * PartOf is the common way from a document to its part, and most services start there. Both naming
 * methods share PutPartNumber and FileName but treat failures differently. Both update methods end
 * in UpdateOne, run on the extension's own document or on a given list.
 */
#include "QAXPevResolvedDocumentQAXPartTemporary.h"

#include <string>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXDocument.h"
#include "QAXIAProduct.h"
#include "QAXIDesignTable.h"
#include "QAXIDocRoots.h"
#include "QAXIFepSheet.h"
#include "QAXIParmPublisher.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"
#include "QAXError.h"
#include "QAXIExternalLinks.h"
#include "QAXIMuiPartModelEventManagement.h"
#include "QAXISynchronize.h"
#include "QAXInit.h"
#include "QAXJomSettings.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICatalogResolvedDocument.h"

QAXKelvoryClass(QAXPevResolvedDocumentQAXPartTemporary, 3, QAXBaseUnknown, "QAXPart");
QAXImplementTIE(QAXICatalogResolvedDocument, QAXPevResolvedDocumentQAXPartTemporary, 7);

namespace {

const QAXUnicodeString kPartExtension(".QAXPart");

// The part of the document's part container, with one reference; null when there is none.
QAXBaseUnknown_var PartOf(QAXDocument* iDocument) {
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  if (!init)
    return NULL_var;
  // QAXAdopt takes over the reference that came with the call, here and for the part, so no
  // release is written.
  QAXIPrtContainer_var container(QAXAdopt(init->GetRootContainer("QAXIPrtContainer")));
  return !!container ? QAXAdopt(container->GetPart()) : NULL_var;
}

bool MayChangePartNumber() {
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1);
  // Without settings the answer is no, and part numbers stay as they are.
  return settings && settings->AuthorisezModificationOfPartNumber();
}

// The part's product gets the name as its part number.
HRESULT PutPartNumber(const QAXBaseUnknown_var& iPart, const QAXUnicodeString& iName) {
  QAXIPrtPart_var part(iPart);
  QAXIAProduct_var product(!!part ? QAXAdopt(part->GetProduct()) : NULL_var);
  if (!product)
    return E_FAIL;
  BSTR text = nullptr;
  iName.ConvertToBSTR(&text);
  const HRESULT put = product->put_PartNumber(text);
  // The text is freed whether or not the product accepted it.
  QAXSysFreeString(text);
  return put;
}

// The name from the table's cell, else iName with blanks made "_"; ".QAXPart" appended.
HRESULT FileName(QAXIDesignTable* iTable, int iRow, int iColumn, const QAXUnicodeString& iName,
                 QAXUnicodeString& oFileName) {
  QAXUnicodeString name = iName;
  // Without a table, or with a negative column, the name is made from iName: "Bolt M8" gives
  // "Bolt_M8.QAXPart". Replacing bytes is sound in UTF-8, where a blank's byte does not occur
  // inside a longer character.
  if (!iTable || iColumn < 0) {
    std::string text = iName.ToUTF8();
    for (char& c : text)
      if (c == ' ')
        c = '_';
    name = QAXUnicodeString(text.c_str());
  } else if (QAXIFepSheet* sheet = iTable->GetSheet()) {
    // Row 0 of the caller is row 1 of the sheet, while the column is passed unchanged. Blanks in
    // the cell are kept. A table without a sheet leaves iName as it was, blanks included.
    name = sheet->GetCell(iRow + 1, iColumn);
    sheet->Release();
  }
  // An empty name fails before oFileName is written, so the caller's earlier value stays.
  if (name.IsEmpty())
    return E_FAIL;
  oFileName = name + kPartExtension;
  return S_OK;
}

} // namespace

QAXPevResolvedDocumentQAXPartTemporary::QAXPevResolvedDocumentQAXPartTemporary() = default;

QAXPevResolvedDocumentQAXPartTemporary::~QAXPevResolvedDocumentQAXPartTemporary() = default;

QAXDocument* QAXPevResolvedDocumentQAXPartTemporary::Document() {
  // Null when the implementation object is not a QAXDocument.
  return dynamic_cast<QAXDocument*>(GetImpl());
}

HRESULT QAXPevResolvedDocumentQAXPartTemporary::GetListOfParmPublishers(
    const QAXListPtrQAXDocument*, QAXListValQAXBaseUnknown_var*& oPublishers) {
  oPublishers = new QAXListValQAXBaseUnknown_var();
  QAXDocument* document = Document();
  QAXBaseUnknown_var part = PartOf(document);
  // The part goes first, followed by the roots that publish parameters, in the order of
  // GetDocRoots. The new list belongs to the caller and may be empty.
  if (!!QAXIParmPublisher_var(part))
    oPublishers->Append(part);
  QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(document));
  QAXListValQAXBaseUnknown_var* all = !!roots ? roots->GetDocRoots() : nullptr;
  for (int i = 1; all && i <= all->Size(); ++i)
    if (!!QAXIParmPublisher_var((*all)[i]))
      oPublishers->Append((*all)[i]);
  // The caller of GetDocRoots owns its list; deleting null is harmless.
  delete all;
  return S_OK;
}

HRESULT QAXPevResolvedDocumentQAXPartTemporary::ComputeResolvedDocumentName(
    int iMode, const QAXListPtrQAXDocument*, QAXIDesignTable* iDesignTable, int iRow, int iColumn,
    const QAXUnicodeString& iName, QAXUnicodeString& oFileName, QAXUnicodeString& oMessage) {
  oMessage = QAXUnicodeString();
  // Mode 0 stops at this plain name: blanks are kept, and neither the table nor the part is
  // touched. In other modes it remains as the output if a later step fails.
  oFileName = iName + kPartExtension;
  if (iMode == 0)
    return S_OK;
  QAXBaseUnknown_var part = PartOf(Document());
  if (!part)
    return E_FAIL;
  // A part number that cannot be set does not stop the naming here, unlike in the shorter
  // overload.
  if (MayChangePartNumber())
    PutPartNumber(part, iName);
  return FileName(iDesignTable, iRow, iColumn, iName, oFileName);
}

HRESULT QAXPevResolvedDocumentQAXPartTemporary::ComputeResolvedDocumentName(
    QAXIDesignTable* iDesignTable, int iRow, int iColumn, const QAXUnicodeString& iName,
    QAXUnicodeString& oFileName) {
  HRESULT partNumber = S_OK;
  // The part is looked up only when its number may change, so a document without a part can still
  // get a name. FileName runs even after a failed part number, so oFileName may be filled although
  // the result is E_FAIL.
  if (MayChangePartNumber()) {
    QAXBaseUnknown_var part = PartOf(Document());
    partNumber = !!part ? PutPartNumber(part, iName) : E_FAIL;
  }
  const HRESULT fileName = FileName(iDesignTable, iRow, iColumn, iName, oFileName);
  return FAILED(partNumber) || FAILED(fileName) ? E_FAIL : S_OK;
}

HRESULT QAXPevResolvedDocumentQAXPartTemporary::UpdateResolvedDocument(QAXUnicodeString& oMessage) {
  // The null list selects the extension's own document.
  return UpdateResolvedDocument(0, nullptr, oMessage);
}

namespace {

// Brings one document up to date: its links in step, its part updated and its modeler told.
// A platform error raised on the way is caught: E_FAIL with the error's text.
HRESULT UpdateOne(QAXDocument* iDocument, QAXUnicodeString& oMessage) {
  QAXBaseUnknown_var part = PartOf(iDocument);
  // A document without a part has nothing to update and counts as done, so it does not stop a
  // list.
  if (!part)
    return S_OK;
  try {
    QAXIExternalLinks_var links(static_cast<QAXBaseUnknown*>(iDocument));
    QAXListValQAXBaseUnknown_var list;
    if (!!links)
      links->ListExternalLinks(list);
    // Links come before the part, so that the up-to-date test below sees what their
    // synchronisation changed.
    for (int i = 1; i <= list.Size(); ++i) {
      QAXISynchronize_var link(list[i]);
      // Only a link that answers successfully with 0 is synchronised; one whose stamps cannot be
      // read is left alone. The result of Synchronize does not affect the outcome.
      int synchronized = 1;
      if (!!link && SUCCEEDED(link->IsSynchronized(synchronized)) && synchronized == 0)
        link->Synchronize();
    }
    QAXIPrtPart_var asPart(part);
    if (!!asPart && !asPart->IsUpToDate()) {
      asPart->Update();
      QAXIMuiPartModelEventManagement_var events(part);
      if (!!events)
        events->NotifyPartModified(part);
    }
  } catch (const QAXErrorException& e) {
    oMessage = e.GetError() ? e.GetError()->GetNLSMessage() : QAXUnicodeString();
    return E_FAIL;
  }
  return S_OK;
}

} // namespace

HRESULT QAXPevResolvedDocumentQAXPartTemporary::UpdateResolvedDocument(
    int, const QAXListPtrQAXDocument* iDocuments, QAXUnicodeString& oMessage) {
  oMessage = QAXUnicodeString();
  if (!iDocuments)
    return UpdateOne(Document(), oMessage);
  // The first failure ends the loop with its message in oMessage; documents already updated stay
  // updated, and later ones are not reached.
  for (int i = 1; i <= iDocuments->Size(); ++i)
    if (FAILED(UpdateOne((*iDocuments)[i], oMessage)))
      return E_FAIL;
  return S_OK;
}
