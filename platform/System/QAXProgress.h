// Progress of a long operation, for the program that shows it: the operation reports how far it
// has come, as a count of what it has done ("rows"), and the handler the program installed
// receives each report at once. No handler is installed at first, and a report then costs a test.
// How often to show a report is the handler's choice. User-interface thread only.
#pragma once

using QAXProgressHandler = void (*)(const char* iWhat, long long iCount, void* iData);

// Installs the handler (null: none) with the data handed back to it.
void QAXSetProgressHandler(QAXProgressHandler iHandler, void* iData);

// iCount things of the kind iWhat are done so far.
void QAXReportProgress(const char* iWhat, long long iCount);
