/*
 * Defines the chapter query's IID and registers the interface directly over QAXBaseUnknown.
 */
#include "QAXICatalogQuery.h"

#include "QAXKelvoryRegistration.h"

// {BE25AC0C-E2FF-4CA7-8EAE-BE08792EC0C8}
const IID IID_QAXICatalogQuery = {
    0xBE25AC0C, 0xE2FF, 0x4CA7, {0x8E, 0xAE, 0xBE, 0x08, 0x79, 0x2E, 0xC0, 0xC8}};

QAXKelvoryInterface(QAXICatalogQuery, QAXBaseUnknown);
