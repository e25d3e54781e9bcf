// The root container "QAXPrtCont" of a part, shape or product document: a code extension
// answering QAXIPrtContainer. GetPart hands out the container's part feature with one
// reference, null when it holds none (a product document).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXPrtContainerExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXBaseUnknown* GetPart();

protected:
  ~QAXPrtContainerExt() override;
};
