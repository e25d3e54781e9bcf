/*
 * Defines the keyword factory's IID, which client libraries reference through the header's extern
 * declaration.
 */
#include "QAXICatalogKeywordFactory.h"

#include "QAXKelvoryRegistration.h"

// {8CB6DAE1-22F7-0000-0280-030BF0000000}
const IID IID_QAXICatalogKeywordFactory = {
    0x8CB6DAE1, 0x22F7, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXICatalogKeywordFactory, QAXBaseUnknown);
