// The interfaces of the product-data-management stand-in.
#include "QAXDictionaryMacros.h"
#include "QAXIVukDocEnvServices.h"
#include "QAXIVukDocIdLookup.h"
#include "QAXIPDMLog1.h"
#include "QAXISearchDocument.h"

// {5A55E905-FFF1-4226-800A-18E6F86F9A08}
const IID IID_QAXIVukDocEnvServices = {
    0x5A55E905, 0xFFF1, 0x4226, {0x80, 0x0A, 0x18, 0xE6, 0xF8, 0x6F, 0x9A, 0x08}};
// The constant above is visible to other files because the included header declares it extern; a
// const at namespace scope is otherwise local to its file.
QAXImplementInterface(QAXIVukDocEnvServices, QAXBaseUnknown, "PDM");
// The header declares this destructor protected, so holders of an interface pointer give it up
// with Release and cannot delete it.
QAXIVukDocEnvServices::~QAXIVukDocEnvServices() = default;
QAXDeclaredInterfaceRow(QAXIVukDocEnvServices);

// {B7B0F5D7-9408-49D7-ABAF-EF09810BE90C}
const IID IID_QAXIVukDocIdLookup = {
    0xB7B0F5D7, 0x9408, 0x49D7, {0xAB, 0xAF, 0xEF, 0x09, 0x81, 0x0B, 0xE9, 0x0C}};
QAXImplementInterface(QAXIVukDocIdLookup, QAXBaseUnknown, "PDM");
// A body is needed even though the class is abstract, since destroying an implementing object also
// runs its base destructors.
QAXIVukDocIdLookup::~QAXIVukDocIdLookup() = default;
QAXDeclaredInterfaceRow(QAXIVukDocIdLookup);

// {26373D7E-143A-469E-950E-AFF108A8B7C8}
const IID IID_QAXISearchDocument = {
    0x26373D7E, 0x143A, 0x469E, {0x95, 0x0E, 0xAF, 0xF1, 0x08, 0xA8, 0xB7, 0xC8}};
QAXImplementInterface(QAXISearchDocument, QAXBaseUnknown, "PDM");
QAXISearchDocument::~QAXISearchDocument() = default;
QAXDeclaredInterfaceRow(QAXISearchDocument);

// {0125298A-F17B-4E0E-B4D3-A3C3BA973095}
const IID IID_QAXIPDMLog1 = {
    0x0125298A, 0xF17B, 0x4E0E, {0xB4, 0xD3, 0xA3, 0xC3, 0xBA, 0x97, 0x30, 0x95}};
QAXImplementInterface(QAXIPDMLog1, QAXBaseUnknown, "PDM");
QAXIPDMLog1::~QAXIPDMLog1() = default;
QAXDeclaredInterfaceRow(QAXIPDMLog1);
