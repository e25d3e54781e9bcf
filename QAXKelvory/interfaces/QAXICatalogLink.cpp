/*
 * Defines the catalog link's IID; the text form's 83D3 group becomes bytes 0x83, 0xD3.
 */
#include "QAXICatalogLink.h"

#include "QAXKelvoryRegistration.h"

// {43F495CA-BBDB-4C6E-83D3-868489C92A53}
const IID IID_QAXICatalogLink = {
    0x43F495CA, 0xBBDB, 0x4C6E, {0x83, 0xD3, 0x86, 0x84, 0x89, 0xC9, 0x2A, 0x53}};

QAXKelvoryInterface(QAXICatalogLink, QAXBaseUnknown);
