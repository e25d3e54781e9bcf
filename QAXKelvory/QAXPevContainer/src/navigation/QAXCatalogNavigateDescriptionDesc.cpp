/*
 * Presents a single description as a leaf of the navigation: it gives its name as identifier and
 * has no children.
 */
#include "QAXCatalogNavigateDescriptionDesc.h"

#include "QAXICatalogDescription.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogNavigateDescriptionDesc, 4, QAXINavigateDescription,
                "QAXCatalogDescription");
QAXImplementBOA(QAXINavigateDescription, QAXCatalogNavigateDescriptionDesc);

QAXCatalogNavigateDescriptionDesc::QAXCatalogNavigateDescriptionDesc() = default;

QAXCatalogNavigateDescriptionDesc::~QAXCatalogNavigateDescriptionDesc() = default;

QAXListValQAXUnicodeString* QAXCatalogNavigateDescriptionDesc::GetIdentificators() {
  // Declared before the interface test so that the text stays empty when there is no description
  // to ask; the list built below has one entry either way.
  QAXUnicodeString name;
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  if (!!description)
    description->GetName(name);
  auto* identificators = new QAXListValQAXUnicodeString;
  identificators->Append(name);
  return identificators;
}

// Answers null and not an empty list, so a caller must test the pointer before reading a size,
// unlike with the chapter's GetChildren.
QAXListValQAXBaseUnknown_var* QAXCatalogNavigateDescriptionDesc::GetChildren() {
  return nullptr;
}
