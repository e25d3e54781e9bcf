/*
 * Hands out the QAXCatalogBatchBuilderMsg text through a function, by const reference.
 */
#include "QAXCatalogBuildReport.h"
#include "QAXPevModuleTexts.h"

const QAXString& QAXCatalogBuildMessages() {
  return QAXCatalogBatchBuilderMsg;
}
