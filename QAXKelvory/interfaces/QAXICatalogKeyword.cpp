/*
 * Defines the keyword interface's IID; the header's extern declaration gives this const external
 * linkage.
 */
#include "QAXICatalogKeyword.h"

#include "QAXKelvoryRegistration.h"

// {D3A81F6E-5B27-4C90-8E14-6A7F0C3B2D51}
const IID IID_QAXICatalogKeyword = {
    0xD3A81F6E, 0x5B27, 0x4C90, {0x8E, 0x14, 0x6A, 0x7F, 0x0C, 0x3B, 0x2D, 0x51}};

QAXKelvoryInterface(QAXICatalogKeyword, QAXBaseUnknown);
