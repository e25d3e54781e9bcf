#include "QAXCatalogModelEvents.h"

#include "TIE_QAXIModelEvents.h"

QAXKelvoryClass(QAXCatalogModelEvents, 2, QAXExtIModelEvents, "QAXCatalogDescription");
QAXImplementTIE(QAXIModelEvents, QAXCatalogModelEvents, 7);
