// Making the containers of a new catalog document.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXBaseUnknown;
class QAXDocument;

// Makes the root container "catalogRoot" and the applicative container "catalogContainer" (both
// "QAXFeatCont"), and opens "Literals.feat" and "QAXCatalogModel.feat" in the latter. The root
// container queried for iIID, with one reference for the caller; null when it could not be made
// or does not answer iIID, and for a null document (soft check). A catalog container that cannot
// be made leaves the feature catalogs unopened.
ExportedByQAXKelvory QAXBaseUnknown* InitCatalogDocument(QAXDocument*& ioDocument, const IID& iIID);
