/*
 * Defines the chapter factory's identifier; its base is QAXBaseUnknown, not QAXIGenericFactory as
 * for the workshop factory.
 */
#include "QAXICatalogChapterFactory.h"

#include "QAXKelvoryRegistration.h"

// {BFF97583-257B-4FA4-AB9D-7D91C0C23935}
const IID IID_QAXICatalogChapterFactory = {
    0xBFF97583, 0x257B, 0x4FA4, {0xAB, 0x9D, 0x7D, 0x91, 0xC0, 0xC2, 0x39, 0x35}};

QAXKelvoryInterface(QAXICatalogChapterFactory, QAXBaseUnknown);
