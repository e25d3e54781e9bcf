/*
 * Defines the identifier of the reconciliation interface, exported because another library
 * implements it, and names QAXBaseUnknown as base.
 */
#include "QAXICatalogDocsReconcileOperations.h"

#include "QAXKelvoryRegistration.h"

// {FD60A188-2B7E-4595-BA2C-C11F019699A2}
const IID IID_QAXICatalogDocsReconcileOperations = {
    0xFD60A188, 0x2B7E, 0x4595, {0xBA, 0x2C, 0xC1, 0x1F, 0x01, 0x96, 0x99, 0xA2}};

QAXKelvoryInterface(QAXICatalogDocsReconcileOperations, QAXBaseUnknown);
