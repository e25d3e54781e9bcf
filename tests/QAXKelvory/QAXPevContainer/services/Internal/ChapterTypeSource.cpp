// The chapter type of queries is a library-internal service without an exported name: its source
// is built into this program.
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesChapterType.cpp"
