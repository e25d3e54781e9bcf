// Identifiers and metaclasses of the part and product interfaces; each is declared to the
// dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXIAProduct.h"
#include "QAXIMuiPartModelEventManagement.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"

// {3946B631-7568-49ED-A597-70F6B2248F82}
const IID IID_QAXIPrtContainer = {
    0x3946B631, 0x7568, 0x49ED, {0xA5, 0x97, 0x70, 0xF6, 0xB2, 0x24, 0x8F, 0x82}};
// Each interface here goes through the same steps: identifier, metaclass, destructor, dictionary
// row. A new one needs all four. The identifier must agree with the comment above it and stay
// unique.
QAXImplementInterface(QAXIPrtContainer, QAXBaseUnknown, "Product");
// Defined once here, so that files including the interface's header share one destructor.
QAXIPrtContainer::~QAXIPrtContainer() = default;
QAXDeclaredInterfaceRow(QAXIPrtContainer);

// {C1FE81B0-B7EA-4E0A-B26D-2F1154B43784}
const IID IID_QAXIPrtPart = {
    0xC1FE81B0, 0xB7EA, 0x4E0A, {0xB2, 0x6D, 0x2F, 0x11, 0x54, 0xB4, 0x37, 0x84}};
// Answered by the part feature's extension, and also the name by which the part container looks
// for its part.
QAXImplementInterface(QAXIPrtPart, QAXBaseUnknown, "Product");
QAXIPrtPart::~QAXIPrtPart() = default;
QAXDeclaredInterfaceRow(QAXIPrtPart);

// {56A1B12F-F4A6-45A4-BC4A-71739B76155D}
const IID IID_QAXIAProduct = {
    0x56A1B12F, 0xF4A6, 0x45A4, {0xBC, 0x4A, 0x71, 0x73, 0x9B, 0x76, 0x15, 0x5D}};
// Answered by the product feature's extension.
QAXImplementInterface(QAXIAProduct, QAXBaseUnknown, "Product");
QAXIAProduct::~QAXIAProduct() = default;
QAXDeclaredInterfaceRow(QAXIAProduct);

// {11E4E49A-6E84-4ACA-973E-C45752EBAF97}
const IID IID_QAXIMuiPartModelEventManagement = {
    0x11E4E49A, 0x6E84, 0x4ACA, {0x97, 0x3E, 0xC4, 0x57, 0x52, 0xEB, 0xAF, 0x97}};
// Answered by the part feature's extension, beside QAXIPrtPart.
QAXImplementInterface(QAXIMuiPartModelEventManagement, QAXBaseUnknown, "Product");
QAXIMuiPartModelEventManagement::~QAXIMuiPartModelEventManagement() = default;
QAXDeclaredInterfaceRow(QAXIMuiPartModelEventManagement);
