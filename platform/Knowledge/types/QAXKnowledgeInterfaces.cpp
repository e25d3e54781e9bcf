// Identifiers and metaclasses of the knowledge interfaces; each is declared to the dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXIAddLibrary.h"
#include "QAXILiteralsRoot.h"
#include "QAXIParmPublisher.h"
#include "QAXIDesignTable.h"
#include "QAXIExternalSourceControl.h"
#include "QAXIFepSheet.h"
#include "QAXIFepExpression.h"
#include "QAXIFepFunction.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSignature.h"
#include "QAXIProxyObject.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIInstance.h"
#include "QAXIInstanceAttributes.h"
#include "QAXIParmValuator.h"
#include "QAXIValue.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXIType.h"

// {4A08F1AB-2411-5B0F-8B7E-CC6204ED5274}
const IID IID_QAXIType = {
    0x4A08F1AB, 0x2411, 0x5B0F, {0x8B, 0x7E, 0xCC, 0x62, 0x04, 0xED, 0x52, 0x74}};
// The identifier above fills IID field by field: 4A08F1AB-2411-5B0F gives the first three numbers,
// and the last two groups, 8B7E-CC6204ED5274, give the eight bytes in order. QueryInterface
// compares these values, so each interface needs one of its own. The const has external linkage
// only because the included header declares it extern; without that it would be private to this
// file and its users elsewhere would not link.
QAXImplementInterface(QAXIType, QAXBaseUnknown, "Knowledge");
// The class has pure virtual methods, yet the destructors of derived classes still call this one,
// so it needs a definition. It is protected in the header, which keeps callers from deleting a
// type through an interface pointer; they give back their reference with Release instead.
QAXIType::~QAXIType() = default;
// An interface in this file takes four pieces: identifier, metaclass, destructor and this row. A
// new one should bring all four, with the same interface name in each.
QAXDeclaredInterfaceRow(QAXIType);

// {27610D70-6088-583F-81DD-5C0FDF995245}
const IID IID_QAXIFepType = {
    0x27610D70, 0x6088, 0x583F, {0x81, 0xDD, 0x5C, 0x0F, 0xDF, 0x99, 0x52, 0x45}};
// The one interface here whose parent is not QAXBaseUnknown. It follows the C++ inheritance, where
// a QAXIFepType pointer converts to a QAXIType pointer, which is why
// QAXFepTypeBase::QueryInterface can answer both identifiers with one address.
QAXImplementInterface(QAXIFepType, QAXIType, "Knowledge");
QAXIFepType::~QAXIFepType() = default;
QAXDeclaredInterfaceRow(QAXIFepType);

// {5DD3FEDB-1420-5DA0-9544-5E0802445E7E}
const IID IID_QAXIFepMagnitude = {
    0x5DD3FEDB, 0x1420, 0x5DA0, {0x95, 0x44, 0x5E, 0x08, 0x02, 0x44, 0x5E, 0x7E}};
// The parent is QAXBaseUnknown, not QAXIFepType, so the type side and the magnitude side of one
// object are separate interfaces. QAXParmDictionary::FindMagnitude therefore queries the type
// object for this identifier and casts the void pointer it gets straight to QAXIFepMagnitude.
QAXImplementInterface(QAXIFepMagnitude, QAXBaseUnknown, "Knowledge");
QAXIFepMagnitude::~QAXIFepMagnitude() = default;
QAXDeclaredInterfaceRow(QAXIFepMagnitude);

// {B3864E0A-7CE5-52F4-837D-218B3F35C320}
const IID IID_QAXIFepUnit = {
    0xB3864E0A, 0x7CE5, 0x52F4, {0x83, 0x7D, 0x21, 0x8B, 0x3F, 0x35, 0xC3, 0x20}};
// Not a child of QAXIType, so a unit pointer cannot be passed where a type is expected;
// QAXParmDictionary::FindUnit returns it as an interface of its own.
QAXImplementInterface(QAXIFepUnit, QAXBaseUnknown, "Knowledge");
QAXIFepUnit::~QAXIFepUnit() = default;
QAXDeclaredInterfaceRow(QAXIFepUnit);

