// Identifiers and registry rows of the viewer and preview interfaces.
#include "QAXDictionaryMacros.h"
#include "QAXIObjectPreview.h"
#include "QAXIVisu.h"

// {6B1F0C52-3E7A-4D1B-9A44-0C5E2B7D91A3}
const IID IID_QAXIVisu = {
    0x6B1F0C52, 0x3E7A, 0x4D1B, {0x9A, 0x44, 0x0C, 0x5E, 0x2B, 0x7D, 0x91, 0xA3}};
QAXImplementInterface(QAXIVisu, QAXBaseUnknown, "Visualization");
QAXIVisu::~QAXIVisu() = default;
QAXDeclaredInterfaceRow(QAXIVisu);

// {D4A87E19-5C2B-4F60-B3E1-7A9D0F24C658}
const IID IID_QAXIObjectPreview = {
    0xD4A87E19, 0x5C2B, 0x4F60, {0xB3, 0xE1, 0x7A, 0x9D, 0x0F, 0x24, 0xC6, 0x58}};
QAXImplementInterface(QAXIObjectPreview, QAXBaseUnknown, "Visualization");
QAXIObjectPreview::~QAXIObjectPreview() = default;
QAXDeclaredInterfaceRow(QAXIObjectPreview);
