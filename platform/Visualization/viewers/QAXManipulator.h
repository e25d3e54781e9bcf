// The base of what reacts to the user on a viewer. Destroy hands it to delayed destruction.
#pragma once

#include "QAXCommand.h"

class QAXManipulator : public QAXCommand {
public:
  using QAXCommand::QAXCommand;

  virtual void Destroy();

  const char* IsA() const override { return "QAXManipulator"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXManipulator() override = default;
};
