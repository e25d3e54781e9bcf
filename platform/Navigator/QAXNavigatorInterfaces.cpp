// Identifiers and registry rows of the interfaces declared in this folder.
#include "QAXDictionaryMacros.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"

// {238A5EEA-4694-4591-A8BB-AA45C617862D}
const IID IID_QAXINavigateObject = {
    0x238A5EEA, 0x4694, 0x4591, {0xA8, 0xBB, 0xAA, 0x45, 0xC6, 0x17, 0x86, 0x2D}};
QAXImplementInterface(QAXINavigateObject, QAXBaseUnknown, "Navigator");
QAXINavigateObject::~QAXINavigateObject() = default;
QAXDeclaredInterfaceRow(QAXINavigateObject);

// {B4987BD6-8C5A-4E5C-99BF-202A8E6DDD15}
const IID IID_QAXINavigateObjectMove = {
    0xB4987BD6, 0x8C5A, 0x4E5C, {0x99, 0xBF, 0x20, 0x2A, 0x8E, 0x6D, 0xDD, 0x15}};
QAXImplementInterface(QAXINavigateObjectMove, QAXBaseUnknown, "Navigator");
QAXINavigateObjectMove::~QAXINavigateObjectMove() = default;
QAXDeclaredInterfaceRow(QAXINavigateObjectMove);
