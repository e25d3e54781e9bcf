// Registration block of the document initialisation: its rows run in this order when the library
// loads and are undone in reverse order when it unloads.
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXInit.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryRow(QAXCATALOGDocEditAndInitExt, QAXInit, TIE);
