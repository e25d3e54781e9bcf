/*
 * Presents a chapter as a navigation node whose children are its descriptions. Both methods ask
 * the object itself for its chapter interface and still hand back a new list when that fails, so a
 * caller gets an object to delete in either case.
 */
#include "QAXCatalogNavigateDescriptionChap.h"

#include <memory>

#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogNavigateDescriptionChap, 4, QAXINavigateDescription, "QAXCatalogChapter");
QAXImplementBOA(QAXINavigateDescription, QAXCatalogNavigateDescriptionChap);

QAXCatalogNavigateDescriptionChap::QAXCatalogNavigateDescriptionChap() = default;

QAXCatalogNavigateDescriptionChap::~QAXCatalogNavigateDescriptionChap() = default;

QAXListValQAXUnicodeString* QAXCatalogNavigateDescriptionChap::GetIdentificators() {
  auto* identificators = new QAXListValQAXUnicodeString;
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // The list gets exactly one entry even when the object is no chapter; the entry is then an empty
  // text.
  identificators->Append(!!chapter ? chapter->GetName() : QAXUnicodeString());
  return identificators;
}

QAXListValQAXBaseUnknown_var* QAXCatalogNavigateDescriptionChap::GetChildren() {
  auto* children = new QAXListValQAXBaseUnknown_var;
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // The list from ListDescriptions is owned here, so it is freed on the early return as well as at
  // the end.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
      !!chapter ? chapter->ListDescriptions() : nullptr);
  if (!descriptions)
    return children;
  // Positions start at 1 and Size() is the last valid one. With five descriptions, the second null
  // and the fourth pointing to a sub-chapter, the result holds the first, third and fifth, so a
  // child's position need not match its description's.
  for (int i = 1; i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    if (!description || description->IsObjectASubchapter())
      continue;
    QAXINavigateObject_var navigate(static_cast<QAXBaseUnknown*>(description));
    children->Append(QAXBaseUnknown_var(static_cast<QAXINavigateObject*>(navigate)));
  }
  return children;
}
