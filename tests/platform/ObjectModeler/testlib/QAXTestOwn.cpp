#include "QAXTestOwn.h"

QAXImplementClassWithoutCreation(QAXTestOwn, 1, QAXBaseUnknown, "QAXTestNull", "KelvoryTest")
    QAXImplementTIE(QAXITestGreeter, QAXTestOwn, 7)

        QAXTestExport QAXBaseUnknown* QAXTestMakeOwn() {
  return new QAXTestOwn;
}
