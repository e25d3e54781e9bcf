/*
 * Registers a greeter extension whose Accepts decides by an object's late type.
 */
#include "QAXTestPickyGreeter.h"

QAXKelvoryClass(QAXTestPickyGreeter, 3, QAXBaseUnknown, "QAXTestConditional");
QAXImplementTIE(QAXITestGreeter, QAXTestPickyGreeter, 7);
int QAXTestPickyGreeter::Accepts(QAXBaseUnknown* iObject) {
  // Tested first, so an object that is a kind of both types gets 2.
  if (iObject->IsAKindOf("QAXTestTwo"))
    return 2;
  return iObject->IsAKindOf("QAXTestAccepted") ? 1 : 0;
}
