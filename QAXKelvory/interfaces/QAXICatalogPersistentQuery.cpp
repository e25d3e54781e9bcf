/*
 * Defines the persistent query's IID, kept external by the extern declaration included first, and
 * registers the interface.
 */
#include "QAXICatalogPersistentQuery.h"

#include "QAXKelvoryRegistration.h"

// {BFFEDE2D-A24C-4D4E-8098-1CEA52F64FDE}
const IID IID_QAXICatalogPersistentQuery = {
    0xBFFEDE2D, 0xA24C, 0x4D4E, {0x80, 0x98, 0x1C, 0xEA, 0x52, 0xF6, 0x4F, 0xDE}};

QAXKelvoryInterface(QAXICatalogPersistentQuery, QAXBaseUnknown);
