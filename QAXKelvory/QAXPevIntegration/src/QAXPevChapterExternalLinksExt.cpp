/*
 * Builds a supporting-document link at each listing and hands it out when it reports itself valid.
 */
#include "QAXPevChapterExternalLinksExt.h"

#include "QAXKelvoryRegistration.h"
#include "QAXPevSupportDocumentExternalLink.h"

QAXKelvoryClass(QAXPevChapterExternalLinksExt, 4, QAXIExternalLinks, "QAXCatalogChapter");
QAXImplementBOA(QAXIExternalLinks, QAXPevChapterExternalLinksExt);

HRESULT QAXPevChapterExternalLinksExt::ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) {
  QAXPevSupportDocumentExternalLink* link = new QAXPevSupportDocumentExternalLink(GetImpl());
  if (link->IsValidLink())
    ioLinks.Append(QAXBaseUnknown_var(static_cast<QAXIExternalLink*>(link)));
  // Gives up the creating reference; an appended link lives on through the list's own.
  link->Release();
  return S_OK;
}
