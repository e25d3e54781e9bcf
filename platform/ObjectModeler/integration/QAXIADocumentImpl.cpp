/*
 * Answers automation calls on a document by running each operation as a lambda inside Hooked,
 * which reports its number before the call and its result after. Operations that read or change
 * the document fetch it anew through Document(), since it can die while the extension is still
 * held. Layer, filter and hidden-element settings live in the extension itself and work without a
 * document. The application object is shared by the whole process. Hook numbers are written by
 * hand at each call and must stay unique, because the log identifies an operation by nothing else.
 */
#include "QAXIADocumentImpl.h"

#include "QAXAutomationHooks.h"
#include "QAXByNameIndex.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXIExportTypeManager.h"
#include "QAXObject.h"
#include "QAXPath.h"

QAXImplementClass(QAXIADocumentImpl, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "ObjectModeler");

namespace {

// Returns a reference to the static pointer, so SetApplication can assign through it.
QAXBaseUnknown*& Application() {
  static QAXBaseUnknown* application = nullptr;
  return application;
}

// A null BSTR becomes an empty string.
QAXUnicodeString FromBSTR(const BSTR& iText) {
  QAXUnicodeString s;
  if (iText)
    s.BuildFromBSTR(iText);
  return s;
}

HRESULT ToBSTR(const QAXUnicodeString& iText, BSTR& oText) {
  // Cleared first, so the caller has a defined value to test even if the conversion fails.
  oText = nullptr;
  return iText.ConvertToBSTR(&oText);
}

// Runs one operation between the two hooks.
template <class F> HRESULT Hooked(QAXIADocumentImpl* iSelf, int iHook, F&& iCall) {
  void* context = nullptr;
  ExitBeforeCall(iSelf, iHook, context);
  // An early return inside an operation leaves only its lambda and lands here, so the after-hook
  // still runs.
  HRESULT hr = iCall();
  ExitAfterCall(iSelf, iHook, context, hr);
  return hr;
}

} // namespace

QAXIADocumentImpl::~QAXIADocumentImpl() = default;

QAXDocument* QAXIADocumentImpl::Document() {
  // The cast gives null when the component is missing or is not a document; a dead document is
  // treated the same way.
  auto* doc = dynamic_cast<QAXDocument*>(GetImpl());
  return doc && !doc->IsDead() ? doc : nullptr;
}

void QAXIADocumentImpl::SetApplication(QAXBaseUnknown* iApplication) {
  // AddRef comes before Release so that setting the current object again cannot destroy it in
  // between.
  if (iApplication)
    iApplication->AddRef();
  if (Application())
    Application()->Release();
  Application() = iApplication;
}

namespace {
HRESULT ApplicationObject(QAXBaseUnknown*& oApplication) {
  // Made on the first request and never released, so the creation reference keeps it alive for the
  // process. The AddRef below is the caller's own.
  static QAXBaseUnknown* fallback = new QAXObject("QAXApplication");
  oApplication = Application() ? Application() : fallback;
  oApplication->AddRef();
  return S_OK;
}
} // namespace

HRESULT QAXIADocumentImpl::get_Application(QAXBaseUnknown*& oApplication) {
  return Hooked(this, 1, [&] { return ApplicationObject(oApplication); });
}

HRESULT QAXIADocumentImpl::get_Parent(QAXBaseUnknown*& oParent) {
  return Hooked(this, 2, [&] { return ApplicationObject(oParent); });
}

HRESULT QAXIADocumentImpl::get_Name(BSTR& oName) {
  return Hooked(this, 3, [&] {
    QAXDocument* doc = Document();
    return doc ? ToBSTR(doc->displayName(), oName) : E_FAIL;
  });
}

HRESULT QAXIADocumentImpl::put_Name(const BSTR& iName) {
  return Hooked(this, 4, [&] {
    QAXDocument* doc = Document();
    if (!doc)
      return E_FAIL;
    doc->SetDisplayName(FromBSTR(iName));
    return S_OK;
  });
}

