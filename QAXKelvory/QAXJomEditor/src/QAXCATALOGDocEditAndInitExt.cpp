/*
 * Prepares a catalog document for editing and connects the extension to its changes. Init looks
 * for the catalog container, has InitCatalogDocument make the containers when there is none, and
 * looks again, because what that function returns is the root container and not the catalog one.
 * The container found is kept in _rootContainer, which OpenLiteralsAndSubscribe needs before it
 * opens the literals and subscribes. The same member object, _listener, serves the batches from
 * Listen until the destructor stops it.
 */
#include "QAXCATALOGDocEditAndInitExt.h"

#include <cstddef>
#include <memory>

#include "InitCatalogDocument.h"
#include "QAXCatalogProtectedServices.h"
#include "QAXDocEvents.h"
#include "QAXDocument.h"
#include "QAXContainerCreation.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogManager.h"
#include "QAXIContainer.h"
#include "QAXIDocEvents.h"
#include "QAXIFepParmFactory.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXCatalogPendingEvents.h"
#include "QAXPevExplodedLinkName.h"
#include "QAXSeqOfBaseUnknown.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSysAssert.h"
#include "QAXFormat.h"
#include "TIE_QAXInit.h"

QAXKelvoryClass(QAXCATALOGDocEditAndInitExt, 2, QAXBaseUnknown, "catalog");
QAXImplementTIE(QAXInit, QAXCATALOGDocEditAndInitExt, 7);

namespace {

const char* const CatalogContainerName = "catalogContainer";

// The object asked for the interface by name, with one reference; null when it refuses.
QAXBaseUnknown* AskByName(QAXBaseUnknown* iObject, const char* iInterfaceName) {
  void* found = nullptr;
  // On success the reference QueryInterface took passes to the caller, who must release it.
  if (!iObject || FAILED(iObject->QueryInterface(iInterfaceName, &found)))
    return nullptr;
  return static_cast<QAXBaseUnknown*>(found);
}

} // namespace

QAXCATALOGDocEditAndInitExt::QAXCATALOGDocEditAndInitExt() {
  // The listener reaches the extension through this plain pointer, and its methods use it without
  // a null test, so it is set before Listen can hand the listener out.
  _listener.owner = this;
}

QAXCATALOGDocEditAndInitExt::~QAXCATALOGDocEditAndInitExt() {
  // Events still waiting for a batch's end go with the extension.
  QAXSpecChangeBatch::StopListening(this);
  // Pending() registers a closure holding this for the batch's end, so both registrations must be
  // gone before the members are destroyed.
  QAXSpecChangeBatch::Forget(this);
}

QAXDocument* QAXCATALOGDocEditAndInitExt::Document() {
  return dynamic_cast<QAXDocument*>(GetImpl());
}

QAXBaseUnknown* QAXCATALOGDocEditAndInitExt::GetRootContainer(const char* iInterfaceName) {
  QAXDocument* document = Document();
  if (!document)
    return nullptr;
  QAXIContainer_var compound;
  if (QAXIContainer* c = document->GetCompoundContainer()) {
    compound = c;
    // The smart pointer holds its own reference by now, so the one that came with the call is
    // given back.
    c->Release();
  }
  if (!compound)
    return nullptr;

  void* named = nullptr;
  // A member found by name settles the search: if it refuses the interface the answer is null, and
  // the list below is not tried.
  if (SUCCEEDED(compound->FindMember(CatalogContainerName, IID_QAXBaseUnknown, &named)) && named) {
    QAXBaseUnknown_var member(static_cast<QAXBaseUnknown*>(named));
    static_cast<QAXBaseUnknown*>(named)->Release();
    return AskByName(member, iInterfaceName);
  }

  std::unique_ptr<QAXListValQAXBaseUnknown_var> containers(compound->ListMembers("QAXIContainer"));
  // The list counts from 1, so with three members the indexes run 1, 2, 3. The late type is tested
  // on the implementation, but the interface is asked of the listed container.
  for (int i = 1; containers && i <= containers->Size(); ++i) {
    QAXBaseUnknown* container = (*containers)[i];
    QAXBaseUnknown* impl = container ? container->GetImpl() : nullptr;
    if (impl && impl->IsAKindOf(CatalogContainerName))
      return AskByName(container, iInterfaceName);
  }
  return nullptr;
}

void QAXCATALOGDocEditAndInitExt::Init(bool) {
  // Cleared first, so that the early return below leaves no container from an earlier run and the
  // callbacks then ignore what they receive.
  _rootContainer = NULL_var;
  QAXDocument* document = Document();

  if (QAXBaseUnknown* container = GetRootContainer("QAXIContainer")) {
    // Only a container that was already there is rewritten; one made further down does not pass
    // here.
    if (QAXCatalogProtectedServices::IsExplodedMode())
      RewriteLinkNamesForExplodedMode(container);
    container->Release();
  } else {
    if (QAXOmbCheckIfApplicativeContainerExistsAndIsLoaded(document, CatalogContainerName))
      return;
    if (QAXBaseUnknown* root = InitCatalogDocument(document, IID_QAXIContainer))
      root->Release();
  }

  // Asked again for both branches. If creation failed this finds nothing, the member stays null
  // and the subscription step returns at once.
  if (QAXBaseUnknown* container = GetRootContainer("QAXIContainer")) {
    _rootContainer = container;
    container->Release();
  }

  SpecBindNativeFormat("QAXDescriptionFormat");
  SpecBindNativeFormat("QAXCtlgChapterFormat");

  OpenLiteralsAndSubscribe();
}

