/*
 * Shows a query result as icons by attaching a path on it to a 2D viewpoint, and turns a pick
 * there into a selection and a contextual menu. The root and its path change together:
 * SetQueryResult detaches the old pair before it attaches the new one, through the interface list
 * that the constructor fills. A notification of the page's indicator empties the selection set,
 * adds the picked path and fills the menu, whose copy item leads to the clipboard. CleanUp undoes
 * the attachments while the viewer is known; the destructor releases whatever is still held.
 */
#include "QAXCatalogIconsTabPage.h"

#include <cstring>

#include "QAX2DIndicator.h"
#include "QAXCSO.h"
#include "QAXCatalogInternalServices.h"
#include "QAXCommandHeader.h"
#include "QAXContext.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgNotification.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXDocument.h"
#include "QAXFormat.h"
#include "QAXHSO.h"
#include "QAXICatalogDescription.h"
#include "QAXICutAndPastable.h"
#include "QAXILinkableObject.h"
#include "QAXInit.h"
#include "QAXListPtrQAXFormat.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXMetaClass.h"
#include "QAXMsgCatalog.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXSpecClipboard.h"
#include "QAXSysAssert.h"
#include "QAXVisManager.h"

QAXKelvoryClassWithoutCreation(QAXCatalogIconsTabPage, 1, QAXDlgTabPage, "QAXNull");

namespace {

// The texts of one menu item: header is the key looked up among the command headers, while title
// and help serve only when that lookup finds nothing.
struct MenuItem {
  const char* name;
  const char* header;
  const char* title;
  const char* help;
};

// The standard items before the separator, then the delete item.
const MenuItem kCut{"cutItem", "Cut", "Cut",
                    "Removes the selection and places it on the clipboard"};
const MenuItem kCopy{"copyItem", "Copy", "Copy", "Copies the selection on the clipboard"};
const MenuItem kPaste{"pasteItem", "Paste", "Paste",
                      "Inserts the contents of the clipboard at the selected location"};
const MenuItem kPasteSpecial{"pasteSpecialItem", "PasteSpecial", "Paste Special...",
                             "Pastes, links or embeds clipboard contents"};
const MenuItem kDelete{"deleteItem", "Delete", "Delete", "Deletes the selection"};

// An item titled by its command header when there is one, else by the fallback texts.
QAXDlgPushItem* MakeItem(QAXDlgContextualMenu* iMenu, const MenuItem& iItem) {
  // The menu is the item's father; the returned pointer is for further settings, not for the
  // caller to delete.
  auto* item = new QAXDlgPushItem(iMenu, iItem.name, 0);
  if (QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList(iItem.header, 1)) {
    item->SetTitle(header->GetTitle());
    item->SetHelp(header->GetDialogLongHelp());
    item->SetAcceleratorString(header->GetAccelerator());
  } else {
    item->SetTitle(QAXUnicodeString(iItem.title));
    item->SetHelp(QAXUnicodeString(iItem.help));
    item->SetAcceleratorString(QAXUnicodeString());
  }
  return item;
}

} // namespace

QAXCatalogIconsTabPage::QAXCatalogIconsTabPage(QAXDialog* iFather, const QAXString& iName,
                                               QAXBaseUnknown* iRoot, const char* iAttachInterface,
                                               QAXDialog* iWindow)
    : QAXDlgTabPage(iFather, iName, 0), _window(iWindow) {
  _viewer = new QAXNavigation2DViewer(this, "viewer", 0xC0000, 600, 400, 168);
  Attach4Sides(_viewer);
  _bgIndicator = new QAX2DIndicator(this, "bgIndicator", _viewer->GetMain2DViewpoint(), 1, 1);
  // SetIndicator answers the indicator it replaces, which CleanUp puts back before it destroys
  // this one.
  _previousIndicator = _viewer->SetIndicator(_bgIndicator, 0);
  _hadIndicator = _previousIndicator != nullptr;
  _viewer->SetPreselectModeOn();

  // The page takes its own reference on the root, separate from the path built on it; Detach gives
  // back both.
  if (iRoot) {
    _root = iRoot;
    _root->AddRef();
    _rootPath = new QAXPathElement(_root);
    QAXAssert(_rootPath != NULL);
  }
  const QAXMetaClass* meta = nullptr;
  if (iAttachInterface &&
      SUCCEEDED(QAXMetaClass::QueryMetaObject(iAttachInterface, meta, _attachIID)))
    (void)meta;
  // The list must be filled before the first AttachTo. The same list serves later results and the
  // detaching, so it stays unchanged until CleanUp.
  _attachIIDs.Append(_attachIID);
  if (_rootPath)
    QAXVisManager::GetVisManager()->AttachTo(_rootPath, _viewer->GetMain2DViewpoint(), _attachIIDs,
                                             this, 0, 0, 0, 0, 0);
  ReframeToViewer();
  AddAnalyseNotificationCB(_bgIndicator, _bgIndicator->GetContextNotification(),
                           (QAXCommandMethod)&QAXCatalogIconsTabPage::OnManipulatorNotification);
}

