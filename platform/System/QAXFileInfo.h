// What a path is: size, modification time and kind.
#pragma once

#include <ctime>

#include "QAXSysTypes.h"

struct QAXFileInfo {
  long long size = 0;
  time_t modificationTime = 0;
  int isDirectory = 0;
};

// S_OK and oInfo filled when iPath exists (symbolic links followed); else E_FAIL.
HRESULT QAXGetFileInfo(const char* iPath, QAXFileInfo* oInfo);
