#include "QAXTestRefusedExt.h"

QAXImplementClassWithoutCreation(QAXTestRefusedExt, 3, QAXBaseUnknown, "QAXTestComponent",
                                 "KelvoryTest")
    QAXImplementTIE(QAXITestRefused, QAXTestRefusedExt, 7)
