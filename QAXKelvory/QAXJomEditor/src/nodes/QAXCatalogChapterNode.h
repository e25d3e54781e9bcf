// Navigation children and label of a chapter (a data extension of "QAXCatalogChapter" that is
// its own QAXINavigateObject). An end chapter (IsEndChapter exactly 1) has no children (null);
// another chapter shows, in description order, the sub-chapters its descriptions lead to (a
// description with an object filter: the filter's query result on the sub-chapter, or the
// warning "NoDescriptionInChapter.WarningMessage" and nothing when the query gives none), then
// the objects of its "Components" list that answer QAXINavigateObject. Each child is its
// QAXINavigateObject handle. The label is the chapter's name, followed by " (" + the display
// name of its application + ")" when it names one other than "None".
#pragma once

#include "QAXINavigateObject.h"

class QAXCatalogChapterNode : public QAXINavigateObject {
  QAXDeclareClass;

public:
  QAXCatalogChapterNode();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXCatalogChapterNode() override;
};
