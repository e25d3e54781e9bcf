// Loading of libraries by name: lib<name>.so from the directories of QAXLibraryPath (":"-separated,
// in order), else from the lib directory beside the executable's directory. Loading runs the
// library's static initialisation (its registrations, which belong to it); unloading runs its
// static destruction (registrations undone in reverse order) and unmaps it.
//
// Failures answer E_FAIL with the last error (catalog "QAXPlatformMsg", the library name as
// parameter 1): "LibraryNotFound" (no such file, or not a plain name), "LibraryLoadFailed"
// (parameter 2: the loader's text), "LibraryNotLoaded", "LibraryInUse" (parameter 2: the number of
// live objects of its classes).
#pragma once

#include <string>
#include <vector>

#include "QAXSysTypes.h"

// S_OK when loaded now, S_FALSE when it was loaded already.
HRESULT QAXLoadLibrary(const char* iName);
// S_OK when unloaded. Refused (E_FAIL, nothing done) while components, adapters or extension
// objects of its classes are alive.
HRESULT QAXUnloadLibrary(const char* iName);
int QAXIsLibraryLoaded(const char* iName);
// Names of the libraries loaded through QAXLoadLibrary, in load order.
void QAXListLoadedLibraries(std::vector<std::string>& oNames);
// The address of a symbol of a loaded library; null when the library is not loaded or lacks it.
void* QAXGetLibrarySymbol(const char* iLibrary, const char* iSymbol);
// Live objects (components, adapters, extension objects) whose class belongs to the library.
int QAXCountLiveObjectsOf(const char* iLibrary);

namespace qax::om {
// The name of the library holding the address ("QAXKelvory" for .../libQAXKelvory.so); "" when
// the address lies in no shared library of that form.
std::string LibraryNameOf(const void* iAddress);
} // namespace qax::om
