/*
 * Registers QAXTestGreeterExt once and defines a TIE for each of its two interfaces.
 */
#include "QAXTestGreeterExt.h"

QAXKelvoryClass(QAXTestGreeterExt, 3, QAXBaseUnknown, "QAXTestComponent");
QAXImplementTIE(QAXITestGreeter, QAXTestGreeterExt, 7);
QAXImplementTIE(QAXITestCounter, QAXTestGreeterExt, 7);
