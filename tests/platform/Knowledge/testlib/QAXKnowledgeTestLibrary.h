// The test library's knowledge library component: AddLibrary makes and registers the type
// "QAXKnowledgeTestLibType" and counts its calls.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXKnowledgeTestLibrary : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  void AddLibrary();
};
