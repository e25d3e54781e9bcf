/*
 * Ties QAXITestRefused to a class registered without creation.
 */
#include "QAXTestRefusedExt.h"

QAXKelvoryClassWithoutCreation(QAXTestRefusedExt, 3, QAXBaseUnknown, "QAXTestComponent");
QAXImplementTIE(QAXITestRefused, QAXTestRefusedExt, 7);
