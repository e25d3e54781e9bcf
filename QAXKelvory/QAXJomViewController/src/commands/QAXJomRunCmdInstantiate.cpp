#include <string>

#include "QAXApplicationFrame.h"
#include "QAXCatalogReporter.h"
#include "QAXCmdWorkshop.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogInstantiation.h"
#include "QAXICatalogLink.h"
#include "QAXIDocId.h"
#include "QAXJomRunCmd.h"
#include "QAXObject.h"

namespace {

const char* const ErrorCatalog = "QAXJomError";

// The description of the frame's current workshop in the global chain; null when none bears its
// name.
QAXCmdWorkshop* CurrentWorkshopDescription() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (!frame)
    return nullptr;
  const QAXString& name = frame->GetCurrentWorkshop();
  for (QAXCmdAccess* access = QAXCmdWorkshop::GetGlobal(); access; access = access->GetNext())
    if (access->GetName() == name)
      return dynamic_cast<QAXCmdWorkshop*>(access);
  return nullptr;
}

struct Request {
  const QAXICatalogLink* link;
  const QAXICatalogBrowser* browser;
  int linkMode;
  int flag;
};

// True when iObject answers the handler interface and its handler succeeded without declining.
bool Instantiated(QAXBaseUnknown* iObject, const Request& iRequest) {
  QAXICatalogInstantiation_var handler(iObject);
  if (!handler)
    return false;
  int notDone = 0;
  const HRESULT hr = handler->InstantiateLink(iRequest.link, iRequest.browser, iRequest.linkMode,
                                              iRequest.flag, notDone);
  return SUCCEEDED(hr) && notDone == 0;
}

// The same, asked of a transient object of that late type.
bool InstantiatedByLateType(const std::string& iLateType, const Request& iRequest) {
  QAXObject* object = new QAXObject(iLateType.c_str());
  const bool done = Instantiated(object, iRequest);
  object->Release();
  return done;
}

// The handlers of the current context: the workbench's, then the workshop's.
bool InstantiatedByContext(const Request& iRequest) {
  QAXCmdWorkshop* workshop = CurrentWorkshopDescription();
  if (!workshop)
    return false;
  if (workshop->GetCurrentWorkbench() &&
      InstantiatedByLateType(workshop->GetCurrentWorkbenchName().Str() + "_init", iRequest))
    return true;
  return InstantiatedByLateType(workshop->GetName().Str() + "_init", iRequest);
}

void Report(const char* iKey, QAXICatalogDescription& iDescription) {
  QAXUnicodeString name;
  iDescription.GetObjectDisplayName(name);
  ReportCatalogMessage(ErrorCatalog, iKey, 2, &name, 1);
}

} // namespace

HRESULT QAXJomRunCmd::RunInstantiateLink(const QAXICatalogLink* iLink,
                                         const QAXICatalogBrowser* iBrowser, int iLinkMode,
                                         int iFlag) {
  if (!iLink)
    return E_FAIL;
  QAXICatalogDescription* pointed = nullptr;
  if (FAILED(iLink->GetPointedDescription(&pointed)) || !pointed)
    return E_FAIL;
  QAXICatalogDescription_var description(pointed);
  pointed->Release();

  const Request request{iLink, iBrowser, iLinkMode, iFlag};
  if (InstantiatedByContext(request))
    return S_OK;

  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  bool known = SUCCEEDED(description->KindOf(kind));
  if (known && kind == COMPONENT_DESCRIPTION) {
    // One step only: the pointed description stands for this one from here on.
    QAXBaseUnknown* object = nullptr;
    description->GetObject(object);
    QAXICatalogDescription_var followed(object);
    if (object)
      object->Release();
    if (!!followed) {
      description = followed;
      // The link is the caller's transient record; re-pointing it is part of the contract.
      const_cast<QAXICatalogLink*>(iLink)->SetPointedDescription(followed);
      known = SUCCEEDED(description->KindOf(kind));
    }
  }

  if (known) {
    if (kind != COMPONENT_DOCUMENT && kind != COMPONENT_MODEL_OR_LIBRARY) {
      QAXBaseUnknown* object = nullptr;
      description->GetObject(object);
      QAXBaseUnknown_var target(object);
      if (object)
        object->Release();
      if (!target) {
        Report("ObjectNotFound", *description);
        return E_FAIL;
      }
      if (Instantiated(target, request))
        return S_OK;
    } else {
      QAXIDocId* docId = nullptr;
      description->GetObjectDocId(docId);
      QAXIDocId_var identifier(docId);
      if (docId)
        docId->Release();
      const QAXString type = !!identifier ? identifier->GetType() : QAXString();
      if (!type.IsNull() && InstantiatedByLateType(type.Str() + "_ForCatalog", request))
        return S_OK;
    }
  }

  Report("NoInstanciation", *description);
  return E_FAIL;
}
