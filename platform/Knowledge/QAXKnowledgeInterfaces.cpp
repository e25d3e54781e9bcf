// Identifiers and metaclasses of the knowledge interfaces; each is declared to the dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXIAddLibrary.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXIType.h"

// {4A08F1AB-2411-5B0F-8B7E-CC6204ED5274}
const IID IID_QAXIType = {
    0x4A08F1AB, 0x2411, 0x5B0F, {0x8B, 0x7E, 0xCC, 0x62, 0x04, 0xED, 0x52, 0x74}};
// In C++ a const object at namespace scope is visible to other sources only if an extern
// declaration came first, so the identifier above depends on the interface's header being
// included.
QAXImplementInterface(QAXIType, QAXBaseUnknown, "Knowledge");
// Every implementing class runs this destructor at the end of its own, so it needs a body even
// though the interface has nothing to destroy.
QAXIType::~QAXIType() = default;
QAXDeclaredInterfaceRow(QAXIType);

// {27610D70-6088-583F-81DD-5C0FDF995245}
const IID IID_QAXIFepType = {
    0x27610D70, 0x6088, 0x583F, {0x81, 0xDD, 0x5C, 0x0F, 0xDF, 0x99, 0x52, 0x45}};
// The base named here is QAXIType, not QAXBaseUnknown as for the other interfaces, so the
// metaclass chain has one more step.
QAXImplementInterface(QAXIFepType, QAXIType, "Knowledge");
QAXIFepType::~QAXIFepType() = default;
QAXDeclaredInterfaceRow(QAXIFepType);

// {5DD3FEDB-1420-5DA0-9544-5E0802445E7E}
const IID IID_QAXIFepMagnitude = {
    0x5DD3FEDB, 0x1420, 0x5DA0, {0x95, 0x44, 0x5E, 0x08, 0x02, 0x44, 0x5E, 0x7E}};
QAXImplementInterface(QAXIFepMagnitude, QAXBaseUnknown, "Knowledge");
QAXIFepMagnitude::~QAXIFepMagnitude() = default;
QAXDeclaredInterfaceRow(QAXIFepMagnitude);

// {B3864E0A-7CE5-52F4-837D-218B3F35C320}
const IID IID_QAXIFepUnit = {
    0xB3864E0A, 0x7CE5, 0x52F4, {0x83, 0x7D, 0x21, 0x8B, 0x3F, 0x35, 0xC3, 0x20}};
QAXImplementInterface(QAXIFepUnit, QAXBaseUnknown, "Knowledge");
QAXIFepUnit::~QAXIFepUnit() = default;
QAXDeclaredInterfaceRow(QAXIFepUnit);

// {8FF7CE76-C43A-5BD9-80FC-76761ED73D76}
const IID IID_QAXIAddLibrary = {
    0x8FF7CE76, 0xC43A, 0x5BD9, {0x80, 0xFC, 0x76, 0x76, 0x1E, 0xD7, 0x3D, 0x76}};
QAXImplementInterface(QAXIAddLibrary, QAXBaseUnknown, "Knowledge");
QAXIAddLibrary::~QAXIAddLibrary() = default;
// A new interface needs the same four parts: identifier, metaclass, destructor and this row.
QAXDeclaredInterfaceRow(QAXIAddLibrary);
