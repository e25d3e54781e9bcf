/*
 * Instantiates one item into a target document by way of a temporary catalog. A run first obtains
 * a description of the item, linked to a knowledge template, to a document id, or to a family
 * member generated from a design table. That description is kept as the current one, and the last
 * step wraps it in a catalog link and hands it to the instantiation command. The helpers share the
 * temporary catalog, its root chapter, the current description and the return code, so the
 * description has to exist before the last step. Failures reach the caller as the return code,
 * while the helpers pass HRESULTs among themselves.
 */
#include "QAXTRZInstantiation.h"

#include <functional>
#include <memory>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogLink.h"
#include "QAXCatalogProtectedServices.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmEditor.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogLink.h"
#include "QAXIContainer.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIDesignTable.h"
#include "QAXIDocId.h"
#include "QAXIDocRoots.h"
#include "QAXIEditor.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXJomRunCmd.h"
#include "QAXJomSettings.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"

QAXKelvoryClassWithoutCreation(QAXTRZInstantiation, 1, QAXBaseUnknown, "QAXNull");

QAXTRZInstantiation::QAXTRZInstantiation(const QAXDocument& iDocument)
    : _document(const_cast<QAXDocument*>(&iDocument)) {
  _document->AddRef();
}

// The description and the chapter belong to the temporary catalog, so their references go before
// the catalog is removed. The target document's reference goes last.
QAXTRZInstantiation::~QAXTRZInstantiation() {
  if (_description)
    _description->Release();
  if (_rootChapter)
    _rootChapter->Release();
  if (_tmpCatalog)
    QAXDocumentServices::Remove(_tmpCatalog);
  if (_document)
    _document->Release();
}

// Tries the document's single knowledge template first and falls back to the document id when none
// can be retrieved. A missing template is therefore no error; the code becomes -1 when the
// description cannot be made or the instantiation fails.
TRZInstantiationRC QAXTRZInstantiation::RunItemInstantiation(const QAXIDocId& iDocId,
                                                             const QAXUnicodeString& iName) {
  if (FAILED(ActivateUIActiveDoc())) {
    _returnCode = -5;
    return _returnCode;
  }
  QAXIDocId* id = const_cast<QAXIDocId*>(&iDocId);
  QAXILinkableObject* knowledgeTemplate = nullptr;
  HRESULT made = E_FAIL;
  if (SUCCEEDED(RetrieveKnowledgeTemplate(id, knowledgeTemplate)) && knowledgeTemplate) {
    QAXICatalogDescription* description = nullptr;
    made = CreateDescription(iName, knowledgeTemplate, description);
    // The run gives back its own reference here; the one held in _description keeps the item alive
    // for Instantiate.
    if (description)
      description->Release();
    knowledgeTemplate->Release();
    if (FAILED(made))
      _returnCode = -1;
  } else {
    QAXICatalogDescription* description = nullptr;
    made = CreateDescription(iName, iDocId, description);
    if (description)
      description->Release();
    if (FAILED(made))
      _returnCode = -1;
  }
  if (SUCCEEDED(made) && SUCCEEDED(Instantiate()))
    _returnCode = 0;
  return _returnCode;
}

TRZInstantiationRC QAXTRZInstantiation::RunItemInstantiationFromGenericPart(
    const QAXIDocId& iDocId, unsigned char iFromFamily, const QAXUnicodeString& iName) {
  // -1 stands for no settings. It needs its own test below, because all its bits are set and it
  // would otherwise pass as a mode with bit 1.
  int mode = -1;
  if (QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1))
    mode = settings->GetResolvedComponentsMode();
  if (mode == 4)
    return -7;
  // Mode 5 ends here with the code unchanged, 0 on a new object, while modes 2 and 6 go on.
  if (mode != -1 && (mode & 1))
    return _returnCode;
  if (!iFromFamily)
    return RunItemInstantiation(iDocId, iName);
  QAXICatalogDescription* description = nullptr;
  if (SUCCEEDED(CreateDescriptionFromFamily(iName, iDocId, description)) &&
      SUCCEEDED(Instantiate()))
    _returnCode = 0;
  if (description)
    description->Release();
  return _returnCode;
}

