/*
 * Collects a document's external links by asking its compound container for the members answering
 * QAXIExternalLinks and letting each append to the caller's list.
 */
#include "QAXDocumentExternalLinksExt.h"

#include <memory>

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXIContainer.h"
#include "QAXIExternalLinks.h"
#include "TIE_QAXIExternalLinks.h"

QAXImplementClass(QAXDocumentExternalLinksExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXDocument", "ObjectModeler");
QAXImplementTIE(QAXIExternalLinks, QAXDocumentExternalLinksExt, 7);
QAXDictionaryRow(QAXDocumentExternalLinksExt, QAXIExternalLinks, TIE, nullptr);

QAXDocumentExternalLinksExt::~QAXDocumentExternalLinksExt() = default;

HRESULT QAXDocumentExternalLinksExt::ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) {
  auto* document = dynamic_cast<QAXDocument*>(GetImpl());
  if (!document || document->IsNull())
    return E_FAIL;
  QAXIContainer* compound = document->GetCompoundContainer();
  if (!compound)
    return E_FAIL;
  // ListMembers hands over a list that is deleted here; the loop tolerates a null one and counts
  // from 1.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> containers(
      compound->ListMembers("QAXIExternalLinks"));
  compound->Release();
  for (int i = 1; containers && i <= containers->Size(); ++i) {
    QAXIExternalLinks_var links((*containers)[i]);
    // The result is ignored, so one failing container does not stop the others.
    if (!!links)
      links->ListExternalLinks(ioLinks);
  }
  return S_OK;
}