QAXCatalogIconsTabPage::~QAXCatalogIconsTabPage() {
  // After a CleanUp these members are already null, so nothing is released twice.
  ReleaseMenuPath();
  DetachRootPath();
  // Without a CleanUp the sets and the result are still held.
  for (QAXBaseUnknown* held :
       {(QAXBaseUnknown*)_cso, (QAXBaseUnknown*)_pso, (QAXBaseUnknown*)_hso, _root})
    if (held)
      held->Release();
}

// Maps one model unit to one unit of the graphic size, so the icons keep their scale whatever the
// window's size. A viewer of 600 by 400 passes 0, 600, -400, 0: x runs from 0 to 600 and y from
// -400 up to 0.
void QAXCatalogIconsTabPage::ReframeToViewer() {
  if (!_viewer)
    return;
  float width = 0.f, height = 0.f;
  _viewer->GetGraphicSize(width, height);
  // The model origin is the upper-left corner; the icon grid lies at negative y.
  _viewer->ReframeOn(0.f, width, -height, 0.f);
}

// The root's path leaves the vis manager (while the viewer is there) and goes.
void QAXCatalogIconsTabPage::DetachRootPath() {
  // A null path means that nothing is attached, which makes repeated calls harmless.
  if (!_rootPath)
    return;
  if (_viewer)
    QAXVisManager::GetVisManager()->DetachFrom(_rootPath, _viewer->GetMain2DViewpoint(),
                                               _attachIIDs, 1);
  // The path is released only after the vis manager has been told to detach it, since that call
  // still needs it.
  _rootPath->Release();
  _rootPath = nullptr;
}

// Goes back to the state without a result. The path is dropped before the root it was built on.
void QAXCatalogIconsTabPage::Detach() {
  if (!_root)
    return;
  DetachRootPath();
  _root->Release();
  _root = nullptr;
}

void QAXCatalogIconsTabPage::SetQueryResult(QAXBaseUnknown* iRoot) {
  // The same pointer again changes nothing, so a result modified in place is not attached or
  // reframed anew by this call.
  if (iRoot == _root)
    return;
  Detach();
  _root = iRoot;
  if (!_root)
    return;
  // The caller's reference stays the caller's; this one belongs to the page until the next Detach,
  // CleanUp or destruction.
  _root->AddRef();
  _rootPath = new QAXPathElement(_root);
  QAXAssert(_rootPath != NULL);
  // Without a viewer the root and its path are still kept, and only the display is left out.
  if (_viewer) {
    QAXVisManager::GetVisManager()->AttachTo(_rootPath, _viewer->GetMain2DViewpoint(), _attachIIDs,
                                             this, 0, 0, 0, 0, 0);
    ReframeToViewer();
  }
}

void QAXCatalogIconsTabPage::AttachToCSO(QAXCSO* iCSO) {
  QAXAssert(iCSO != NULL);
  // The new set gains its reference before the old one loses its own. If the same set is given
  // twice, the other order could destroy it in between.
  iCSO->AddRef();
  if (_cso)
    _cso->Release();
  _cso = iCSO;
}

void QAXCatalogIconsTabPage::AttachToPSO(QAXPSO* iPSO) {
  QAXAssert(iPSO != NULL);
  iPSO->AddRef();
  if (_pso)
    _pso->Release();
  _pso = iPSO;
  // The set is kept even without a viewer, but it is then attached to no viewpoint.
  if (_viewer)
    QAXVisManager::GetVisManager()->AttachPSOTo(_pso, _viewer->GetMain2DViewpoint());
}

HRESULT QAXCatalogIconsTabPage::AttachToHSO(QAXHSO* iHSO) {
  QAXAssert(iHSO != NULL);
  iHSO->AddRef();
  if (_hso)
    _hso->Release();
  _hso = iHSO;
  // E_FAIL says only that the set is not displayed: the page has already stored it and will
  // release it later.
  if (!_viewer)
    return E_FAIL;
  return QAXVisManager::GetVisManager()->AttachHSOTo(_hso, _viewer->GetMain2DViewpoint());
}

