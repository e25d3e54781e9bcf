// Identifiers and metaclasses of the document interfaces; each is declared to the dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXIContainer.h"
#include "QAXIFactoryOfContainers.h"
#include "QAXIDocEvents.h"
#include "QAXInit.h"
#include "QAXILinkableObject.h"
#include "QAXIAlias.h"
#include "QAXIDocRoots.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIDocumentTemplate.h"
#include "QAXIDocAlias.h"
#include "QAXIEditor.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"
#include "QAXIExternalLinks.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinkValuate.h"
#include "QAXIBreak.h"
#include "QAXISynchronize.h"
#include "QAXITime.h"
#include "QAXIUnload.h"
#include "LifeCycleObject.h"
#include "QAXIDocId.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocEnvDocNames.h"
#include "QAXIReporter.h"
#include "QAXISaveLoadError.h"

// {60DE0A83-957B-59F7-9B23-D17BE869DAAA}
const IID IID_QAXIContainer = {
    0x60DE0A83, 0x957B, 0x59F7, {0x9B, 0x23, 0xD1, 0x7B, 0xE8, 0x69, 0xDA, 0xAA}};
// The identifier above is its text form split into fields: the first three groups become one
// 32-bit and two 16-bit numbers, and the last two become eight bytes in written order, so
// 9B23-D17BE869DAAA gives 0x9B, 0x23, 0xD1 and so on to 0xAA. FindMember and ListMembersHere
// select an interface by such a value, so no two interfaces may share one.
QAXImplementInterface(QAXIContainer, QAXBaseUnknown, "ObjectModeler");
// Defaulted outside the class, this is the one definition of the destructor the header declares; a
// second one elsewhere would break the one-definition rule. The same holds for the destructors
// below.
QAXIContainer::~QAXIContainer() = default;
// The row names the interface alone. The rows in QAXDocumentExt.cpp instead pair a class with an
// interface, so this one declares that the interface exists, not who answers it.
QAXDeclaredInterfaceRow(QAXIContainer);

// {B2C848EE-9BF4-5CA2-8510-B32EB3B634B3}
const IID IID_QAXIFactoryOfContainers = {
    0xB2C848EE, 0x9BF4, 0x5CA2, {0x85, 0x10, 0xB3, 0x2E, 0xB3, 0xB6, 0x34, 0xB3}};
// Its tie forwards CreateContainer, which takes three strings and answers a plain QAXBaseUnknown,
// so a caller that needs QAXIContainer has to ask the result for it.
QAXImplementInterface(QAXIFactoryOfContainers, QAXBaseUnknown, "ObjectModeler");
QAXIFactoryOfContainers::~QAXIFactoryOfContainers() = default;
QAXDeclaredInterfaceRow(QAXIFactoryOfContainers);

// {AB587E77-F54E-5885-87CE-EBE8C941FF9F}
const IID IID_QAXIDocEvents = {
    0xAB587E77, 0xF54E, 0x5885, {0x87, 0xCE, 0xEB, 0xE8, 0xC9, 0x41, 0xFF, 0x9F}};
// Documents answer this through QAXDocumentExt, which passes subscriptions on to the document's
// own publisher.
QAXImplementInterface(QAXIDocEvents, QAXBaseUnknown, "ObjectModeler");
QAXIDocEvents::~QAXIDocEvents() = default;
QAXDeclaredInterfaceRow(QAXIDocEvents);

// {7A16C6D0-1C63-5E69-9B70-E660C9703DA2}
const IID IID_QAXInit = {
    0x7A16C6D0, 0x1C63, 0x5E69, {0x9B, 0x70, 0xE6, 0x60, 0xC9, 0x70, 0x3D, 0xA2}};
// Handled as an interface like its neighbours although its name lacks the I: it has its own
// identifier, metaclass and row.
QAXImplementInterface(QAXInit, QAXBaseUnknown, "ObjectModeler");
QAXInit::~QAXInit() = default;
QAXDeclaredInterfaceRow(QAXInit);

// {7CBA481B-8C10-5284-8B1B-5FA059F338F8}
const IID IID_QAXILinkableObject = {
    0x7CBA481B, 0x8C10, 0x5284, {0x8B, 0x1B, 0x5F, 0xA0, 0x59, 0xF3, 0x38, 0xF8}};
