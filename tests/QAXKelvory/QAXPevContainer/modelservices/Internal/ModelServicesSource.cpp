// The model services without exported names, and the design-table cache they use, are built into
// this program from their sources, with the column names of the persistent model they read.
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesDesignTables.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesDocuments.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesFileNames.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesLinkNames.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogResolvedTargets.cpp"
#include "../../../../../QAXKelvory/interfaces/QAXICatalogDescriptionPrivate.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCache.cpp"
#include "../../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCacheItem.cpp"

const QAXUnicodeString strPevName("Name");
const QAXUnicodeString strPevPartName("PartName");
const QAXUnicodeString strPevPartNumber("PartNumber");
const QAXUnicodeString strPevResolveDescription("QAXCatalog_ResolveDescription");

// The application services live in the library, which this program does not link: here no chapter
// belongs to an application (the hook branch is tested through the *With forms).
#include "../../../../../QAXKelvory/QAXPevContainer/src/applications/QAXCatalogApplicationServices.h"
HRESULT
QAXCatalogApplicationServices::GetApplicationObject(QAXICatalogDescription*,
                                                    QAXILoxApplicationCatalog*& oApplication) {
  oApplication = nullptr;
  return E_FAIL;
}
