/*
 * Defines the configuration interface's identifier, not exported by its header, and gives the
 * interface macro its base, QAXBaseUnknown.
 */
#include "QAXICATALOGWorkshopConfiguration.h"

#include "QAXKelvoryRegistration.h"

// {3E6C9A1B-7D42-4B8E-915A-2FC40B7E63D8}
const IID IID_QAXICATALOGWorkshopConfiguration = {
    0x3E6C9A1B, 0x7D42, 0x4B8E, {0x91, 0x5A, 0x2F, 0xC4, 0x0B, 0x7E, 0x63, 0xD8}};

QAXKelvoryInterface(QAXICATALOGWorkshopConfiguration, QAXBaseUnknown);