// For a document, QAXDocumentExt makes the link name afresh on each call and keeps no copy.
QAXImplementInterface(QAXILinkableObject, QAXBaseUnknown, "ObjectModeler");
QAXILinkableObject::~QAXILinkableObject() = default;
QAXDeclaredInterfaceRow(QAXILinkableObject);

// {9D2131B3-DA45-5684-82AF-7F8ABC4BEA3B}
const IID IID_QAXIAlias = {
    0x9D2131B3, 0xDA45, 0x5684, {0x82, 0xAF, 0x7F, 0x8A, 0xBC, 0x4B, 0xEA, 0x3B}};
// QAXDocumentExt maps the alias onto the document's display name, so setting it does not move
// where the next save writes.
QAXImplementInterface(QAXIAlias, QAXBaseUnknown, "ObjectModeler");
QAXIAlias::~QAXIAlias() = default;
QAXDeclaredInterfaceRow(QAXIAlias);

// {8A741C02-9447-51E5-B319-46CB00162BBA}
const IID IID_QAXIDocRoots = {
    0x8A741C02, 0x9447, 0x51E5, {0xB3, 0x19, 0x46, 0xCB, 0x00, 0x16, 0x2B, 0xBA}};
QAXImplementInterface(QAXIDocRoots, QAXBaseUnknown, "ObjectModeler");
QAXIDocRoots::~QAXIDocRoots() = default;
QAXDeclaredInterfaceRow(QAXIDocRoots);

// {1DF047A4-CC97-5CD5-81EF-4D597FE332D7}
const IID IID_QAXIContainerOfDocument = {
    0x1DF047A4, 0xCC97, 0x5CD5, {0x81, 0xEF, 0x4D, 0x59, 0x7F, 0xE3, 0x32, 0xD7}};
// Its tie forwards one call without arguments, GetSpecContainer, whose result is the QAXIContainer
// defined at the top.
QAXImplementInterface(QAXIContainerOfDocument, QAXBaseUnknown, "ObjectModeler");
QAXIContainerOfDocument::~QAXIContainerOfDocument() = default;
QAXDeclaredInterfaceRow(QAXIContainerOfDocument);

// {956EB7FA-B977-5824-8FBE-632B2883D445}
const IID IID_QAXIDocumentTemplate = {
    0x956EB7FA, 0xB977, 0x5824, {0x8F, 0xBE, 0x63, 0x2B, 0x28, 0x83, 0xD4, 0x45}};
QAXImplementInterface(QAXIDocumentTemplate, QAXBaseUnknown, "ObjectModeler");
QAXIDocumentTemplate::~QAXIDocumentTemplate() = default;
QAXDeclaredInterfaceRow(QAXIDocumentTemplate);

// {C4754917-63BC-53FB-861C-8521C74AD830}
const IID IID_QAXIDocAlias = {
    0xC4754917, 0x63BC, 0x53FB, {0x86, 0x1C, 0x85, 0x21, 0xC7, 0x4A, 0xD8, 0x30}};
// Separate from QAXIAlias in spite of the close name: the identifiers differ, and QAXDocumentExt
// is tied to QAXIAlias and not to this one.
QAXImplementInterface(QAXIDocAlias, QAXBaseUnknown, "ObjectModeler");
QAXIDocAlias::~QAXIDocAlias() = default;
QAXDeclaredInterfaceRow(QAXIDocAlias);

// {1ACBD9C6-F2F1-58F3-A1D8-130EE394B56A}
const IID IID_QAXIEditor = {
    0x1ACBD9C6, 0xF2F1, 0x58F3, {0xA1, 0xD8, 0x13, 0x0E, 0xE3, 0x94, 0xB5, 0x6A}};
QAXImplementInterface(QAXIEditor, QAXBaseUnknown, "ObjectModeler");
QAXIEditor::~QAXIEditor() = default;
QAXDeclaredInterfaceRow(QAXIEditor);

// {EC080C17-FC56-538B-ABBF-0EF4DB744F80}
const IID IID_QAXIDataObject = {
    0xEC080C17, 0xFC56, 0x538B, {0xAB, 0xBF, 0x0E, 0xF4, 0xDB, 0x74, 0x4F, 0x80}};
QAXImplementInterface(QAXIDataObject, QAXBaseUnknown, "ObjectModeler");
QAXIDataObject::~QAXIDataObject() = default;
QAXDeclaredInterfaceRow(QAXIDataObject);