// Makes the target document's editor the current one before anything is created. A document that
// has no editor gives -5 and the run stops.
HRESULT QAXTRZInstantiation::ActivateUIActiveDoc() {
  QAXIEditor_var editing(static_cast<QAXBaseUnknown*>(_document));
  QAXFrmEditor* editor = !!editing ? editing->GetEditor() : nullptr;
  if (!editor) {
    _returnCode = -5;
    return E_FAIL;
  }
  QAXFrmEditor::SetCurrentEditor(editor);
  editor->Activate();
  editor->Release();
  return S_OK;
}

// Succeeds only for a document with exactly one template; none or several give E_FAIL, which the
// callers take as a reason to link the document itself. The template comes with a reference that
// the caller releases.
HRESULT QAXTRZInstantiation::RetrieveKnowledgeTemplate(QAXIDocId* iDocId,
                                                       QAXILinkableObject*& oTemplate) {
  oTemplate = nullptr;
  QAXDocument* document = nullptr;
  if (!iDocId || FAILED(QAXDocumentServices::Open(iDocId, document, 0)) || !document)
    return E_FAIL;
  QAXIContainer* container = nullptr;
  QAXIContainerOfDocument_var ofDocument(static_cast<QAXBaseUnknown*>(document));
  if (!!ofDocument) {
    container = ofDocument->GetSpecContainer();
  } else {
    // Without the container interface, the container is reached through the first root, list
    // positions starting at 1. An empty or missing root list leaves it null and ends in E_FAIL.
    QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(document));
    std::unique_ptr<QAXListValQAXBaseUnknown_var> all(!!roots ? roots->GetDocRoots() : nullptr);
    QAXISpecObject_var root(all && all->Size() >= 1 ? (QAXBaseUnknown*)(*all)[1] : nullptr);
    container = !!root ? root->GetFeatContainer() : nullptr;
  }
  if (!container)
    return E_FAIL;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> templates(
      container->ListMembers("QAXIDocumentTemplate"));
  container->Release();
  if (!templates || templates->Size() != 1)
    return E_FAIL;
  void* linkable = nullptr;
  const HRESULT hr = (*templates)[1]->QueryInterface(IID_QAXILinkableObject, &linkable);
  oTemplate = static_cast<QAXILinkableObject*>(linkable);
  return oTemplate ? S_OK : (FAILED(hr) ? hr : E_FAIL);
}

// Makes a new catalog document, initialises it and creates one root chapter in its root container.
// A failure at any of these steps sets -1.
HRESULT QAXTRZInstantiation::CreateTmpCatalog() {
  QAXDocument* catalog = nullptr;
  if (FAILED(QAXDocumentServices::New("catalog", catalog)) || !catalog) {
    _returnCode = -1;
    return E_FAIL;
  }
  // Stored before the remaining steps, so that the destructor removes the catalog even when no
  // chapter can be made.
  _tmpCatalog = catalog;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(catalog));
  QAXBaseUnknown* root = nullptr;
  if (!!init) {
    init->Init(true);
    root = init->GetRootContainer("QAXIContainer");
  }
  QAXICatalogChapterFactory_var factory(root);
  if (root)
    root->Release();
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->CreateChapter("RootChapterTmp", 1, chapter)) || !chapter) {
    if (chapter)
      chapter->Release();
    _returnCode = -1;
    return E_FAIL;
  }
  if (_rootChapter)
    _rootChapter->Release();
  _rootChapter = chapter;
  return S_OK;
}

// Holds the steps shared by both CreateDescription overloads, which differ only in the link they
// pass in. The new description replaces the current one only after naming and linking have
// succeeded.
HRESULT QAXTRZInstantiation::CreateLinkedDescription(
    const QAXUnicodeString& iName, const std::function<HRESULT(QAXICatalogDescription&)>& iLink,
    QAXICatalogDescription*& oDescription) {
  oDescription = nullptr;
  if (FAILED(CreateTmpCatalog()))
    return E_FAIL;
  QAXICatalogDescription* description = nullptr;
  if (FAILED(_rootChapter->AddDescription(description, nullptr)) || !description)
    return E_FAIL;
  HRESULT hr = description->SetName(iName);
  if (SUCCEEDED(hr))
    hr = iLink(*description);
  if (FAILED(hr)) {
    description->Release();
    return hr;
  }
  if (_description)
    _description->Release();
  _description = description;
  // Two references result: the one from AddDescription goes to the caller, this one belongs to
  // _description.
  _description->AddRef();
  oDescription = description;
  return S_OK;
}