QAXBaseUnknown* QAXIADocumentImpl::FindByName(const BSTR& iName) {
  QAXDocument* doc = Document();
  if (!doc)
    return nullptr;
  QAXIContainer* compound = doc->GetCompoundContainer();
  // The list is owned here and deleted on every return path; the compound container is needed only
  // to produce it.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> containers(compound->ListMembers("QAXIContainer"));
  compound->Release();
  const QAXUnicodeString name = FromBSTR(iName);
  for (const QAXBaseUnknown_var& c : *containers) {
    QAXIContainer_var container(c);
    void* found = nullptr;
    // The cast from void* is valid only because IID_QAXBaseUnknown is requested. No AddRef
    // follows: the reference from FindMember goes on to the caller. The first container with a
    // match ends the search.
    if (container && SUCCEEDED(container->FindMember(name, IID_QAXBaseUnknown, &found)))
      return static_cast<QAXBaseUnknown*>(found);
  }
  return nullptr;
}

HRESULT QAXIADocumentImpl::GetItem(const BSTR& iName, QAXBaseUnknown*& oItem) {
  return Hooked(this, 5, [&] {
    // FindByName returns null both for no document and for no match, so this test is what
    // separates E_FAIL from S_OK with a null item.
    if (!Document())
      return E_FAIL;
    oItem = FindByName(iName);
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::get_FullName(BSTR& oName) {
  return Hooked(this, 6, [&] {
    QAXDocument* doc = Document();
    return doc ? ToBSTR(doc->StorageName(), oName) : E_FAIL;
  });
}

HRESULT QAXIADocumentImpl::get_Path(BSTR& oPath) {
  return Hooked(this, 7, [&] {
    QAXDocument* doc = Document();
    if (!doc)
      return E_FAIL;
    // For a document never saved, dir stays empty and the caller gets an empty path with S_OK.
    QAXUnicodeString dir, file;
    if (!doc->StorageName().IsEmpty())
      QAXSplitPath(doc->StorageName(), dir, file);
    return ToBSTR(dir, oPath);
  });
}

HRESULT QAXIADocumentImpl::get_ReadOnly(short& oReadOnly) {
  return Hooked(this, 8, [&] {
    // Set before the document test, so the value is defined even with E_FAIL.
    oReadOnly = 0;
    return Document() ? S_OK : E_FAIL;
  });
}

HRESULT QAXIADocumentImpl::get_Saved(short& oSaved) {
  return Hooked(this, 9, [&] {
    QAXDocument* doc = Document();
    if (!doc)
      return E_FAIL;
    oSaved = doc->IsDirty() ? 0 : 1;
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::get_SeeHiddenElements(short& oSee) {
  return Hooked(this, 10, [&] {
    oSee = _seeHidden;
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::put_SeeHiddenElements(short iSee) {
  return Hooked(this, 11, [&] {
    // Any non-zero value is stored as 1, so the usual automation true, -1, reads back as 1.
    _seeHidden = iSee ? 1 : 0;
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::get_Cameras(QAXBaseUnknown*& oCameras) {
  return Hooked(this, 12, [&] {
    // Set to null so that a caller ignoring E_NOTIMPL does not release a stale pointer.
    oCameras = nullptr;
    return E_NOTIMPL;
  });
}

HRESULT QAXIADocumentImpl::get_Selection(QAXBaseUnknown*& oSelection) {
  return Hooked(this, 13, [&] {
    oSelection = nullptr;
    return E_NOTIMPL;
  });
}

HRESULT QAXIADocumentImpl::get_CurrentLayer(BSTR& oLayer) {
  return Hooked(this, 14, [&] { return ToBSTR(_layer, oLayer); });
}

HRESULT QAXIADocumentImpl::put_CurrentLayer(const BSTR& iLayer) {
  return Hooked(this, 15, [&] {
    _layer = FromBSTR(iLayer);
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::get_CurrentFilter(BSTR& oFilter) {
  return Hooked(this, 16, [&] { return ToBSTR(_filter, oFilter); });
}

HRESULT QAXIADocumentImpl::put_CurrentFilter(const BSTR& iFilter) {
  return Hooked(this, 17, [&] {
    _filter = FromBSTR(iFilter);
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::CreateFilter(const BSTR& iName, const BSTR& iDefinition) {
  return Hooked(this, 18, [&] {
    const QAXUnicodeString name = FromBSTR(iName);
    if (name.IsEmpty())
      return E_FAIL;
    // Filters are keyed by the exact UTF-16 text, so names differing in case are separate.
    // Creating an existing name replaces its definition.
    _filters[name.Units()] = FromBSTR(iDefinition);
    return S_OK;
  });
}

HRESULT QAXIADocumentImpl::RemoveFilter(const BSTR& iName) {
  // erase returns the number removed, 1 or 0, so an unknown name gives E_FAIL. So does an empty
  // one, which CreateFilter refuses to store.
  return Hooked(this, 19, [&] { return _filters.erase(FromBSTR(iName).Units()) ? S_OK : E_FAIL; });
}

HRESULT QAXIADocumentImpl::Indicate2D(const BSTR&, QAXBaseUnknown*& oResult) {
  return Hooked(this, 20, [&] {
    oResult = nullptr;
    return E_NOTIMPL;
  });
}

HRESULT QAXIADocumentImpl::Indicate3D(QAXBaseUnknown*, const BSTR&, QAXBaseUnknown*& oResult) {
  return Hooked(this, 21, [&] {
    oResult = nullptr;
    return E_NOTIMPL;
  });
}

HRESULT QAXIADocumentImpl::CreateReferenceFromName(const BSTR& iName, QAXBaseUnknown*& oReference) {
  return Hooked(this, 22, [&] {
    oReference = FindByName(iName);
    return oReference ? S_OK : E_FAIL;
  });
}

HRESULT QAXIADocumentImpl::NewWindow(QAXBaseUnknown*& oWindow) {
  return Hooked(this, 23, [&] {
    oWindow = nullptr;
    return E_NOTIMPL;
  });
}

HRESULT QAXIADocumentImpl::Activate() {
  return Hooked(this, 24, [&] { return Document() ? S_OK : E_FAIL; });
}

HRESULT QAXIADocumentImpl::Save() {
  return Hooked(this, 25, [&] { return QAXDocumentServices::Save(Document()); });
}

HRESULT QAXIADocumentImpl::SaveAs(const BSTR& iPath) {
  return Hooked(this, 26,
                [&] { return QAXDocumentServices::SaveAs(Document(), FromBSTR(iPath), "", 0); });
}

HRESULT QAXIADocumentImpl::ExportData(const BSTR& iPath, const BSTR& iFormat) {
  return Hooked(this, 27, [&] {
    QAXDocument* doc = Document();
    if (!doc)
      return E_FAIL;
    // Type "QAXPart" with format "stp" looks up "QAXPart_stp"; the format is used as given, with
    // no change of case.
    const std::string type = doc->GetType().Str() + "_" + FromBSTR(iFormat).ToUTF8();
    QAXBaseUnknown* made = QAXCreateByName(type.c_str(), "QAXIExportTypeManager");
    if (!made)
      return E_FAIL;
    // The cast relies on the object having been requested above as QAXIExportTypeManager.
    auto* manager = static_cast<QAXIExportTypeManager*>(made);
    HRESULT hr = manager->ExportFromDocument(doc, FromBSTR(iPath));
    made->Release();
    return hr;
  });
}

HRESULT QAXIADocumentImpl::Close() {
  // The extension may go away with its document, so nothing after Remove should read its members.
  // Hooked only passes the pointer on, and ExitAfterCall ignores it.
  return Hooked(this, 28, [&] { return QAXDocumentServices::Remove(Document(), 0); });
}

HRESULT QAXIADocumentImpl::GetWorkbench(const BSTR&, QAXBaseUnknown*& oWorkbench) {
  return Hooked(this, 29, [&] {
    oWorkbench = nullptr;
    return E_NOTIMPL;
  });
}
