// The editor's current selection.
#pragma once

#include "QAXSO.h"

// Adds no state to QAXSO; the protected destructor rules out local instances and outside deletion.
class QAXCSO : public QAXSO {
public:
  QAXCSO() = default;
  const char* IsA() const override { return "QAXCSO"; }

protected:
  ~QAXCSO() override = default;
};
