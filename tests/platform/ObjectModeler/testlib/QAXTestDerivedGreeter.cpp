/*
 * Registers QAXTestDerivedGreeter and defines the TIE through which QAXITestGreeter calls reach
 * it.
 */
#include "QAXTestDerivedGreeter.h"

QAXKelvoryClass(QAXTestDerivedGreeter, 3, QAXBaseUnknown, "QAXTestDerived");
QAXImplementTIE(QAXITestGreeter, QAXTestDerivedGreeter, 7);
