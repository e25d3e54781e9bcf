// Identifiers and registry rows of the workshop and workbench-transition interfaces.
#include "QAXDictionaryMacros.h"
#include "QAXIWorkbenchTransition.h"
#include "QAXIWorkshop.h"

// {5D1E2C3A-8B47-4F1E-9C62-0E7A41B9D3F5}
const IID IID_QAXIWorkshop = {
    0x5D1E2C3A, 0x8B47, 0x4F1E, {0x9C, 0x62, 0x0E, 0x7A, 0x41, 0xB9, 0xD3, 0xF5}};
QAXImplementInterface(QAXIWorkshop, QAXBaseUnknown, "ApplicationFrame");
// Protected in the header, so holders cannot delete through the interface; the body is still
// needed because destructors of derived classes call it.
QAXIWorkshop::~QAXIWorkshop() = default;
QAXDeclaredInterfaceRow(QAXIWorkshop);

// {A83F0B6E-2C19-4D7A-B5E4-93C1F07D2A68}
const IID IID_QAXIWorkbenchTransition = {
    0xA83F0B6E, 0x2C19, 0x4D7A, {0xB5, 0xE4, 0x93, 0xC1, 0xF0, 0x7D, 0x2A, 0x68}};
QAXImplementInterface(QAXIWorkbenchTransition, QAXBaseUnknown, "ApplicationFrame");
// Same arrangement as for the workshop interface: destructors of implementing classes chain to
// this one.
QAXIWorkbenchTransition::~QAXIWorkbenchTransition() = default;
QAXDeclaredInterfaceRow(QAXIWorkbenchTransition);
