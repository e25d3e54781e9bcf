// Navigation children of a chapter's descriptions, a BOA extension of "QAXCatalogChapter".
// GetIdentificators: a new list (owned by the caller) holding the chapter's name.
// GetChildren: a new list (owned by the caller) of the descriptions that do not point to a
// sub-chapter, in list order, each as its QAXINavigateObject handle (an empty handle when the
// description does not answer it); empty when the chapter gives no descriptions.
#pragma once

#include "QAXINavigateDescription.h"

class QAXCatalogNavigateDescriptionChap : public QAXINavigateDescription {
  QAXDeclareClass;

public:
  QAXCatalogNavigateDescriptionChap();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogNavigateDescriptionChap() override;
};
