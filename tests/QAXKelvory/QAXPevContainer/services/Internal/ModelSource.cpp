// Start-up instantiation, the catalog version and file-name splitting are library-internal
// services without exported names: their source is built into this program.
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesModel.cpp"