// {99217980-4CD8-5520-9B56-A8E5AD63ECB4}
const IID IID_QAXIExportTypeManager = {
    0x99217980, 0x4CD8, 0x5520, {0x9B, 0x56, 0xA8, 0xE5, 0xAD, 0x63, 0xEC, 0xB4}};
QAXImplementInterface(QAXIExportTypeManager, QAXBaseUnknown, "ObjectModeler");
QAXIExportTypeManager::~QAXIExportTypeManager() = default;
QAXDeclaredInterfaceRow(QAXIExportTypeManager);

// {4902575D-239A-59A5-A34F-C963DD259567}
const IID IID_QAXIExternalLinks = {
    0x4902575D, 0x239A, 0x59A5, {0xA3, 0x4F, 0xC9, 0x63, 0xDD, 0x25, 0x95, 0x67}};
// The four external-link interfaces from here on each give QAXBaseUnknown as base, so in the
// metaclasses none is a kind of another. Support for one says nothing about the other three.
QAXImplementInterface(QAXIExternalLinks, QAXBaseUnknown, "ObjectModeler");
QAXIExternalLinks::~QAXIExternalLinks() = default;
QAXDeclaredInterfaceRow(QAXIExternalLinks);

// {0452120F-9198-50B0-9E1F-42DE43719C13}
const IID IID_QAXIExternalLink = {
    0x0452120F, 0x9198, 0x50B0, {0x9E, 0x1F, 0x42, 0xDE, 0x43, 0x71, 0x9C, 0x13}};
// One letter away from QAXIExternalLinks but a distinct interface; take care to use the matching
// identifier, since both have the type IID and the compiler cannot tell them apart.
QAXImplementInterface(QAXIExternalLink, QAXBaseUnknown, "ObjectModeler");
QAXIExternalLink::~QAXIExternalLink() = default;
QAXDeclaredInterfaceRow(QAXIExternalLink);

// {573F25DA-AB64-5095-8BAA-3F606ECE12EE}
const IID IID_QAXIExternalLinkType = {
    0x573F25DA, 0xAB64, 0x5095, {0x8B, 0xAA, 0x3F, 0x60, 0x6E, 0xCE, 0x12, 0xEE}};
QAXImplementInterface(QAXIExternalLinkType, QAXBaseUnknown, "ObjectModeler");
QAXIExternalLinkType::~QAXIExternalLinkType() = default;
QAXDeclaredInterfaceRow(QAXIExternalLinkType);

// {086DAA63-C44C-53FB-A151-68687F1005CC}
const IID IID_QAXIExternalLinkValuate = {
    0x086DAA63, 0xC44C, 0x53FB, {0xA1, 0x51, 0x68, 0x68, 0x7F, 0x10, 0x05, 0xCC}};
QAXImplementInterface(QAXIExternalLinkValuate, QAXBaseUnknown, "ObjectModeler");
QAXIExternalLinkValuate::~QAXIExternalLinkValuate() = default;
QAXDeclaredInterfaceRow(QAXIExternalLinkValuate);

// {C205078A-A892-5E91-8A9D-714C2CC61773}
const IID IID_QAXIBreak = {
    0xC205078A, 0xA892, 0x5E91, {0x8A, 0x9D, 0x71, 0x4C, 0x2C, 0xC6, 0x17, 0x73}};
QAXImplementInterface(QAXIBreak, QAXBaseUnknown, "ObjectModeler");
QAXIBreak::~QAXIBreak() = default;
QAXDeclaredInterfaceRow(QAXIBreak);

// {D9572986-172E-5309-873C-689335B29B7C}
const IID IID_QAXISynchronize = {
    0xD9572986, 0x172E, 0x5309, {0x87, 0x3C, 0x68, 0x93, 0x35, 0xB2, 0x9B, 0x7C}};
QAXImplementInterface(QAXISynchronize, QAXBaseUnknown, "ObjectModeler");
QAXISynchronize::~QAXISynchronize() = default;
QAXDeclaredInterfaceRow(QAXISynchronize);

// {484C7557-AE85-5892-9A0F-491D9659B6D6}
const IID IID_QAXITime = {
    0x484C7557, 0xAE85, 0x5892, {0x9A, 0x0F, 0x49, 0x1D, 0x96, 0x59, 0xB6, 0xD6}};
QAXImplementInterface(QAXITime, QAXBaseUnknown, "ObjectModeler");
QAXITime::~QAXITime() = default;
QAXDeclaredInterfaceRow(QAXITime);

