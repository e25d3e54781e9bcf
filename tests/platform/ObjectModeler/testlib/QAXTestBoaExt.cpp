/*
 * Registers QAXTestBoaExt and connects it to QAXITestBoa by BOA, the class itself deriving from
 * the interface.
 */
#include "QAXTestBoaExt.h"

QAXKelvoryClass(QAXTestBoaExt, 4, QAXITestBoa, "QAXTestComponent");
QAXImplementBOA(QAXITestBoa, QAXTestBoaExt);
