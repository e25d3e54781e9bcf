/*
 * Defines the query result's IID, distinct from that of the query interface, and registers it over
 * QAXBaseUnknown.
 */
#include "QAXICatalogQueryResult.h"

#include "QAXKelvoryRegistration.h"

// {CC745A80-D2AD-4AEC-BE4F-ECA801FE387E}
const IID IID_QAXICatalogQueryResult = {
    0xCC745A80, 0xD2AD, 0x4AEC, {0xBE, 0x4F, 0xEC, 0xA8, 0x01, 0xFE, 0x38, 0x7E}};

QAXKelvoryInterface(QAXICatalogQueryResult, QAXBaseUnknown);
