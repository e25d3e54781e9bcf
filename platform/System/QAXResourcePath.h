// Where the platform finds its resources (msg/, feat/, icons/, dico/): the directories of the
// variable QAXResourcePath (":"-separated, in order; empty entries skipped), else the resources
// installed with the platform library, found from the library's own location: the package's
// data directory once installed, the build tree's resources when run from the build tree. The
// variable is read at each call.
#pragma once

#include <string>
#include <vector>

#include "QAXSysTypes.h"

std::vector<std::string> QAXGetResourceDirectories();

// S_OK with oPath = the first "<directory>/<iSubPath>" that exists as a regular file; E_FAIL when
// none does (oPath untouched). "\\" in iSubPath counts as a separator; an absolute path or
// one with a ".." component is refused.
HRESULT QAXFindResource(const char* iSubPath, std::string& oPath);

// The directory that holds the platform library itself (libQAXPlatform.so); empty when it cannot
// be told.
std::string QAXGetPlatformLibraryDirectory();
