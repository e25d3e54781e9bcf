// The interfaces of the product-data-management stand-in.
#include "QAXDictionaryMacros.h"
#include "QAXIVukDocEnvServices.h"
#include "QAXIVukDocIdLookup.h"

// {5A55E905-FFF1-4226-800A-18E6F86F9A08}
const IID IID_QAXIVukDocEnvServices = {
    0x5A55E905, 0xFFF1, 0x4226, {0x80, 0x0A, 0x18, 0xE6, 0xF8, 0x6F, 0x9A, 0x08}};
QAXImplementInterface(QAXIVukDocEnvServices, QAXBaseUnknown, "PDM");
QAXIVukDocEnvServices::~QAXIVukDocEnvServices() = default;
QAXDeclaredInterfaceRow(QAXIVukDocEnvServices);

// {B7B0F5D7-9408-49D7-ABAF-EF09810BE90C}
const IID IID_QAXIVukDocIdLookup = {
    0xB7B0F5D7, 0x9408, 0x49D7, {0xAB, 0xAF, 0xEF, 0x09, 0x81, 0x0B, 0xE9, 0x0C}};
QAXImplementInterface(QAXIVukDocIdLookup, QAXBaseUnknown, "PDM");
QAXIVukDocIdLookup::~QAXIVukDocIdLookup() = default;
QAXDeclaredInterfaceRow(QAXIVukDocIdLookup);
