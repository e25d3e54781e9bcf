// Identifiers and registry rows of the interfaces declared in this folder.
#include "QAXDictionaryMacros.h"
#include "QAXIModelEvents.h"

// {28D0BED6-C212-4B83-9323-4D38DB7A807A}
const IID IID_QAXIModelEvents = {
    0x28D0BED6, 0xC212, 0x4B83, {0x93, 0x23, 0x4D, 0x38, 0xDB, 0x7A, 0x80, 0x7A}};
QAXImplementInterface(QAXIModelEvents, QAXBaseUnknown, "Visualization");
QAXIModelEvents::~QAXIModelEvents() = default;
QAXDeclaredInterfaceRow(QAXIModelEvents);
