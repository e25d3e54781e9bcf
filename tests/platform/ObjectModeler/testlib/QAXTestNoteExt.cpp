/*
 * Registers the note extension under its late type and ties QAXITestNote to it.
 */
#include "QAXTestNoteExt.h"

QAXKelvoryClass(QAXTestNoteExt, 2, QAXBaseUnknown, "QAXTestComponent");
QAXImplementTIE(QAXITestNote, QAXTestNoteExt, 6);
