#include "QAXTestNoteExt.h"

QAXImplementClass(QAXTestNoteExt, 2, QAXBaseUnknown, "QAXTestComponent", "KelvoryTest")
    QAXImplementTIE(QAXITestNote, QAXTestNoteExt, 6)
