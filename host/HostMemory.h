// The host process's heap, set up for one large job before anything is allocated for it.
#pragma once

namespace kelvory::host {

// Sets the allocator's thresholds and reserves room for the heap to grow into; a hint the
// system may ignore, never a failure. iHugePages: the heap and the platform's slabs are backed by
// huge pages where the system offers them.
void PrepareHeap(bool iHugePages = true);

} // namespace kelvory::host
