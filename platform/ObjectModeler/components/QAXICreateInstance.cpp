/*
 * Gives QAXICreateInstance its identifier, its out-of-line destructor and, through two macros, its
 * interface implementation and declared-interface row.
 */
#include "QAXICreateInstance.h"

#include "QAXDictionaryMacros.h"

// {CBEB4760-746E-4CD0-ACC7-F3C4C7A02493}
const IID IID_QAXICreateInstance = {
    0xCBEB4760, 0x746E, 0x4CD0, {0xAC, 0xC7, 0xF3, 0xC4, 0xC7, 0xA0, 0x24, 0x93}};

QAXImplementInterface(QAXICreateInstance, QAXBaseUnknown, "System");
QAXICreateInstance::~QAXICreateInstance() = default;

QAXDeclaredInterfaceRow(QAXICreateInstance);
