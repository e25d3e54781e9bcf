// The common reporter has no exported name: its source is built into this program to be tested
// on the platform's frame and toolkit.
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogReporter.cpp"
