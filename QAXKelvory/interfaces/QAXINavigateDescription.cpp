/*
 * Defines the description navigation IID; the registered base is QAXINavigateObject, as in the
 * class declaration.
 */
#include "QAXINavigateDescription.h"

#include "QAXKelvoryRegistration.h"

// {8E984F92-F058-0000-0280-030B49000000}
const IID IID_QAXINavigateDescription = {
    0x8E984F92, 0xF058, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x49, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXINavigateDescription, QAXINavigateObject);
