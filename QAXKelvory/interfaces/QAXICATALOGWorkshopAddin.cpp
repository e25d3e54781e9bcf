/*
 * Defines the add-in interface's identifier, which the header declares without exporting, and
 * passes QAXBaseUnknown as its base.
 */
#include "QAXICATALOGWorkshopAddin.h"

#include "QAXKelvoryRegistration.h"

// {6A0F47D2-13B9-4C65-A7E1-580D9C24B36F}
const IID IID_QAXICATALOGWorkshopAddin = {
    0x6A0F47D2, 0x13B9, 0x4C65, {0xA7, 0xE1, 0x58, 0x0D, 0x9C, 0x24, 0xB3, 0x6F}};

QAXKelvoryInterface(QAXICATALOGWorkshopAddin, QAXBaseUnknown);
