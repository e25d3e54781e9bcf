// The end-chapter walk is a library-internal service without an exported name: its source is
// built into this program, with a stand-in for the editor's sub-chapter service.
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesChapterWalk.cpp"
