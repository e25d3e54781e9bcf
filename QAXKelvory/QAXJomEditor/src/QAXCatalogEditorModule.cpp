// Registration block of the editor module: the document's editor extension.
#include "QAXCATALOGDocEditorExt.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXIEditor.h"

QAXKelvoryRow(QAXCATALOGDocEditorExt, QAXIEditor, TIE);
