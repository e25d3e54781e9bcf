// Makes the knowledge library component (QAXICreateInstance on late type
// "QAXKnowledgeTestLibrary").
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXKnowledgeTestLibraryExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT CreateInstance(void** oInstance);
};
