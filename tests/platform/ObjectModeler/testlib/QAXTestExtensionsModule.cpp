// Registration block of the test library: the rows in the order the tests rely on.
#include "QAXDictionaryMacros.h"
#include "QAXTestBoaExt.h"
#include "QAXTestDerivedGreeter.h"
#include "QAXTestGreeterExt.h"
#include "QAXTestNoteExt.h"
#include "QAXTestOwn.h"
#include "QAXTestPickyGreeter.h"
#include "QAXTestRefusedExt.h"

// Marks the library of the by-name row.
QAXTestExport void QAXTestExtensionsMarker() {}

QAXDeclaredInterfaceRow(QAXITestGreeter);
QAXDeclaredInterfaceRow(QAXITestCounter);
QAXDeclaredInterfaceRow(QAXITestNote);
QAXDeclaredInterfaceRow(QAXITestBoa);
QAXDeclaredInterfaceRow(QAXITestRefused);

// The picky greeter comes first on "QAXTestConditional"; the plain one serves when it refuses.
QAXDictionaryRow(QAXTestPickyGreeter, QAXITestGreeter, TIE, &QAXTestPickyGreeter::Accepts);
QAXExtensionOfRow(QAXTestGreeterExt, "QAXTestConditional");
QAXDictionaryRow(QAXTestGreeterExt, QAXITestGreeter, TIE, nullptr);
QAXDictionaryRow(QAXTestGreeterExt, QAXITestCounter, TIE, nullptr);
QAXDictionaryRow(QAXTestDerivedGreeter, QAXITestGreeter, TIE, nullptr);
QAXDictionaryRow(QAXTestOwn, QAXITestGreeter, TIE, nullptr);
QAXDictionaryRow(QAXTestNoteExt, QAXITestNote, TIE, nullptr);
QAXDictionaryRow(QAXTestBoaExt, QAXITestBoa, BOA, nullptr);
QAXDictionaryRow(QAXTestRefusedExt, QAXITestRefused, TIE, nullptr);

QAXByNameRow(counter, "QAXTestComponent", "QAXITestCounter", &QAXTestExtensionsMarker);
