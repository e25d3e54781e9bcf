/*
 * Attaches the parameter factory to the opened "Literals.feat" catalog, with no dictionary
 * condition. Creation itself is inherited; only the way to the container differs.
 */
#include "QAXFepLiteralsCatalogFactory.h"

#include "QAXDictionaryMacros.h"
#include "QAXIFepParmFactory.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecContainer.h"
#include "TIE_QAXIFepParmFactory.h"

QAXImplementClass(QAXFepLiteralsCatalogFactory, QAXMetaClass::CodeExtension, QAXFepFeatureFactory,
                  "Literals.feat", "Knowledge");
QAXImplementTIE(QAXIFepParmFactory, QAXFepLiteralsCatalogFactory, 7);
QAXDictionaryRow(QAXFepLiteralsCatalogFactory, QAXIFepParmFactory, TIE, nullptr);

QAXFepLiteralsCatalogFactory::~QAXFepLiteralsCatalogFactory() = default;

// The extended object is a catalog, so the base lookup would find no container; this one goes
// through the catalog to its container.
QAXSpecContainer* QAXFepLiteralsCatalogFactory::Container() {
  auto* catalog = dynamic_cast<QAXSpecCatalog*>(GetImpl());
  QAXSpecContainer* container = catalog ? catalog->Container() : nullptr;
  return container && !container->IsDead() ? container : nullptr;
}
