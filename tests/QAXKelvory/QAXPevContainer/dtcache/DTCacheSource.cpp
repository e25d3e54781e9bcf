// The design-table cache is used inside the library only through its own classes; their source is
// built into this program, with the four column names of the persistent model it reads.
#include "../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCache.cpp"
#include "../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCacheItem.cpp"

const QAXUnicodeString strPevName("Name");
const QAXUnicodeString strPevPartName("PartName");
const QAXUnicodeString strPevPartNumber("PartNumber");
const QAXUnicodeString strPevResolveDescription("QAXCatalog_ResolveDescription");
