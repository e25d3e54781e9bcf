/*
 * Gives the catalog container its tree label and its single child, the first chapter. Both methods
 * query another interface on this same object and, when it is missing, return an empty list
 * instead of null. The caller receives the newly allocated list.
 */
#include "QAXJomContainerNode.h"

#include <memory>

#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXJomContainerNode, 4, QAXINavigateObject, "catalogContainer");
QAXImplementBOA(QAXINavigateObject, QAXJomContainerNode);

QAXJomContainerNode::QAXJomContainerNode() = default;

QAXJomContainerNode::~QAXJomContainerNode() = default;

QAXListValQAXUnicodeString* QAXJomContainerNode::GetIdentificators() {
  auto* identificators = new QAXListValQAXUnicodeString;
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(this));
  if (!!alias)
    identificators->Append(alias->GetAlias());
  return identificators;
}

QAXListValQAXBaseUnknown_var* QAXJomContainerNode::GetChildren() {
  auto* children = new QAXListValQAXBaseUnknown_var;
  QAXICatalogChapterFactory_var factory(static_cast<QAXBaseUnknown*>(this));
  if (!factory)
    return children;
  // The other chapters appear further down, through the descriptions that lead to them.
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  // The list counts from 1, so the size test must come before element 1 is read; a null list is
  // treated like an empty one.
  if (chapters && chapters->Size() >= 1) {
    // The child is stored as a handle of its own, so it does not depend on chapters, which is
    // freed on return.
    QAXINavigateObject_var navigate(static_cast<QAXBaseUnknown*>((*chapters)[1]));
    children->Append(QAXBaseUnknown_var(static_cast<QAXINavigateObject*>(navigate)));
  }
  return children;
}
