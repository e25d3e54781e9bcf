/*
 * Defines the IID for resolved-document services and registers the interface with the base its
 * class declares.
 */
#include "QAXICatalogResolvedDocument.h"

#include "QAXKelvoryRegistration.h"

// {8E984F81-091A-0000-0280-030B4C000000}
const IID IID_QAXICatalogResolvedDocument = {
    0x8E984F81, 0x091A, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x4C, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXICatalogResolvedDocument, QAXBaseUnknown);
