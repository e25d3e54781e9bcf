// Where the platform finds its resources (msg/, feat/, icons/, dico/): the directories of the
// variable QAXResourcePath (":"-separated, in order; empty entries skipped), else the resources
// directory the build was configured with. The variable is read at each call.
#pragma once

#include <string>
#include <vector>

#include "QAXSysTypes.h"

std::vector<std::string> QAXGetResourceDirectories();

// S_OK with oPath = the first "<directory>/<iSubPath>" that exists as a regular file; E_FAIL when
// none does (oPath untouched). "\\" in iSubPath counts as a separator; an absolute path or
// one with a ".." component is refused.
HRESULT QAXFindResource(const char* iSubPath, std::string& oPath);
