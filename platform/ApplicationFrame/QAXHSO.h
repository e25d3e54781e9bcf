// The editor's highlighted objects.
#pragma once

#include "QAXSO.h"

// Inherits its path storage from QAXSO and changes only the IsA answer.
class QAXHSO : public QAXSO {
public:
  QAXHSO() = default;
  const char* IsA() const override { return "QAXHSO"; }

protected:
  ~QAXHSO() override = default;
};
