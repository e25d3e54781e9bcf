/*
 * Gives the application dictionary and catalog interfaces their single definitions: the
 * identifier, the interface macro with QAXBaseUnknown as base, the out-of-line destructor and the
 * dictionary row.
 */
#include "QAXDictionaryMacros.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXILoxApplicationDictionary.h"

// {69B24A38-E317-46AD-ADC2-BFCADEBDE3D9}
const IID IID_QAXILoxApplicationDictionary = {
    0x69B24A38, 0xE317, 0x46AD, {0xAD, 0xC2, 0xBF, 0xCA, 0xDE, 0xBD, 0xE3, 0xD9}};
// {180DABF1-E248-44CD-A59A-7C5D919AE90B}
const IID IID_QAXILoxApplicationCatalog = {
    0x180DABF1, 0xE248, 0x44CD, {0xA5, 0x9A, 0x7C, 0x5D, 0x91, 0x9A, 0xE9, 0x0B}};

QAXImplementInterface(QAXILoxApplicationDictionary, QAXBaseUnknown, "ObjectModeler");
// The header only declares this destructor, and derived classes need one definition to link
// against.
QAXILoxApplicationDictionary::~QAXILoxApplicationDictionary() = default;
QAXDeclaredInterfaceRow(QAXILoxApplicationDictionary);

QAXImplementInterface(QAXILoxApplicationCatalog, QAXBaseUnknown, "ObjectModeler");
QAXILoxApplicationCatalog::~QAXILoxApplicationCatalog() = default;
QAXDeclaredInterfaceRow(QAXILoxApplicationCatalog);
