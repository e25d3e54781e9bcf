/*
 * Finds an object's document by casting its implementation to the feature and container classes.
 */
#include "QAXKnowledgeDocumentParts.h"

#include "QAXSpecContainer.h"
#include "QAXSpecFeature.h"

namespace qax::knowledge::DocumentParts {

QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  // A dead feature answers null and is not asked for its document.
  if (auto* feature = dynamic_cast<QAXSpecFeature*>(impl))
    return feature->IsDead() ? nullptr : feature->Document();
  if (auto* container = dynamic_cast<QAXSpecContainer*>(impl))
    return container->Document();
  return nullptr;
}

} // namespace qax::knowledge::DocumentParts
