/*
 * Ties QAXITestGreeter to a class whose instances come from QAXTestMakeOwn, which hands its caller
 * the first reference.
 */
#include "QAXTestOwn.h"

QAXKelvoryClassWithoutCreation(QAXTestOwn, 1, QAXBaseUnknown, "QAXTestNull");
QAXImplementTIE(QAXITestGreeter, QAXTestOwn, 7);

QAXTestExport QAXBaseUnknown* QAXTestMakeOwn() { return new QAXTestOwn; }
