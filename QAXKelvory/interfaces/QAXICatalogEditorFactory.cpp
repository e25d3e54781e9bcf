/*
 * Defines the editor factory's identifier; the base given is QAXIGenericFactory, which declares
 * all the operations it offers.
 */
#include "QAXICatalogEditorFactory.h"

#include "QAXKelvoryRegistration.h"

// {C8159C5E-F7BC-11D2-B793-006094EB7DF5}
const IID IID_QAXICatalogEditorFactory = {
    0xC8159C5E, 0xF7BC, 0x11D2, {0xB7, 0x93, 0x00, 0x60, 0x94, 0xEB, 0x7D, 0xF5}};

QAXKelvoryInterface(QAXICatalogEditorFactory, QAXIGenericFactory);
