// The root of a catalog's parameters (late type "catalogContainer"): a BOA extension without
// data. GetParmPublisher: the root chapter's publisher (its own reference in the handle); null
// when the container has no chapter factory or no root chapter. GetRootTypeName: "QAXICatalog".
#pragma once

#include "QAXILiteralsRoot.h"

class QAXPevLiteralsRoot : public QAXILiteralsRoot {
  QAXDeclareClass;

public:
  QAXPevLiteralsRoot() = default;

  QAXIParmPublisher_var GetParmPublisher() override;
  QAXString GetRootTypeName() override;

protected:
  ~QAXPevLiteralsRoot() override = default;
};
