/*
 * Holds the IID definition that the product interface's header declares, and registers the
 * interface.
 */
#include "QAXICatalogProduct.h"

#include "QAXKelvoryRegistration.h"

// {364B9C34-CE88-11D4-8623-0000863342BE}
const IID IID_QAXICatalogProduct = {
    0x364B9C34, 0xCE88, 0x11D4, {0x86, 0x23, 0x00, 0x00, 0x86, 0x33, 0x42, 0xBE}};

QAXKelvoryInterface(QAXICatalogProduct, QAXBaseUnknown);
