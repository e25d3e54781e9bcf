/*
 * Defines the IID of synchronisation sources and names QAXBaseUnknown as their base in the
 * registration.
 */
#include "QAXICatalogSynchronize.h"

#include "QAXKelvoryRegistration.h"

// {DE42C639-4F7A-46B8-8739-7D22742F22EB}
const IID IID_QAXICatalogSynchronize = {
    0xDE42C639, 0x4F7A, 0x46B8, {0x87, 0x39, 0x7D, 0x22, 0x74, 0x2F, 0x22, 0xEB}};

QAXKelvoryInterface(QAXICatalogSynchronize, QAXBaseUnknown);
