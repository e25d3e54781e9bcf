/*
 * Defines the catalog browser's exported identifier and pairs the interface with its base,
 * QAXBaseUnknown.
 */
#include "QAXICatalogBrowser.h"

#include "QAXKelvoryRegistration.h"

// {FA531ED4-8D4A-4BB8-ABD8-054B86218F81}
const IID IID_QAXICatalogBrowser = {
    0xFA531ED4, 0x8D4A, 0x4BB8, {0xAB, 0xD8, 0x05, 0x4B, 0x86, 0x21, 0x8F, 0x81}};

QAXKelvoryInterface(QAXICatalogBrowser, QAXBaseUnknown);
