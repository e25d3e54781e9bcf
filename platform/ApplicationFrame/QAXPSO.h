// The editor's preselected objects.
#pragma once

#include "QAXSO.h"

// Like QAXHSO, relies on QAXSO for the paths and redefines only IsA.
class QAXPSO : public QAXSO {
public:
  QAXPSO() = default;
  const char* IsA() const override { return "QAXPSO"; }

protected:
  ~QAXPSO() override = default;
};
