// Registration block of the automation module's export classes: the CSV export of the late type
// "catalog_csv" and the text dump of catalog documents. Rows run in this order when the library
// loads and are undone in reverse order when it unloads.
#include "QAXCatalogDump.h"
#include "QAXCatalogExportToCsv.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryRow(QAXCatalogExportToCsv, QAXIExportTypeManager, TIE);
QAXKelvoryRow(QAXCatalogDump, QAXIDataObject, BOA);