// {67AB1871-DCFE-5832-A7BC-556E7470D425}
const IID IID_QAXIUnload = {
    0x67AB1871, 0xDCFE, 0x5832, {0xA7, 0xBC, 0x55, 0x6E, 0x74, 0x70, 0xD4, 0x25}};
// Documents answer both this and LifeCycleObject below. Both routes end in
// QAXDocumentServices::Remove: Unload passes mode 0, while remove passes on the caller's mode.
QAXImplementInterface(QAXIUnload, QAXBaseUnknown, "ObjectModeler");
QAXIUnload::~QAXIUnload() = default;
QAXDeclaredInterfaceRow(QAXIUnload);

// {0C9C2C93-4DAA-5E7A-A95D-E90348618DB4}
const IID IID_LifeCycleObject = {
    0x0C9C2C93, 0x4DAA, 0x5E7A, {0xA9, 0x5D, 0xE9, 0x03, 0x48, 0x61, 0x8D, 0xB4}};
// The name has no QAX prefix, so the identifier is IID_LifeCycleObject and searches for the prefix
// miss it. Its tie forwards the single operation remove.
QAXImplementInterface(LifeCycleObject, QAXBaseUnknown, "ObjectModeler");
LifeCycleObject::~LifeCycleObject() = default;
QAXDeclaredInterfaceRow(LifeCycleObject);

// {5E709A00-CC0A-5FA3-8A2B-1C500DEE11FB}
const IID IID_QAXIDocId = {
    0x5E709A00, 0xCC0A, 0x5FA3, {0x8A, 0x2B, 0x1C, 0x50, 0x0D, 0xEE, 0x11, 0xFB}};
// QAXDocument::GetDocId makes a new object on every call, so two identifiers of the same document
// are different pointers and pointer equality does not tell whether the documents are the same.
QAXImplementInterface(QAXIDocId, QAXBaseUnknown, "ObjectModeler");
QAXIDocId::~QAXIDocId() = default;
QAXDeclaredInterfaceRow(QAXIDocId);

// {EBF936CA-C975-5435-B7D0-BB21B7F6C516}
const IID IID_QAXIDocEnvironment = {
    0xEBF936CA, 0xC975, 0x5435, {0xB7, 0xD0, 0xBB, 0x21, 0xB7, 0xF6, 0xC5, 0x16}};
// QAXDocument finds its environment by the name "File" and refuses the request once it is dead.
QAXImplementInterface(QAXIDocEnvironment, QAXBaseUnknown, "ObjectModeler");
QAXIDocEnvironment::~QAXIDocEnvironment() = default;
QAXDeclaredInterfaceRow(QAXIDocEnvironment);

// {0DD0D85E-A376-59CC-AD80-55C8184D8445}
const IID IID_QAXIDocEnvDocNames = {
    0x0DD0D85E, 0xA376, 0x59CC, {0xAD, 0x80, 0x55, 0xC8, 0x18, 0x4D, 0x84, 0x45}};
// Its metaclass derives from QAXBaseUnknown and not from QAXIDocEnvironment, so an environment
// does not offer it merely by being one.
QAXImplementInterface(QAXIDocEnvDocNames, QAXBaseUnknown, "ObjectModeler");
QAXIDocEnvDocNames::~QAXIDocEnvDocNames() = default;
QAXDeclaredInterfaceRow(QAXIDocEnvDocNames);

// {C3FDCBB4-BCD9-5221-8888-DC6A22F71977}
const IID IID_QAXIReporter = {
    0xC3FDCBB4, 0xBCD9, 0x5221, {0x88, 0x88, 0xDC, 0x6A, 0x22, 0xF7, 0x19, 0x77}};
QAXImplementInterface(QAXIReporter, QAXBaseUnknown, "ObjectModeler");
QAXIReporter::~QAXIReporter() = default;
QAXDeclaredInterfaceRow(QAXIReporter);

// {002F841B-251F-555E-9C55-67185F7061D1}
const IID IID_QAXISaveLoadError = {
    0x002F841B, 0x251F, 0x555E, {0x9C, 0x55, 0x67, 0x18, 0x5F, 0x70, 0x61, 0xD1}};
// An interface with its own identifier, distinct from the QAXInternalError object that Fail
// creates and records on the session.
QAXImplementInterface(QAXISaveLoadError, QAXBaseUnknown, "ObjectModeler");
QAXISaveLoadError::~QAXISaveLoadError() = default;
QAXDeclaredInterfaceRow(QAXISaveLoadError);
