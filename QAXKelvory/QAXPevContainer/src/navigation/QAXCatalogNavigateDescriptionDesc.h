// Navigation of a description among its chapter's descriptions, a BOA extension of
// "QAXCatalogDescription". GetIdentificators: a new list (owned by the caller) holding the
// description's name, an empty text when the object is no description. GetChildren: null.
#pragma once

#include "QAXINavigateDescription.h"

class QAXCatalogNavigateDescriptionDesc : public QAXINavigateDescription {
  QAXDeclareClass;

public:
  QAXCatalogNavigateDescriptionDesc();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogNavigateDescriptionDesc() override;
};
