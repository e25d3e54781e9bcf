// Paths met by the catalog builder: documents named relative to the catalog, and icon names.
#pragma once

#include "QAXUnicodeString.h"

// The path of an existing file for iPath: iPath itself when it exists, else the catalog's
// directory followed by iPath, else each parent directory in turn (up to the root; a bare drive
// is not tried) followed by iPath. When none exists, iPath unchanged, and the report file gets
// "DescriptionReferencedDocumentInvalid.Message" with it. Traces its steps on "PevAUTOTrace".
QAXUnicodeString BuildAbsolutePath(const QAXUnicodeString& iPath,
                                   const QAXUnicodeString& iCatalogPath, unsigned int iReportFd);

// The file of the host's icon of that name; empty when the host knows no such icon.
QAXUnicodeString CheckPixmapPath(const QAXUnicodeString& iIconName);
