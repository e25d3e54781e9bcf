/*
 * Gives the navigation tree a chapter's label and children. The children come from two sources in
 * turn: the descriptions, turned into sub-chapters or query results by AppendDescriptionChild,
 * then the chapter's component attribute. Both methods query the object itself for its chapter
 * interface and hand a newly allocated list to the caller.
 */
#include "QAXCatalogChapterNode.h"

#include <memory>

#include "QAXCatalogNodeChildren.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXPevNames.h"

QAXKelvoryClass(QAXCatalogChapterNode, 2, QAXINavigateObject, "QAXCatalogChapter");
QAXImplementBOA(QAXINavigateObject, QAXCatalogChapterNode);

QAXCatalogChapterNode::QAXCatalogChapterNode() = default;

QAXCatalogChapterNode::~QAXCatalogChapterNode() = default;

QAXListValQAXUnicodeString* QAXCatalogChapterNode::GetIdentificators() {
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  QAXUnicodeString label;
  // Without the chapter interface the label stays empty, but the list still holds one entry.
  if (!!chapter)
    label = chapter->GetName() + qax::kelvory::nodes::ApplicationSuffix(chapter, true);
  auto* identificators = new QAXListValQAXUnicodeString;
  identificators->Append(label);
  return identificators;
}

QAXListValQAXBaseUnknown_var* QAXCatalogChapterNode::GetChildren() {
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // Null means that the chapter can't have children, as opposed to the empty list returned when
  // none were found.
  if (!!chapter && chapter->IsEndChapter() == 1)
    return nullptr;
  // From here on the list is returned on each path, so a missing attribute interface or key still
  // yields the children gathered so far.
  auto* children = new QAXListValQAXBaseUnknown_var;
  if (!!chapter) {
    // The list of descriptions belongs to this block; the children keep their own handles after it
    // is freed.
    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(chapter->ListDescriptions());
    if (descriptions)
      for (int i = 1; i <= descriptions->Size(); ++i)
        qax::kelvory::nodes::AppendDescriptionChild((*descriptions)[i], true, *children);
  }
  // The objects that the chapter shows below its sub-chapters.
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  if (!access)
    return children;
  // The key comes with a reference, given back once the components have been listed and walked.
  QAXISpecAttrKey* key = access->GetAttrKey(strPevComponents.ToUTF8().c_str());
  if (!key)
    return children;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> components(access->ListSpecObjects(key));
  if (components)
    for (int i = 1; i <= components->Size(); ++i) {
      QAXINavigateObject_var navigate((*components)[i]);
      // A component that can't navigate is left out, so this part adds no null handle to the list.
      if (!!navigate)
        children->Append(QAXBaseUnknown_var(static_cast<QAXINavigateObject*>(navigate)));
    }
  key->Release();
  return children;
}
