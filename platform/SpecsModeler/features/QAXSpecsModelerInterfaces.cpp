// Identifiers and metaclasses of the feature modeler's interfaces; each is declared to the
// dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXICatalogManager.h"
#include "QAXIBuild.h"

// {40D220A9-28C1-5D45-AEFC-EE3FB9DD80AE}
const IID IID_QAXISpecAttrKey = {
    0x40D220A9, 0x28C1, 0x5D45, {0xAE, 0xFC, 0xEE, 0x3F, 0xB9, 0xDD, 0x80, 0xAE}};
// The identifier above must match its text form. The last two groups, AEFC and EE3FB9DD80AE,
// become the eight bytes 0xAE, 0xFC, 0xEE and so on, in reading order. Queries match on this
// value, so changing it cuts off code built with the old one.
QAXImplementInterface(QAXISpecAttrKey, QAXBaseUnknown, "SpecsModeler");
// Defaulted outside the class, so the destructor's code is emitted once, here, instead of in each
// file that uses the interface.
QAXISpecAttrKey::~QAXISpecAttrKey() = default;
QAXDeclaredInterfaceRow(QAXISpecAttrKey);

// {49F7DC4E-12E9-5978-8674-B4AF440467AF}
const IID IID_QAXISpecObject = {
    0x49F7DC4E, 0x12E9, 0x5978, {0x86, 0x74, 0xB4, 0xAF, 0x44, 0x04, 0x67, 0xAF}};
QAXImplementInterface(QAXISpecObject, QAXBaseUnknown, "SpecsModeler");
QAXISpecObject::~QAXISpecObject() = default;
QAXDeclaredInterfaceRow(QAXISpecObject);

// {4DA608CD-B323-5C2E-9878-89FDA34E8A28}
const IID IID_QAXISpecAttrAccess = {
    0x4DA608CD, 0xB323, 0x5C2E, {0x98, 0x78, 0x89, 0xFD, 0xA3, 0x4E, 0x8A, 0x28}};
QAXImplementInterface(QAXISpecAttrAccess, QAXBaseUnknown, "SpecsModeler");
QAXISpecAttrAccess::~QAXISpecAttrAccess() = default;
QAXDeclaredInterfaceRow(QAXISpecAttrAccess);

// {15DE80DC-F709-50CE-86E8-4C77A703A218}
const IID IID_QAXICatalogManager = {
    0x15DE80DC, 0xF709, 0x50CE, {0x86, 0xE8, 0x4C, 0x77, 0xA7, 0x03, 0xA2, 0x18}};
QAXImplementInterface(QAXICatalogManager, QAXBaseUnknown, "SpecsModeler");
QAXICatalogManager::~QAXICatalogManager() = default;
QAXDeclaredInterfaceRow(QAXICatalogManager);

// {E9853A2D-560D-413A-9D2A-CD784B251137}
const IID IID_QAXIBuild = {
    0xE9853A2D, 0x560D, 0x413A, {0x9D, 0x2A, 0xCD, 0x78, 0x4B, 0x25, 0x11, 0x37}};
// A further interface needs the same four parts as this one: identifier, implementation macro
// naming its parent, destructor and dictionary row.
QAXImplementInterface(QAXIBuild, QAXBaseUnknown, "SpecsModeler");
QAXIBuild::~QAXIBuild() = default;
QAXDeclaredInterfaceRow(QAXIBuild);
