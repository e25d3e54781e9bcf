// The common reporter of the catalog: tells the user a message of a message catalog and keeps its
// text as the last message in the error log.
#pragma once

#include "QAXString.h"
#include "QAXUnicodeString.h"

// Builds the text of iKey in iCatalog (iParameter its one parameter; null: none). When iShow is
// set and the application frame has a main window, shows it in a blocking message box titled
// and styled by iSeverity (2 fatal error, 3 warning, 4 information, any other critical error).
// In every case writes the text, as it is and without a line end, to "QAXCatalogErrorLog.error"
// in the directory part of the environment variable QAXErrorLog (the current directory when it
// is unset or has none), truncating what the file held. Never fails towards the caller: a box
// or a log that cannot be made is skipped.
void ReportCatalogMessage(const QAXString& iCatalog, const QAXString& iKey, int iSeverity,
                          QAXUnicodeString* iParameter, int iShow);
