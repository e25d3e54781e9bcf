/*
 * Defines the IID for reordering descriptions and registers the interface over
 * QAXINavigateObjectMove, not directly over QAXBaseUnknown.
 */
#include "QAXIReorderDescription.h"

#include "QAXKelvoryRegistration.h"

// {8E984F7E-BA34-0000-0280-030B49000000}
const IID IID_QAXIReorderDescription = {
    0x8E984F7E, 0xBA34, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x49, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXIReorderDescription, QAXINavigateObjectMove);