HRESULT QAXTRZInstantiation::CreateDescription(const QAXUnicodeString& iName,
                                               QAXILinkableObject* iObject,
                                               QAXICatalogDescription*& oDescription) {
  return CreateLinkedDescription(
      iName, [iObject](QAXICatalogDescription& ioMade) { return ioMade.SetObject(iObject); },
      oDescription);
}

HRESULT QAXTRZInstantiation::CreateDescription(const QAXUnicodeString& iName,
                                               const QAXIDocId& iDocId,
                                               QAXICatalogDescription*& oDescription) {
  // Capturing the id by reference is enough, as the link function runs before
  // CreateLinkedDescription returns.
  return CreateLinkedDescription(
      iName,
      [&iDocId](QAXICatalogDescription& ioMade) {
        return ioMade.SetObjectDocId(const_cast<QAXIDocId*>(&iDocId));
      },
      oDescription);
}

// Generates a whole family from the first design table and picks the member whose name equals
// iName. The return code is set here, because the run operation adds none of its own on this path.
HRESULT QAXTRZInstantiation::CreateDescriptionFromFamily(const QAXUnicodeString& iName,
                                                         const QAXIDocId& iDocId,
                                                         QAXICatalogDescription*& oDescription) {
  oDescription = nullptr;
  if (iName.IsEmpty()) {
    _returnCode = -2;
    return E_INVALIDARG;
  }
  QAXListValQAXBaseUnknown_var* tables = nullptr;
  // No lock is asked for and no message is wanted; the list that comes back is deleted here.
  HRESULT hr = QAXCatalogProtectedServices::FindDesignTablesInDoc(
      tables, const_cast<QAXIDocId*>(&iDocId), 1, 0, nullptr);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(tables);
  if (FAILED(hr)) {
    _returnCode = -1;
    return hr;
  }
  QAXIDesignTable_var table(tables && tables->Size() >= 1 ? (QAXBaseUnknown*)(*tables)[1]
                                                          : nullptr);
  // No table: no description, and the instantiation that follows fails.
  if (!table)
    return hr;
  if (FAILED(CreateTmpCatalog()))
    return E_FAIL;
  QAXICatalogChapterPrivate_var family(_rootChapter);
  QAXUnicodeString message;
  QAXListValQAXICatalogDescription_var created;
  if (!family ||
      FAILED(family->CreateFamilyFromDesignTable(table, message, &created, ResolutionDefault, 0))) {
    _returnCode = -1;
    return E_FAIL;
  }
  for (int i = 1; i <= created.Size(); ++i) {
    QAXICatalogDescription* member = created[i];
    QAXUnicodeString name;
    if (!member || FAILED(member->GetName(name)) || !(name == iName))
      continue;
    // Only a name that no member has gives -3; a failed resolution is a failure.
    hr = member->ResolvedDocumentFromDesignTable();
    if (FAILED(hr)) {
      _returnCode = -1;
      return hr;
    }
    // If the resolved document has exactly one template, the member is linked to that. Otherwise
    // it keeps the link it got from the resolution, and the run still goes on.
    QAXIDocId* resolvedId = nullptr;
    QAXILinkableObject* knowledgeTemplate = nullptr;
    if (SUCCEEDED(member->GetObjectDocId(resolvedId)) && resolvedId &&
        SUCCEEDED(RetrieveKnowledgeTemplate(resolvedId, knowledgeTemplate)) && knowledgeTemplate)
      member->SetObject(knowledgeTemplate);
    if (knowledgeTemplate)
      knowledgeTemplate->Release();
    if (resolvedId)
      resolvedId->Release();
    if (_description)
      _description->Release();
    _description = member;
    // One reference is for _description and the next for the caller; the list of created members
    // keeps its own.
    _description->AddRef();
    member->AddRef();
    oDescription = member;
    return S_OK;
  }
  _returnCode = -3;
  return E_FAIL;
}

// Works on _description alone, so a run that left it null ends here with -1.
HRESULT QAXTRZInstantiation::Instantiate() {
  if (!_description) {
    _returnCode = -1;
    return E_FAIL;
  }
  QAXCatalogLink* link = new QAXCatalogLink;
  link->SetPointedDescription(_description);
  QAXICatalogLink_var asLink(static_cast<QAXBaseUnknown*>(link));
  const HRESULT hr = QAXJomRunCmd::RunInstantiateLink(asLink, nullptr, 1, 0);
  // The handle's reference is dropped before the one that came with new.
  asLink = NULL_var;
  link->Release();
  if (FAILED(hr))
    _returnCode = -1;
  return hr;
}
