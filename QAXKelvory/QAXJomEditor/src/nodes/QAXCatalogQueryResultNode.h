// Navigation children and label of a query result (a data extension of "QAXCatalogQueryResult"
// that is its own QAXINavigateObject). A result without chapter, or whose chapter answers any
// non-zero IsEndChapter, has no children (null); otherwise, in result order, the sub-chapters
// its descriptions lead to, as the chapter's children are found, each as the handle it came as
// (a sub-chapter without query interface also gets the warning). The label: the chapter's name,
// " (" + the display name of its application + ")" for any application name ("None" included),
// then " (" + the query text + ")" unless that is empty or a single blank.
#pragma once

#include "QAXINavigateObject.h"

class QAXCatalogQueryResultNode : public QAXINavigateObject {
  QAXDeclareClass;

public:
  QAXCatalogQueryResultNode();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogQueryResultNode() override;
};
