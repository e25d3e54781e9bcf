/*
 * Defines the description interface's identifier and names its base, QAXBaseUnknown, matching the
 * class declaration in the header.
 */
#include "QAXICatalogDescription.h"

#include "QAXKelvoryRegistration.h"

// {E39D2E10-5404-4AA5-80D4-B4575A685215}
const IID IID_QAXICatalogDescription = {
    0xE39D2E10, 0x5404, 0x4AA5, {0x80, 0xD4, 0xB4, 0x57, 0x5A, 0x68, 0x52, 0x15}};

QAXKelvoryInterface(QAXICatalogDescription, QAXBaseUnknown);
