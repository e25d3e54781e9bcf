// Interfaces the toolkit declares.
#include "QAXDictionaryMacros.h"
#include "QAXIFepParamFrame.h"

// Code built with another value would no longer match this interface, so these bytes must stay as
// they are.
const IID IID_QAXIFepParamFrame = {
    0x5d1c8a27, 0x3e40, 0x4b9f, {0x9a, 0x61, 0x2c, 0x7e, 0x14, 0xd3, 0x88, 0x05}};
QAXImplementInterface(QAXIFepParamFrame, QAXBaseUnknown, "Dialog");
QAXIFepParamFrame::~QAXIFepParamFrame() = default;
QAXDeclaredInterfaceRow(QAXIFepParamFrame);
