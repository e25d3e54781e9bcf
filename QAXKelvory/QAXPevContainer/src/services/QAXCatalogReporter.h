// The common reporter of the catalog: tells the user a message of a message catalog and keeps its
// text as the last message in the error log.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

// Builds the text of iKey in iCatalog (iParameter its one parameter; null: none). When iShow is
// set and the application frame has a main window, shows it in a blocking message box
// "ErrorMessage" under the main window, titled by the text of the severity's title key in
// iCatalog and styled by iSeverity (2 "FatalErrorWindow.Title" error, 3 "WarningWindow.Title"
// warning, 4 "InformationWindow.Title" information, any other "CriticalErrorWindow.Title"
// error); once closed the box is left to the toolkit's delayed destruction.
// In every case writes the text, as it is and without a line end, to "QAXCatalogErrorLog.error"
// in the directory part of the environment variable QAXErrorLog (the current directory when it
// is unset or has none), truncating what the file held. Never fails towards the caller: a box
// or a log that cannot be made is skipped.
ExportedByQAXKelvory void ReportCatalogMessage(const QAXString& iCatalog, const QAXString& iKey,
                                               int iSeverity, QAXUnicodeString* iParameter,
                                               int iShow);
