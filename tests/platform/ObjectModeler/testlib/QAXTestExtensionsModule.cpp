// Registration block of the test library, written as the catalog library's modules write theirs:
// the rows in the order the tests rely on.
#include "QAXTestBoaExt.h"
#include "QAXTestDerivedGreeter.h"
#include "QAXTestGreeterExt.h"
#include "QAXTestNoteExt.h"
#include "QAXTestOwn.h"
#include "QAXTestPickyGreeter.h"
#include "QAXTestRefusedExt.h"

// Marks this library in its by-name row (the catalog library's is QAXKelvoryMarker).
QAXTestExport void QAXTestExtensionsMarker() {}

QAXKelvoryDeclaredInterface(QAXITestGreeter);
QAXKelvoryDeclaredInterface(QAXITestCounter);
QAXKelvoryDeclaredInterface(QAXITestNote);
QAXKelvoryDeclaredInterface(QAXITestBoa);
QAXKelvoryDeclaredInterface(QAXITestRefused);

// The picky greeter comes first on "QAXTestConditional"; the plain one serves when it refuses.
QAXKelvoryRowIf(QAXTestPickyGreeter, QAXITestGreeter, TIE, &QAXTestPickyGreeter::Accepts);
QAXKelvoryAlsoExtends(QAXTestGreeterExt, "QAXTestConditional");
QAXKelvoryRow(QAXTestGreeterExt, QAXITestGreeter, TIE);
QAXKelvoryRow(QAXTestGreeterExt, QAXITestCounter, TIE);
QAXKelvoryRow(QAXTestDerivedGreeter, QAXITestGreeter, TIE);
QAXKelvoryRow(QAXTestOwn, QAXITestGreeter, TIE);
QAXKelvoryRow(QAXTestNoteExt, QAXITestNote, TIE);
QAXKelvoryRow(QAXTestBoaExt, QAXITestBoa, BOA);
QAXKelvoryRow(QAXTestRefusedExt, QAXITestRefused, TIE);

QAXByNameRow(counter, "QAXTestComponent", "QAXITestCounter", &QAXTestExtensionsMarker);
