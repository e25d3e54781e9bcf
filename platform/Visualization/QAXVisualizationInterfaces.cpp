// Identifiers and registry rows of the interfaces declared in this folder.
#include "QAXDictionaryMacros.h"
#include "QAXIModelEvents.h"
#include "QAXIObjectPreview.h"
#include "QAXIRedrawEvent.h"

// {28D0BED6-C212-4B83-9323-4D38DB7A807A}
const IID IID_QAXIModelEvents = {
    0x28D0BED6, 0xC212, 0x4B83, {0x93, 0x23, 0x4D, 0x38, 0xDB, 0x7A, 0x80, 0x7A}};
QAXImplementInterface(QAXIModelEvents, QAXBaseUnknown, "Visualization");
// The destructor is defined here, outside its class; classes that implement the interface need it
// to link, as their own destructors call it.
QAXIModelEvents::~QAXIModelEvents() = default;
QAXDeclaredInterfaceRow(QAXIModelEvents);

// {AD3BE850-D74D-448C-BF32-3A0DE860EDB7}
const IID IID_QAXIRedrawEvent = {
    0xAD3BE850, 0xD74D, 0x448C, {0xBF, 0x32, 0x3A, 0x0D, 0xE8, 0x60, 0xED, 0xB7}};
// In the identifier above, the last two groups of the text form become eight single octets: BF32
// is written 0xBF, 0x32. Text and initialiser have to be changed together.
QAXImplementInterface(QAXIRedrawEvent, QAXBaseUnknown, "Visualization");
QAXIRedrawEvent::~QAXIRedrawEvent() = default;
QAXDeclaredInterfaceRow(QAXIRedrawEvent);

// {9639B906-DAD0-47EE-BD59-53FEBD26DB42}
const IID IID_QAXIObjectPreview = {
    0x9639B906, 0xDAD0, 0x47EE, {0xBD, 0x59, 0x53, 0xFE, 0xBD, 0x26, 0xDB, 0x42}};
QAXImplementInterface(QAXIObjectPreview, QAXBaseUnknown, "Visualization");
QAXIObjectPreview::~QAXIObjectPreview() = default;
QAXDeclaredInterfaceRow(QAXIObjectPreview);
