/*
 * Defines the library import service's identifier, exported for the library that implements it,
 * and names QAXBaseUnknown as base.
 */
#include "QAXICatalogFromLibrary.h"

#include "QAXKelvoryRegistration.h"

// {B578E318-4351-4B26-96C1-C646720B0830}
const IID IID_QAXICatalogFromLibrary = {
    0xB578E318, 0x4351, 0x4B26, {0x96, 0xC1, 0xC6, 0x46, 0x72, 0x0B, 0x08, 0x30}};

QAXKelvoryInterface(QAXICatalogFromLibrary, QAXBaseUnknown);