void QAXCatalogIconsTabPage::OnManipulatorNotification(QAXCommand* iSender,
                                                       QAXNotification* iNotification, void*) {
  // No selection set before the first filling: the click selects nothing and opens nothing.
  if (!_cso || !iSender)
    return;
  auto* path = static_cast<QAXPathElement*>(iSender->SendObject("QAXPathElement", iNotification));
  // Emptying comes before the test of the path, so a click that hits no element clears the
  // selection.
  _cso->Empty(1);
  if (!path)
    return;
  _cso->AddElement(path, 1);
  // A notification that is no QAXContext gives a null menu: the element is still selected, but no
  // menu is built.
  auto* context = dynamic_cast<QAXContext*>(iNotification);
  BuildContextualMenu(context ? context->GetContextualMenu() : nullptr, path);
  // This gives back the reference obtained from SendObject. The menu is unaffected, because
  // BuildContextualMenu took its own.
  path->Release();
}

void QAXCatalogIconsTabPage::ReleaseMenuPath() {
  // The callback is removed while the menu pointer is still known. Both members end up null, so
  // this can run when the menu is hidden, before another is built, in CleanUp and in the
  // destructor.
  if (_menu)
    RemoveAnalyseNotificationCB(_menu, _menu->GetMenuVisibilityNotification());
  _menu = nullptr;
  if (_menuPath)
    _menuPath->Release();
  _menuPath = nullptr;
}

void QAXCatalogIconsTabPage::OnMenuVisibility(QAXCommand*, QAXNotification*, void*) {
  // The items go when the menu is hidden: so does the path they were made for.
  if (_menu && _menu->GetVisibility() != QAXDlgShow)
    ReleaseMenuPath();
}

void QAXCatalogIconsTabPage::BuildContextualMenu(QAXDlgContextualMenu* iMenu,
                                                 QAXPathElement* iPath) {
  if (!iMenu || !iPath)
    return;
  // Ends the previous menu first, so that at most one visibility callback and one path reference
  // are held at a time.
  ReleaseMenuPath();
  _menuPath = iPath;
  _menuPath->AddRef();
  _menu = iMenu;
  // The visibility callback is what ends the life of the path once the menu is no longer shown.
  AddAnalyseNotificationCB(_menu, _menu->GetMenuVisibilityNotification(),
                           (QAXCommandMethod)&QAXCatalogIconsTabPage::OnMenuVisibility);

  // Cut, paste, paste special and delete appear in the menu but are greyed whatever was picked.
  MakeItem(iMenu, kCut)->SetSensitivity(QAXDlgInsensitive);
  QAXDlgPushItem* copy = MakeItem(iMenu, kCopy);
  MakeItem(iMenu, kPaste)->SetSensitivity(QAXDlgInsensitive);
  MakeItem(iMenu, kPasteSpecial)->SetSensitivity(QAXDlgInsensitive);
  new QAXDlgSeparatorItem(iMenu, "separator1Item");
  MakeItem(iMenu, kDelete)->SetSensitivity(QAXDlgInsensitive);

  auto* resolve = new QAXDlgPushItem(iMenu, "resolveItem", 0);
  if (QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList("QAXJomOnResolveHdr", 1)) {
    resolve->SetTitle(header->GetTitle());
    resolve->SetHelp(header->GetDialogLongHelp());
    resolve->SetAcceleratorString(header->GetAccelerator());
  } else {
    resolve->SetTitle(QAXMsgCatalog::BuildMessage("QAXJomMessage", "Resolve", nullptr, 0, ""));
    resolve->SetHelp(QAXMsgCatalog::BuildMessage(
        "QAXJomMessage", "Resolve and store component family", nullptr, 0, ""));
    resolve->SetAcceleratorString(QAXUnicodeString());
  }
  auto* picked = static_cast<QAXICatalogDescription*>(iPath->Search(IID_QAXICatalogDescription));
  resolve->SetSensitivity(picked && DisplayResolveItem(picked) ? QAXDlgSensitive
                                                               : QAXDlgInsensitive);
  if (picked)
    picked->Release();

  // The path travels as the callback's client data, without a reference of its own; _menuPath
  // keeps it alive as long as the menu is shown.
  AddAnalyseNotificationCB(copy, copy->GetMenuIActivateNotification(),
                           (QAXCommandMethod)&QAXCatalogIconsTabPage::OnCopyItem, _menuPath);
}

