// Registration block of the automation module: the automation object of catalog documents.
#include "QAXCatalogDocumentExt.h"
#include "QAXIACatalogDocument.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXIACatalogDocument.h"

QAXKelvoryRow(QAXCatalogDocumentExt, QAXIACatalogDocument, TIE);
