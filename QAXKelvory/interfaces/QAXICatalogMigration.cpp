/*
 * Gives the migration interface its one IID definition and registers it over QAXBaseUnknown.
 */
#include "QAXICatalogMigration.h"

#include "QAXKelvoryRegistration.h"

// {4C9F4104-8924-4CAB-A768-BD182AB548CC}
const IID IID_QAXICatalogMigration = {
    0x4C9F4104, 0x8924, 0x4CAB, {0xA7, 0x68, 0xBD, 0x18, 0x2A, 0xB5, 0x48, 0xCC}};

QAXKelvoryInterface(QAXICatalogMigration, QAXBaseUnknown);