void QAXCatalogIconsTabPage::OnCopyItem(QAXCommand*, QAXNotification*, void* iPath) {
  auto* path = static_cast<QAXPathElement*>(iPath);
  // The pointer is compared before it is used, so a path whose menu has already been released is
  // refused without being read.
  if (!path || path != _menuPath)
    return;
  QAXListPtrQAXFormat formats;
  if (const QAXFormat* format = QAXFormat::GetRegisteredFormat("QAXDescriptionFormat"))
    formats.Append(format);
  // When the format is not registered the list is empty, and the clipboard is opened and closed
  // with nothing put on it.
  CopyToClipboard(path, formats);
}

void QAXCatalogIconsTabPage::CopyToClipboard(QAXBaseUnknown* iObject,
                                             const QAXListPtrQAXFormat& iFormats) {
  if (!iObject)
    return;
  // The way to the extraction service goes from the object to its document, then to the document's
  // root container. Any missing step leaves ccp null, and the method returns before it touches the
  // clipboard.
  QAXILinkableObject_var linkable(iObject);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
  QAXBaseUnknown* container = !!init ? init->GetRootContainer("QAXIContainer") : nullptr;
  QAXICutAndPastable_var ccp(container);
  if (container)
    container->Release();
  if (!ccp)
    return;
  // The extraction reads the objects themselves: a path gives its leaf.
  QAXBaseUnknown* object = iObject;
  // Path elements are numbered from 1, so the leaf is at the index GetSize: a path of three
  // elements gives element 3. An empty path gives null and nothing is copied.
  if (auto* path = dynamic_cast<QAXPathElement*>(iObject))
    object = path->GetSize() > 0 ? (*path)[path->GetSize()] : nullptr;
  if (!object)
    return;
  QAXListValQAXBaseUnknown_var objects;
  objects.Append(QAXBaseUnknown_var(object));
  // All the checks are done before opening, and no return follows until the close, so each
  // successful opening is matched by one closing.
  if (FAILED(QAXOpenClipboard()))
    return;
  // Formats are handled one by one: a format that cannot be extracted is skipped and the following
  // ones are still tried.
  for (int i = 1; i <= iFormats.Size(); ++i) {
    QAXListValQAXBaseUnknown_var extracted;
    if (!ccp->BoundaryExtract(extracted, &objects, iFormats[i]))
      continue;
    if (QAXBaseUnknown* copy = ccp->Extract(extracted, iFormats[i])) {
      QAXSetClipboard(copy, iFormats[i]);
      copy->Release();
    }
  }
  QAXCloseClipboard();
}

void QAXCatalogIconsTabPage::CleanUp() {
  // The viewer pointer doubles as the mark that the page is still live: it is nulled below, so a
  // second call stops here.
  if (!_viewer)
    return;
  ReleaseMenuPath();
  // The page's indicator goes whether or not the viewer had one before.
  if (_bgIndicator) {
    RemoveAnalyseNotificationCB(_bgIndicator);
    // The viewer gets its former indicator back first, so it does not go on using the one
    // destroyed just after.
    _viewer->SetIndicator(_previousIndicator, 0);
    _previousIndicator = nullptr;
    _bgIndicator->SetFather(nullptr);
    _bgIndicator->Destroy();
    _bgIndicator = nullptr;
  }
  QAXVisManager* manager = QAXVisManager::GetVisManager();
  // The sets leave the viewpoint before their references are released in the loop at the end.
  manager->DetachPSOFrom(_pso, _viewer->GetMain2DViewpoint());
  manager->DetachHSOFrom(_hso, _viewer->GetMain2DViewpoint());
  // This has to precede both the emptying of the interface list and the nulling of the viewer, as
  // the detaching uses them.
  DetachRootPath();
  _attachIIDs.RemoveAll();
  _viewer = nullptr;
  // The loop goes over the addresses of the members so that it can null them too, which leaves the
  // destructor nothing to release.
  for (QAXBaseUnknown** held :
       {(QAXBaseUnknown**)&_cso, (QAXBaseUnknown**)&_pso, (QAXBaseUnknown**)&_hso, &_root}) {
    if (*held)
      (*held)->Release();
    *held = nullptr;
  }
}

int QAXCatalogIconsTabPage::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXCatalogIconsTabPage") == 0)
    return 1;
  // Any other name, null included, is answered by the base class.
  return QAXDlgTabPage::IsAKindOf(iName);
}
