/*
 * Builds the tree label and the children of a query result, both from the result's chapter. The
 * two methods query the result interface on this same object and release the chapter they get from
 * it. The lists they return are allocated here and pass to the caller.
 */
#include "QAXCatalogQueryResultNode.h"

#include <memory>

#include "QAXCatalogNodeChildren.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQueryResult.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogQueryResultNode, 2, QAXINavigateObject, "QAXCatalogQueryResult");
QAXImplementBOA(QAXINavigateObject, QAXCatalogQueryResultNode);

QAXCatalogQueryResultNode::QAXCatalogQueryResultNode() = default;

QAXCatalogQueryResultNode::~QAXCatalogQueryResultNode() = default;

QAXListValQAXUnicodeString* QAXCatalogQueryResultNode::GetIdentificators() {
  QAXUnicodeString label;
  QAXICatalogQueryResult_var result(static_cast<QAXBaseUnknown*>(this));
  if (!!result) {
    if (QAXICatalogChapter* chapter = result->GetChapter()) {
      // For a chapter "Bolts" with application display name "Steel" and query "d>5" the label
      // becomes "Bolts (Steel) (d>5)". Without a chapter it starts empty, and the query part can
      // still follow.
      label = chapter->GetName() + qax::kelvory::nodes::ApplicationSuffix(chapter, false);
      chapter->Release();
    }
    const QAXUnicodeString query = result->GetQuery();
    if (!query.IsEmpty() && query != QAXUnicodeString(" "))
      label += QAXUnicodeString(" (") + query + QAXUnicodeString(")");
  }
  auto* identificators = new QAXListValQAXUnicodeString;
  identificators->Append(label);
  return identificators;
}

QAXListValQAXBaseUnknown_var* QAXCatalogQueryResultNode::GetChildren() {
  QAXICatalogQueryResult_var result(static_cast<QAXBaseUnknown*>(this));
  if (!result)
    return nullptr;
  QAXICatalogChapter* chapter = result->GetChapter();
  if (!chapter)
    return nullptr;
  if (chapter->IsEndChapter()) {
    chapter->Release();
    return nullptr;
  }
  auto* children = new QAXListValQAXBaseUnknown_var;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(result->AsAList());
  // The list counts from 1. From here on a missing description list gives an empty child list, not
  // null, which is kept for a missing result or chapter and for end chapters.
  if (descriptions)
    for (int i = 1; i <= descriptions->Size(); ++i)
      qax::kelvory::nodes::AppendDescriptionChild((*descriptions)[i], false, *children);
  chapter->Release();
  return children;
}
