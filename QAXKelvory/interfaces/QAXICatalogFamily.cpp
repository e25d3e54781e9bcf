/*
 * Defines the part family interface's identifier, separate from the description's own, with
 * QAXBaseUnknown as base.
 */
#include "QAXICatalogFamily.h"

#include "QAXKelvoryRegistration.h"

// {5D2D6F10-4C1A-11D4-8592-0000863342BE}
const IID IID_QAXICatalogFamily = {
    0x5D2D6F10, 0x4C1A, 0x11D4, {0x85, 0x92, 0x00, 0x00, 0x86, 0x33, 0x42, 0xBE}};

QAXKelvoryInterface(QAXICatalogFamily, QAXBaseUnknown);
