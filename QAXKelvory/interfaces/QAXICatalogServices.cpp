/*
 * Defines the catalog services' IID; without the header's extern, the const would have internal
 * linkage.
 */
#include "QAXICatalogServices.h"

#include "QAXKelvoryRegistration.h"

// {6E0C2B7A-93D4-4F1B-A7C5-2F8E1D4B9A63}
const IID IID_QAXICatalogServices = {
    0x6E0C2B7A, 0x93D4, 0x4F1B, {0xA7, 0xC5, 0x2F, 0x8E, 0x1D, 0x4B, 0x9A, 0x63}};

QAXKelvoryInterface(QAXICatalogServices, QAXBaseUnknown);