// {8FF7CE76-C43A-5BD9-80FC-76761ED73D76}
const IID IID_QAXIAddLibrary = {
    0x8FF7CE76, 0xC43A, 0x5BD9, {0x80, 0xFC, 0x76, 0x76, 0x1E, 0xD7, 0x3D, 0x76}};
// The name matters as text too: KnowledgeLibraries::AddLoaded compares the index lines with the
// string "QAXIAddLibrary". A rename has to reach that string and the ".dico" lines as well, or the
// libraries are passed over without an error.
QAXImplementInterface(QAXIAddLibrary, QAXBaseUnknown, "Knowledge");
QAXIAddLibrary::~QAXIAddLibrary() = default;
QAXDeclaredInterfaceRow(QAXIAddLibrary);
// {714EE8F5-97E5-500D-A0DA-A6C7F3C1DB72}
const IID IID_QAXIValue = {
    0x714EE8F5, 0x97E5, 0x500D, {0xA0, 0xDA, 0xA6, 0xC7, 0xF3, 0xC1, 0xDB, 0x72}};
QAXImplementInterface(QAXIValue, QAXBaseUnknown, "Knowledge");
QAXIValue::~QAXIValue() = default;
QAXDeclaredInterfaceRow(QAXIValue);

// {6F35BDDA-0A36-5ED8-9AD5-34A9C8E1B2B6}
const IID IID_QAXIFepParm = {
    0x6F35BDDA, 0x0A36, 0x5ED8, {0x9A, 0xD5, 0x34, 0xA9, 0xC8, 0xE1, 0xB2, 0xB6}};
// The parent is QAXBaseUnknown rather than QAXIValue, so the metaclass chain gives no step from
// one to the other; code that holds one asks for the other through QueryInterface.
QAXImplementInterface(QAXIFepParm, QAXBaseUnknown, "Knowledge");
QAXIFepParm::~QAXIFepParm() = default;
QAXDeclaredInterfaceRow(QAXIFepParm);

// {D16982E0-906D-5834-9466-81EAAA7C1632}
const IID IID_QAXIFepParmFactory = {
    0xD16982E0, 0x906D, 0x5834, {0x94, 0x66, 0x81, 0xEA, 0xAA, 0x7C, 0x16, 0x32}};
// QAXParmDictionary::GetVolatileFactory returns its factory as a QAXBaseUnknown, so a caller
// reaches the methods of this interface by querying for the identifier above.
QAXImplementInterface(QAXIFepParmFactory, QAXBaseUnknown, "Knowledge");
QAXIFepParmFactory::~QAXIFepParmFactory() = default;
QAXDeclaredInterfaceRow(QAXIFepParmFactory);

// {B4D98695-290C-5AE3-877C-1198795A5927}
const IID IID_QAXIParmValuator = {
    0xB4D98695, 0x290C, 0x5AE3, {0x87, 0x7C, 0x11, 0x98, 0x79, 0x5A, 0x59, 0x27}};
QAXImplementInterface(QAXIParmValuator, QAXBaseUnknown, "Knowledge");
QAXIParmValuator::~QAXIParmValuator() = default;
QAXDeclaredInterfaceRow(QAXIParmValuator);

// {621A0A02-6C4A-59EE-8C6D-E81FDF33B800}
const IID IID_QAXIInstance = {
    0x621A0A02, 0x6C4A, 0x59EE, {0x8C, 0x6D, 0xE8, 0x1F, 0xDF, 0x33, 0xB8, 0x00}};
QAXImplementInterface(QAXIInstance, QAXBaseUnknown, "Knowledge");
QAXIInstance::~QAXIInstance() = default;
QAXDeclaredInterfaceRow(QAXIInstance);

