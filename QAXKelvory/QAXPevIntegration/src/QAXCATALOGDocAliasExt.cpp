/*
 * Ties the alias interface to the catalog document type and supplies its constant answer.
 */
#include "QAXCATALOGDocAliasExt.h"

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXCATALOGDocAliasExt, 2, QAXIDocAlias, "CatalogDocument");
QAXImplementBOA(QAXIDocAlias, QAXCATALOGDocAliasExt);

QAXUnicodeString QAXCATALOGDocAliasExt::GetDocAlias() {
  return QAXUnicodeString("catalog");
}
