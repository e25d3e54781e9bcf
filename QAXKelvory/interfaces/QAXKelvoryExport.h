// The one export macro of the library: everything else stays hidden.
#pragma once

#if defined(QAXKELVORY_BUILDING)
#define ExportedByQAXKelvory __attribute__((visibility("default")))
#else
#define ExportedByQAXKelvory
#endif
