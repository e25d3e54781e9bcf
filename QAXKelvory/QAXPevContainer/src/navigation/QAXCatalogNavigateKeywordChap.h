// Navigation children of a chapter's keywords, a BOA extension of "QAXCatalogChapter".
// GetIdentificators: a new list (owned by the caller) holding the chapter's name.
// GetChildren: a new list (owned by the caller) of the chapter's keywords in list order, each as
// its QAXINavigateObject handle; a keyword without that interface is left out; empty when the
// chapter gives no keywords.
#pragma once

#include "QAXINavigateKeyword.h"

class QAXCatalogNavigateKeywordChap : public QAXINavigateKeyword {
  QAXDeclareClass;

public:
  QAXCatalogNavigateKeywordChap();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogNavigateKeywordChap() override;
};
