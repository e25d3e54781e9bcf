/*
 * Defines the interface's identifier once and names QAXBaseUnknown as its base.
 */
#include "QAXIACatalogDocument.h"

#include "QAXKelvoryRegistration.h"

// {6D521918-8F11-4DA4-978D-2AA4A08321CC}
const IID IID_QAXIACatalogDocument = {
    0x6D521918, 0x8F11, 0x4DA4, {0x97, 0x8D, 0x2A, 0xA4, 0xA0, 0x83, 0x21, 0xCC}};

QAXKelvoryInterface(QAXIACatalogDocument, QAXBaseUnknown);