// {EDAEE3F9-AEF2-5BEE-B242-B779BA10E4D6}
const IID IID_QAXIInstanceAttributes = {
    0xEDAEE3F9, 0xAEF2, 0x5BEE, {0xB2, 0x42, 0xB7, 0x79, 0xBA, 0x10, 0xE4, 0xD6}};
// Although its name extends that of QAXIInstance, this is a sibling and not a child: both sit
// directly under QAXBaseUnknown, and answering one does not imply answering the other.
QAXImplementInterface(QAXIInstanceAttributes, QAXBaseUnknown, "Knowledge");
QAXIInstanceAttributes::~QAXIInstanceAttributes() = default;
QAXDeclaredInterfaceRow(QAXIInstanceAttributes);

// {E8DD00B4-1D1D-552E-9E69-7E36B45ED7D6}
const IID IID_QAXIAttributesDescription = {
    0xE8DD00B4, 0x1D1D, 0x552E, {0x9E, 0x69, 0x7E, 0x36, 0xB4, 0x5E, 0xD7, 0xD6}};
QAXImplementInterface(QAXIAttributesDescription, QAXBaseUnknown, "Knowledge");
QAXIAttributesDescription::~QAXIAttributesDescription() = default;
QAXDeclaredInterfaceRow(QAXIAttributesDescription);

// {0B30F49A-5830-5D48-B6F0-51F2960B1D2F}
const IID IID_QAXIAllowUserInfo = {
    0x0B30F49A, 0x5830, 0x5D48, {0xB6, 0xF0, 0x51, 0xF2, 0x96, 0x0B, 0x1D, 0x2F}};
QAXImplementInterface(QAXIAllowUserInfo, QAXBaseUnknown, "Knowledge");
QAXIAllowUserInfo::~QAXIAllowUserInfo() = default;
QAXDeclaredInterfaceRow(QAXIAllowUserInfo);
// {355E3EDF-1022-5538-8D28-FBD5CCEF78EB}
const IID IID_QAXIFepRelation = {
    0x355E3EDF, 0x1022, 0x5538, {0x8D, 0x28, 0xFB, 0xD5, 0xCC, 0xEF, 0x78, 0xEB}};
QAXImplementInterface(QAXIFepRelation, QAXBaseUnknown, "Knowledge");
QAXIFepRelation::~QAXIFepRelation() = default;
QAXDeclaredInterfaceRow(QAXIFepRelation);

// {053A6D1E-8043-508D-83DC-A7E023A58AE4}
const IID IID_QAXIFepSignature = {
    0x053A6D1E, 0x8043, 0x508D, {0x83, 0xDC, 0xA7, 0xE0, 0x23, 0xA5, 0x8A, 0xE4}};
QAXImplementInterface(QAXIFepSignature, QAXBaseUnknown, "Knowledge");
QAXIFepSignature::~QAXIFepSignature() = default;
QAXDeclaredInterfaceRow(QAXIFepSignature);

// {71794A9E-9CBE-5149-8AFC-06A0E28202C7}
const IID IID_QAXIFepExpression = {
    0x71794A9E, 0x9CBE, 0x5149, {0x8A, 0xFC, 0x06, 0xA0, 0xE2, 0x82, 0x02, 0xC7}};
QAXImplementInterface(QAXIFepExpression, QAXBaseUnknown, "Knowledge");
QAXIFepExpression::~QAXIFepExpression() = default;
QAXDeclaredInterfaceRow(QAXIFepExpression);

// {C41A7C5C-368F-5FB4-BD79-C8640A8A344A}
const IID IID_QAXIFepFunction = {
    0xC41A7C5C, 0x368F, 0x5FB4, {0xBD, 0x79, 0xC8, 0x64, 0x0A, 0x8A, 0x34, 0x4A}};
// Relations, expressions and functions each have a metaclass directly under QAXBaseUnknown, so a
// test for one says nothing about the other two.
QAXImplementInterface(QAXIFepFunction, QAXBaseUnknown, "Knowledge");
QAXIFepFunction::~QAXIFepFunction() = default;
QAXDeclaredInterfaceRow(QAXIFepFunction);

