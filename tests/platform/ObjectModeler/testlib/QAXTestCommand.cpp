/*
 * Registers a factory for "QAXTestCommand" during static initialisation, so that loading the
 * library is enough to make the class available.
 */
#include "QAXTestCommand.h"

#include "QAXExternalObject.h"

namespace {
// A null argument gives a command with the value 0.
QAXBaseUnknown* MakeCommand(void* iArgument) {
  return new QAXTestCommand(iArgument ? *static_cast<int*>(iArgument) : 0);
}

[[maybe_unused]] const HRESULT registered =
    QAXRegisterExternalClass("QAXTestCommand", "QAXTestExtensions", &MakeCommand, "int");
} // namespace
