// The reporter errors are library-internal services without exported names: their source is
// built into this program to be tested on the platform's session reporter.
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesReporter.cpp"
