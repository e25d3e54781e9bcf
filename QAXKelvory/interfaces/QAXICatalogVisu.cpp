/*
 * Defines the preview interface's IID and registers the interface with QAXBaseUnknown as base.
 */
#include "QAXICatalogVisu.h"

#include "QAXKelvoryRegistration.h"

// {8D3DE40F-DA07-0000-0280-030BF0000000}
const IID IID_QAXICatalogVisu = {
    0x8D3DE40F, 0xDA07, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXICatalogVisu, QAXBaseUnknown);
