// Identifiers and registry rows of the viewer and preview interfaces.
#include "QAXDictionaryMacros.h"
#include "QAXIVisu.h"

// {6B1F0C52-3E7A-4D1B-9A44-0C5E2B7D91A3}
const IID IID_QAXIVisu = {
    0x6B1F0C52, 0x3E7A, 0x4D1B, {0x9A, 0x44, 0x0C, 0x5E, 0x2B, 0x7D, 0x91, 0xA3}};
QAXImplementInterface(QAXIVisu, QAXBaseUnknown, "Visualization");
QAXIVisu::~QAXIVisu() = default;
QAXDeclaredInterfaceRow(QAXIVisu);

