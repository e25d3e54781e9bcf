/*
 * Defines the private description interface's identifier; it derives from QAXBaseUnknown, so it
 * does not inherit QAXICatalogDescription's operations.
 */
#include "QAXICatalogDescriptionPrivate.h"

#include "QAXKelvoryRegistration.h"

// {3FE1F234-5316-11D4-85A1-0000863342BE}
const IID IID_QAXICatalogDescriptionPrivate = {
    0x3FE1F234, 0x5316, 0x11D4, {0x85, 0xA1, 0x00, 0x00, 0x86, 0x33, 0x42, 0xBE}};

QAXKelvoryInterface(QAXICatalogDescriptionPrivate, QAXBaseUnknown);
