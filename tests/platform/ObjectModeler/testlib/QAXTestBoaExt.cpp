#include "QAXTestBoaExt.h"

QAXImplementClass(QAXTestBoaExt, 4, QAXITestBoa, "QAXTestComponent", "KelvoryTest")
    QAXImplementBOA(QAXITestBoa, QAXTestBoaExt)
