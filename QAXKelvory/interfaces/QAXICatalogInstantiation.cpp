/*
 * Defines the IID of instantiation handlers and passes the interface, based on QAXBaseUnknown, to
 * the registration macro.
 */
#include "QAXICatalogInstantiation.h"

#include "QAXKelvoryRegistration.h"

// {4BFAF41C-8E57-498B-8194-497E89645E06}
const IID IID_QAXICatalogInstantiation = {
    0x4BFAF41C, 0x8E57, 0x498B, {0x81, 0x94, 0x49, 0x7E, 0x89, 0x64, 0x5E, 0x06}};

QAXKelvoryInterface(QAXICatalogInstantiation, QAXBaseUnknown);