void QAXCATALOGDocEditAndInitExt::RewriteLinkNamesForExplodedMode(QAXBaseUnknown* iContainer) {
  QAXIContainer_var container(iContainer);
  QAXSeqOfBaseUnknown descriptions;
  if (!container ||
      FAILED(container->ListMembersHere(QAXICatalogDescription::ClassId(), descriptions)))
    return;
  for (unsigned int i = 0; i < descriptions.length(); ++i) {
    auto* description = static_cast<QAXICatalogDescription*>(descriptions[i]);
    _SEQUENCE_octet linkName;
    // A description whose link name cannot be read or is empty keeps it, as does one whose
    // rewriting fails.
    if (FAILED(QAXCatalogProtectedServices::GetSeqFromDesc(*description, linkName)) ||
        linkName.IsEmpty())
      continue;
    _SEQUENCE_octet rewritten;
    if (SUCCEEDED(QAXPevRewriteExplodedLinkName(linkName, rewritten)))
      QAXCatalogProtectedServices::SetSeqOfDesc(*description, rewritten);
  }
  // The loop skips with continue and never returns, so the references held by the sequence are
  // released whatever happened to single descriptions.
  descriptions.ReleaseAll();
}

void QAXCATALOGDocEditAndInitExt::OpenLiteralsAndSubscribe() {
  // Without the container, or if it is no catalog manager, neither callbacks nor batch listener
  // are registered.
  if (!_rootContainer)
    return;
  QAXIContainer_var container(_rootContainer);
  QAXICatalogManager_var manager(_rootContainer);
  if (!container || !manager)
    return;

  void* literals = nullptr;
  // A failure here only skips the start-ups; the subscriptions below are still made.
  if (SUCCEEDED(manager->OpenCatalog("Literals.feat", "QAXIContainer", &literals)) && literals) {
    // The parameter factory's first operation readies the literal start-ups.
    QAXIFepParmFactory_var factory(static_cast<QAXBaseUnknown*>(literals));
    if (!!factory)
      factory->InitStartUps();
    static_cast<QAXBaseUnknown*>(literals)->Release();
  }

  // One subscription per callback however often Init runs; they go with this subscriber.
  QAXIDocEvents_var events(Document());
  if (!events)
    return;
  events->AddCallback(
      this, QAXDocEvents::DELETION,
      static_cast<QAXSubscriberMethod>(&QAXCATALOGDocEditAndInitExt::DeletionCallback));
  events->AddCallback(
      this, QAXDocEvents::CHANGE,
      static_cast<QAXSubscriberMethod>(&QAXCATALOGDocEditAndInitExt::ChangeCallback));
  QAXSpecChangeBatch::Listen(this, &_listener);
}

QAXBaseUnknown* InitCatalogDocument(QAXDocument*& ioDocument, const IID& iIID) {
  QAXDocument* doc = ioDocument;
  if (!QAXCheck(doc != NULL))
    return nullptr;

  QAXBaseUnknown_var root;
  // A root that cannot be made does not stop the function: the catalog container is still
  // attempted, and null is returned only at the end.
  if (QAXBaseUnknown* made =
          QAXIACreateRootContainer(doc, "catalogRoot", "QAXIContainer", "QAXFeatCont")) {
    root = made;
    made->Release();
  }

  void* applicative = nullptr;
  if (SUCCEEDED(QAXCreateApplicativeContainer(doc, CatalogContainerName, IID_QAXIContainer,
                                              "QAXFeatCont", "", &applicative)) &&
      applicative) {
    QAXICatalogManager_var manager(static_cast<QAXBaseUnknown*>(applicative));
    static_cast<QAXBaseUnknown*>(applicative)->Release();
    if (manager) {
      // Opened for the parameter factory; a catalog that cannot be opened is skipped.
      void* literals = nullptr;
      if (SUCCEEDED(manager->OpenCatalog("Literals.feat", "QAXIFepParmFactory", &literals)) &&
          literals) {
        // The cast is valid because the catalog was opened for this very interface.
        static_cast<QAXIFepParmFactory*>(literals)->InitStartUps();
        static_cast<QAXBaseUnknown*>(literals)->Release();
      }
      void* model = nullptr;
      // The model catalog is wanted open, not used here, so its handle is released at once.
      if (SUCCEEDED(manager->OpenCatalog("QAXCatalogModel.feat", "QAXIContainer", &model)) && model)
        static_cast<QAXBaseUnknown*>(model)->Release();
    }
  }

  void* answer = nullptr;
  // The caller's reference comes from this query; the local smart pointer drops its own on return.
  if (!root || FAILED(root->QueryInterface(iIID, &answer)))
    return nullptr;
  return static_cast<QAXBaseUnknown*>(answer);
}
