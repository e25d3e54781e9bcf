#include "QAXTestGreeterExt.h"

QAXImplementClass(QAXTestGreeterExt, 3, QAXBaseUnknown, "QAXTestComponent", "KelvoryTest")
    QAXImplementTIE(QAXITestGreeter, QAXTestGreeterExt, 7)
        QAXImplementTIE(QAXITestCounter, QAXTestGreeterExt, 7)
