// What the chapter and query-result nodes share: the tree children that a description adds, and
// the application part of a label.
#pragma once

#include "QAXUnicodeString.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXListValQAXBaseUnknown_var;

namespace qax::kelvory::nodes {

// Appends what iDescription adds below its chapter or result: nothing when it leads to no
// sub-chapter; the sub-chapter with an empty object filter; else the filter's query result on
// the sub-chapter (mode 0), the list holding its only reference, or the warning and nothing when
// the query gives none or the sub-chapter cannot be queried. iAsNavigation: each child as its
// QAXINavigateObject handle, else as the handle it came as.
void AppendDescriptionChild(QAXICatalogDescription* iDescription, bool iAsNavigation,
                            QAXListValQAXBaseUnknown_var& ioChildren);

// " (" + display name + ")" of the chapter's application, or "" when it names none (or, with
// iSkipNone, names "None") or the application gives no display name.
QAXUnicodeString ApplicationSuffix(QAXICatalogChapter* iChapter, bool iSkipNone);

} // namespace qax::kelvory::nodes
