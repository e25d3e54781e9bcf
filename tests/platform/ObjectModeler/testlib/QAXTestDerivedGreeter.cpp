#include "QAXTestDerivedGreeter.h"

QAXImplementClass(QAXTestDerivedGreeter, 3, QAXBaseUnknown, "QAXTestDerived", "KelvoryTest")
    QAXImplementTIE(QAXITestGreeter, QAXTestDerivedGreeter, 7)
