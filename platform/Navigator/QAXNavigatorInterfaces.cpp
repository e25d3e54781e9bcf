// Identifiers and registry rows of the interfaces declared in this folder.
#include "QAXDictionaryMacros.h"
#include "QAXIGraphNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"
#include "QAXImplViewer.h"

// {238A5EEA-4694-4591-A8BB-AA45C617862D}
const IID IID_QAXINavigateObject = {
    0x238A5EEA, 0x4694, 0x4591, {0xA8, 0xBB, 0xAA, 0x45, 0xC6, 0x17, 0x86, 0x2D}};
// The IID above can be used from other files only because the header declares it extern first: a
// const at namespace scope is otherwise local to its file. The includes must therefore stay above
// these definitions.
QAXImplementInterface(QAXINavigateObject, QAXBaseUnknown, "Navigator");
// The header only declares this destructor and every implementing class calls it, so it needs one
// definition outside the header. Being protected, it keeps callers from deleting an object through
// an interface pointer.
QAXINavigateObject::~QAXINavigateObject() = default;
QAXDeclaredInterfaceRow(QAXINavigateObject);

// {B4987BD6-8C5A-4E5C-99BF-202A8E6DDD15}
const IID IID_QAXINavigateObjectMove = {
    0xB4987BD6, 0x8C5A, 0x4E5C, {0x99, 0xBF, 0x20, 0x2A, 0x8E, 0x6D, 0xDD, 0x15}};
// QAXBaseUnknown repeats the base class given in the header, as it does for the other interfaces
// here.
QAXImplementInterface(QAXINavigateObjectMove, QAXBaseUnknown, "Navigator");
QAXINavigateObjectMove::~QAXINavigateObjectMove() = default;
QAXDeclaredInterfaceRow(QAXINavigateObjectMove);

// {4F55248F-1E1D-441B-BA32-03AA0C78AFB1}
const IID IID_QAXINavigElement = {
    0x4F55248F, 0x1E1D, 0x441B, {0xBA, 0x32, 0x03, 0xAA, 0x0C, 0x78, 0xAF, 0xB1}};
QAXImplementInterface(QAXINavigElement, QAXBaseUnknown, "Navigator");
QAXINavigElement::~QAXINavigElement() = default;
QAXDeclaredInterfaceRow(QAXINavigElement);

// {E9C4FEC4-4367-4EDC-AF92-37A59A8844AB}
const IID IID_QAXINavigModify = {
    0xE9C4FEC4, 0x4367, 0x4EDC, {0xAF, 0x92, 0x37, 0xA5, 0x9A, 0x88, 0x44, 0xAB}};
QAXImplementInterface(QAXINavigModify, QAXBaseUnknown, "Navigator");
QAXINavigModify::~QAXINavigModify() = default;
QAXDeclaredInterfaceRow(QAXINavigModify);

// {02C2967F-E6A7-4E95-A32F-74B7D8A403DD}
const IID IID_QAXIGraphNode = {
    0x02C2967F, 0xE6A7, 0x4E95, {0xA3, 0x2F, 0x74, 0xB7, 0xD8, 0xA4, 0x03, 0xDD}};
QAXImplementInterface(QAXIGraphNode, QAXBaseUnknown, "Navigator");
QAXIGraphNode::~QAXIGraphNode() = default;
QAXDeclaredInterfaceRow(QAXIGraphNode);

// {2B2DDC94-D6B9-4499-958D-81938835123E}
const IID IID_QAXImplViewer = {
    0x2B2DDC94, 0xD6B9, 0x4499, {0x95, 0x8D, 0x81, 0x93, 0x88, 0x35, 0x12, 0x3E}};
QAXImplementInterface(QAXImplViewer, QAXBaseUnknown, "Navigator");
QAXImplViewer::~QAXImplViewer() = default;
QAXDeclaredInterfaceRow(QAXImplViewer);
