// Binding a clipboard format to the feature modeler's native cut, copy and paste.
#pragma once

#include "QAXSysTypes.h"

// S_OK when the format is now registered (QAXFormat::GetRegisteredFormat finds it), S_FALSE when
// it was already bound, E_FAIL for a null or empty name. The reserved argument is not read.
HRESULT SpecBindNativeFormat(const char* iName, void* iReserved = nullptr);
