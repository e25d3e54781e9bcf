// Navigation of a keyword among its chapter's keywords, a BOA extension of "Literal".
// GetIdentificators: a new list (owned by the caller) holding the keyword's display name, an
// empty text when the parameter is no catalog keyword. GetChildren: null.
#pragma once

#include "QAXINavigateKeyword.h"

class QAXCatalogNavigateKeywordKwd : public QAXINavigateKeyword {
  QAXDeclareClass;

public:
  QAXCatalogNavigateKeywordKwd();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogNavigateKeywordKwd() override;
};
