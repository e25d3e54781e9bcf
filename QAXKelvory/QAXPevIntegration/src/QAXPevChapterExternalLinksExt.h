// The external links of a chapter (late type "QAXCatalogChapter"): a BOA extension without data
// answering QAXIExternalLinks. ListExternalLinks appends the link to the chapter's supporting
// document when it has one, and nothing otherwise; always S_OK.
#pragma once

#include "QAXIExternalLinks.h"

class QAXPevChapterExternalLinksExt : public QAXIExternalLinks {
  QAXDeclareClass;

public:
  QAXPevChapterExternalLinksExt() = default;

  HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) override;

protected:
  ~QAXPevChapterExternalLinksExt() override = default;
};
