/*
 * Supplies the single definitions the QAXIGenericFactory header needs at link time: its IID, its
 * interface macros and its destructor.
 */
#include "QAXIGenericFactory.h"

#include "QAXDictionaryMacros.h"

// {AFA8D9E7-8409-4827-838B-AD353543C2A8}
const IID IID_QAXIGenericFactory = {
    0xAFA8D9E7, 0x8409, 0x4827, {0x83, 0x8B, 0xAD, 0x35, 0x35, 0x43, 0xC2, 0xA8}};

QAXImplementInterface(QAXIGenericFactory, QAXBaseUnknown, "ApplicationFrame");
QAXIGenericFactory::~QAXIGenericFactory() = default;

QAXDeclaredInterfaceRow(QAXIGenericFactory);