// {F7F85474-4965-53F7-AB87-619568AA8798}
const IID IID_QAXIProxyObject = {
    0xF7F85474, 0x4965, 0x53F7, {0xAB, 0x87, 0x61, 0x95, 0x68, 0xAA, 0x87, 0x98}};
QAXImplementInterface(QAXIProxyObject, QAXBaseUnknown, "Knowledge");
QAXIProxyObject::~QAXIProxyObject() = default;
QAXDeclaredInterfaceRow(QAXIProxyObject);

// {69167566-AAC1-5BA5-BAA5-DB27FFBD606B}
const IID IID_QAXIFepRelationFactory = {
    0x69167566, 0xAAC1, 0x5BA5, {0xBA, 0xA5, 0xDB, 0x27, 0xFF, 0xBD, 0x60, 0x6B}};
QAXImplementInterface(QAXIFepRelationFactory, QAXBaseUnknown, "Knowledge");
QAXIFepRelationFactory::~QAXIFepRelationFactory() = default;
QAXDeclaredInterfaceRow(QAXIFepRelationFactory);
// {D36DE229-3F59-5E36-9F9B-F1DAE78A2FBB}
const IID IID_QAXIFepSheet = {
    0xD36DE229, 0x3F59, 0x5E36, {0x9F, 0x9B, 0xF1, 0xDA, 0xE7, 0x8A, 0x2F, 0xBB}};
QAXImplementInterface(QAXIFepSheet, QAXBaseUnknown, "Knowledge");
QAXIFepSheet::~QAXIFepSheet() = default;
QAXDeclaredInterfaceRow(QAXIFepSheet);

// {D561F9A3-BAB7-559B-BF00-A764A19025CB}
const IID IID_QAXIDesignTable = {
    0xD561F9A3, 0xBAB7, 0x559B, {0xBF, 0x00, 0xA7, 0x64, 0xA1, 0x90, 0x25, 0xCB}};
// Likewise no child of QAXIFepSheet: an object that is to serve as both has to answer both
// identifiers.
QAXImplementInterface(QAXIDesignTable, QAXBaseUnknown, "Knowledge");
QAXIDesignTable::~QAXIDesignTable() = default;
QAXDeclaredInterfaceRow(QAXIDesignTable);

// {C57A79DB-CB72-59CF-A106-B726A47A3837}
const IID IID_QAXIExternalSourceControl = {
    0xC57A79DB, 0xCB72, 0x59CF, {0xA1, 0x06, 0xB7, 0x26, 0xA4, 0x7A, 0x38, 0x37}};
QAXImplementInterface(QAXIExternalSourceControl, QAXBaseUnknown, "Knowledge");
QAXIExternalSourceControl::~QAXIExternalSourceControl() = default;
QAXDeclaredInterfaceRow(QAXIExternalSourceControl);
// {7090A837-B7DC-5515-AEC9-B84CB3926A28}
const IID IID_QAXIParmPublisher = {
    0x7090A837, 0xB7DC, 0x5515, {0xAE, 0xC9, 0xB8, 0x4C, 0xB3, 0x92, 0x6A, 0x28}};
QAXImplementInterface(QAXIParmPublisher, QAXBaseUnknown, "Knowledge");
QAXIParmPublisher::~QAXIParmPublisher() = default;
QAXDeclaredInterfaceRow(QAXIParmPublisher);

// {6EA11E0E-08BE-5A78-A180-67D6422E4073}
const IID IID_QAXILiteralsRoot = {
    0x6EA11E0E, 0x08BE, 0x5A78, {0xA1, 0x80, 0x67, 0xD6, 0x42, 0x2E, 0x40, 0x73}};
QAXImplementInterface(QAXILiteralsRoot, QAXBaseUnknown, "Knowledge");
QAXILiteralsRoot::~QAXILiteralsRoot() = default;
QAXDeclaredInterfaceRow(QAXILiteralsRoot);
