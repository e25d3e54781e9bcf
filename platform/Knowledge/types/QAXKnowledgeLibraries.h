// Knowledge libraries: a loaded library whose ".dico" line names a type for "QAXIAddLibrary" adds
// its types to the dictionary once per process, on the dictionary's first use after the load. The
// type's QAXObject answers QAXICreateInstance, whose instance answers QAXIAddLibrary.
#pragma once

namespace qax::knowledge::KnowledgeLibraries {

// Calls AddLibrary for every such library loaded since the last call. A library is tried once
// even when one of its steps fails; calls made meanwhile by AddLibrary do nothing.
void AddLoaded();

} // namespace qax::knowledge::KnowledgeLibraries
