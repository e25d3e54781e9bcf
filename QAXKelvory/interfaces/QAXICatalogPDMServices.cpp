/*
 * Defines the IID for the preview service; implementers in other libraries must use this same
 * value.
 */
#include "QAXICatalogPDMServices.h"

#include "QAXKelvoryRegistration.h"

// {9E3C27A1-64B8-4F0D-A5C2-1D7B83E0F946}
const IID IID_QAXICatalogPDMServices = {
    0x9E3C27A1, 0x64B8, 0x4F0D, {0xA5, 0xC2, 0x1D, 0x7B, 0x83, 0xE0, 0xF9, 0x46}};

QAXKelvoryInterface(QAXICatalogPDMServices, QAXBaseUnknown);
