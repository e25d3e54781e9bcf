// Errors for the session's reporter, from keys of the message catalog "QAXCatalogReporterMsg".
//
// The basic form nulls *oError (when given), asks the session's reporter for an entry of the key
// and hands out its error with one reference in *oError; E_FAIL without a session reporter. The
// forms with texts set them as the error's parameters (the two-text form also marks the error's
// type information 3) and release it; the reporter keeps it.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXError;

HRESULT AddReporterError(const char* iKey, QAXError** oError);
HRESULT AddReporterError(const char* iKey, const QAXUnicodeString& iParam);
HRESULT AddReporterError(const char* iKey, const QAXUnicodeString& iParam1,
                         const QAXUnicodeString& iParam2);
