/*
 * Shared helpers that keep no state: they work on pointers and counters handed in by the calling
 * table, often by reference. BuildList and DropList bracket the life of a list and its menu; in
 * between, FillDescriptionMenu adds items that call back the owner's methods and ClearMenu takes
 * them away. CountColumnClick stores what ReplaySort later applies. Where a member is let go
 * through a reference it is also nulled, so a second clean-up releases nothing twice.
 */
#include "QAXJomTableSupport.h"

#include <cstdint>
#include <memory>

#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXCatalogComponentKind.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXCatalogInternalServices.h"
#include "QAXCatalogLink.h"
#include "QAXCommandHeader.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgNotify.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXError.h"
#include "QAXExternalObject.h"
#include "QAXHSO.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogLink.h"
#include "QAXIDocId.h"
#include "QAXJomRunCmd.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"

namespace QAXJomTableSupport {

namespace {

QAXUnicodeString MenuText(const char* iKey) {
  return QAXMsgCatalog::BuildMessage("QAXJomMessage", iKey, nullptr, 0, "");
}

// The number itself travels in the pointer as client data, so a handler converts it back and must
// not dereference it.
void* LoadMode(std::intptr_t iMode) {
  return reinterpret_cast<void*>(iMode);
}

// The type of the document the description points to; "" when none.
QAXString PointedDocumentType(QAXICatalogDescription* iDescription) {
  QAXIDocId* id = nullptr;
  if (FAILED(iDescription->GetObjectDocId(id)) || !id)
    return QAXString();
  QAXString type = id->GetType();
  id->Release();
  return type;
}

// The replay set of open items is offered only while the host replays without capturing at a
// record level of 16 or below.
bool OffersReplayOpenItems() {
  QAXRecord* record = QAXRecord::GetMain();
  if (!record || !record->IsReplaying() || record->IsCapturing())
    return false;
  int level = 0;
  return SUCCEEDED(record->GetSoftwareRecordLevel("CATALOGRecordLevel", level)) && level <= 16;
}

} // namespace

void ReleaseAll(std::initializer_list<QAXBaseUnknown*> iHeld) {
  for (QAXBaseUnknown* held : iHeld)
    if (held)
      held->Release();
}

// The caller has to store the returned pointer, because ioHeld is null on return. If iNew is the
// object already held with one reference, its count goes 1, 2, 1 and never touches zero.
QAXICatalogQueryResult* TakeResult(QAXICatalogQueryResult*& ioHeld,
                                   const QAXICatalogQueryResult* iNew, QAXDlgMultiList* iList) {
  auto* result = const_cast<QAXICatalogQueryResult*>(iNew);
  if (result)
    result->AddRef();
  if (ioHeld) {
    if (iList)
      iList->ClearLines();
    ioHeld->Release();
    ioHeld = nullptr;
  }
  return result;
}

void EmptySets(QAXCSO* iCSO, QAXHSO* iHSO, QAXPSO* iPSO) {
  if (iCSO)
    iCSO->Empty(1);
  if (iHSO)
    iHSO->Empty(1);
  if (iPSO)
    iPSO->Empty(1);
}

void LetSetsGo(QAXCSO*& ioCSO, QAXPSO*& ioPSO, QAXHSO*& ioHSO) {
  ReleaseAll({ioCSO, ioPSO, ioHSO});
  ioCSO = nullptr;
  ioPSO = nullptr;
  ioHSO = nullptr;
}

// With iAll nonzero the list keeps its lines; with iAll zero the sets stay attached. Whether a
// result is held decides about the lines, so that test has to come before the result is released
// and nulled.
void CleanUp(int iAll, bool iClearOnlyWithResult, QAXCSO*& ioCSO, QAXPSO*& ioPSO, QAXHSO*& ioHSO,
             QAXICatalogQueryResult*& ioResult, QAXDlgMultiList* iList) {
  if (iAll)
    LetSetsGo(ioCSO, ioPSO, ioHSO);
  else if (iList && (ioResult || !iClearOnlyWithResult))
    iList->ClearLines();
  if (ioResult)
    ioResult->Release();
  ioResult = nullptr;
}

// Both sets get the same path object, the result first and the description below it; a null set is
// passed over.
void FeedSelection(QAXICatalogQueryResult* iResult, QAXICatalogDescription* iDescription,
                   QAXHSO* iHSO, QAXCSO* iCSO) {
  auto* path = new QAXPathElement(iResult);
  path->AddChildElement(iDescription);
  if (iHSO) {
    iHSO->Empty(1);
    iHSO->AddElement(path, 1);
  }
  if (iCSO) {
    iCSO->Empty(1);
    iCSO->AddElement(path, 1);
  }
  path->Release();
}

void Notify(QAXCommand& iSender, QAXCommand* iDestination, QAXNotification* iNotification) {
  if (iNotification)
    iSender.SendNotification(iDestination, iNotification);
}

void StartDescriptionEditor(QAXICatalogDescription* iDescription) {
  QAXCreateExternalObject("QAXJomChapterDesc", nullptr, "QAXJomCommands", iDescription->GetImpl(0));
}

// iDescription must be set, as it is dereferenced untested. Implementations are compared because
// two interface pointers on one object need not be equal. The list is owned here and freed on
// return; a null list gives 0.
int PositionOf(QAXICatalogQueryResult& iResult, const QAXICatalogDescription_var& iDescription) {
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iResult.AsAList());
  QAXBaseUnknown* wanted = static_cast<QAXICatalogDescription*>(iDescription)->GetImpl(0);
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* candidate = (*descriptions)[i];
    if (candidate && candidate->GetImpl(0) == wanted)
      return i;
  }
  return 0;
}

void ScrollIntoView(QAXDlgMultiList& iList, int iLine) {
  const int first = iList.GetFirstVisibleLine();
  const int visible = iList.GetVisibleLineCount();
  if (iLine < first)
    iList.SetFirstVisibleLine(iLine);
  else if (iLine >= first + visible)
    iList.SetFirstVisibleLine(iLine + 1 - visible > 0 ? iLine + 1 - visible : 0);
}

// The toolkit sorted the clicked column already; the count is what a refresh replays to give the
// order the user sees.
void CountColumnClick(int iColumn, int& ioSortColumn, int& ioSortCount) {
  if (iColumn <= 0)
    return;
  // Repeated clicks on one column give 1, 2, 1, 2. With no column remembered, the stored count is
  // still added to, so it has to start at 0 for the first click to give 1.
  if (iColumn == ioSortColumn || ioSortColumn == 0)
    ioSortCount = ioSortCount < 2 ? ioSortCount + 1 : ioSortCount - 1;
  else
    ioSortCount = 1;
  ioSortColumn = iColumn;
}

// A count of 2 sorts the column twice. The first visible line is set last, once the lines have
// their final order.
void ReplaySort(QAXDlgMultiList& iList, int iSortColumn, int iSortCount, int iFirstLine) {
  if (iSortColumn <= 0)
    return;
  for (int i = 0; i < iSortCount; ++i)
    iList.SortColumn(iSortColumn);
  iList.SetFirstVisibleLine(iFirstLine);
}

// The menu is created as a child of the list, so the list must come first. DropList removes the
// callbacks registered here.
void BuildList(QAXCommand& iOwner, QAXDialog* iFather, const char* iName, long iStyle,
               const ListHandlers& iHandlers, QAXDlgMultiList*& oList,
               QAXDlgContextualMenu*& oMenu) {
  oList = new QAXDlgMultiList(iFather, iName, iStyle);
  iOwner.AddAnalyseNotificationCB(oList, oList->GetListSelectNotification(), iHandlers.select);
  iOwner.AddAnalyseNotificationCB(oList, oList->GetListActivateNotification(), iHandlers.activate);
  if (iHandlers.columnClick)
    iOwner.AddAnalyseNotificationCB(oList, oList->GetListColumnActivateNotification(),
                                    iHandlers.columnClick);
  oMenu = new QAXDlgContextualMenu(oList, "CtxMenu", 0x20000);
  iOwner.AddAnalyseNotificationCB(oMenu, oMenu->GetMenuVisibilityNotification(),
                                  iHandlers.menuVisibility);
}

// The callbacks come off before the list is detached, so iOwner gets no calls from a list that is
// going. Only the list is asked to go, the menu being its child from BuildList.
void DropList(QAXCommand& iOwner, QAXDlgMultiList*& ioList, QAXDlgContextualMenu*& ioMenu) {
  if (ioList) {
    iOwner.RemoveAnalyseNotificationCB(ioList);
    if (ioMenu)
      iOwner.RemoveAnalyseNotificationCB(ioMenu);
    ioList->Detach();
    ioList->RequestDelayedDestruction();
  }
  ioList = nullptr;
  ioMenu = nullptr;
}

void ClearMenu(QAXCommand& iOwner, QAXDlgContextualMenu* iMenu, bool iDropCallbacks) {
  if (!iMenu)
    return;
  for (QAXDialog* item : iMenu->GetChildren()) {
    if (iDropCallbacks)
      iOwner.RemoveAnalyseNotificationCB(item);
    item->Detach();
    item->RequestDelayedDestruction();
  }
}

// iMenu and iDescription must not be null. Older items are not removed here, so a menu filled
// before has to go through ClearMenu first or the items pile up. A subchapter without iEdit gets
// the copy item alone.
void FillDescriptionMenu(QAXCommand& iOwner, QAXDlgContextualMenu* iMenu,
                         QAXICatalogDescription* iDescription, int iEdit,
                         const DescriptionMenuActions& iActions) {
  QAXICatalogDescriptionPrivate_var priv(iDescription);
  int familyType = 1;
  if (!!priv)
    priv->GetFamilyType(familyType);
  auto push = [&](const char* iName, const QAXUnicodeString& iTitle, QAXCommandMethod iMethod,
                  void* iData = nullptr) {
    auto* item = new QAXDlgPushItem(iMenu, iName, 0);
    item->SetTitle(iTitle);
    iOwner.AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), iMethod, iData);
    return item;
  };
  auto separator = [&](const char* iName) { new QAXDlgSeparatorItem(iMenu, iName); };

  QAXDlgPushItem* copy = push("Copy", QAXUnicodeString("Copy"), iActions.copy);
  if (QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList("Copy", 1)) {
    copy->SetTitle(header->GetTitle());
    copy->SetHelp(header->GetDialogLongHelp());
    copy->SetIconName(header->GetIconName().Str().c_str());
  } else {
    copy->SetHelp(QAXUnicodeString("Copies the selection on the clipboard"));
    copy->SetIconName("I_Copy");
  }
  if (iEdit) {
    QAXCatalogResolutionMode mode{};
    // The mode counts only after a successful call, so a failure is treated as not being mode 2
    // and does not hide the item.
    const bool modeTwo = !!priv && SUCCEEDED(priv->GetResolutionMode(mode)) && mode == 2;
    if (!!priv && IsDescriptionResolvable(priv) && !modeTwo)
      push("Resolve", MenuText("ResolveMenu"), iActions.resolve);
    separator("sep1");
    push("Edit", MenuText("EditMenu"), iActions.edit);
    push("Remove", MenuText("RemoveMenu"), iActions.remove);
  }

  if (iDescription->IsObjectASubchapter()) {
    if (iEdit) {
      separator("sep1");
      push("EditChapterMenu", MenuText("EditChapterMenu"), iActions.editReferencedChapter);
    }
  } else {
    if (!iEdit) {
      push("Instantiate", MenuText("InstantiateMenu"), iActions.instantiate);
      if (iActions.instantiateAsCopy) {
        QAXDlgPushItem* asCopy =
            push("InstanciateAsCopy", MenuText("InstantiateCopyMenu"), iActions.instantiateAsCopy);
        asCopy->SetHelp(MenuText("InstantiateCopyMenu"));
        // A missing filter greys the item just as a refusal does.
        if (!iActions.copyableType || !iActions.copyableType(PointedDocumentType(iDescription)))
          asCopy->SetSensitivity(QAXDlgInsensitive);
      }
    }
    COMPONENT_KINDOF kind = COMPONENT_UNSET;
    if (SUCCEEDED(iDescription->KindOf(kind)) && kind == COMPONENT_DOCUMENT) {
      separator("sep1");
      const bool member = familyType == FamilyInstance;
      // A replayed family member gets load modes 6 and 3, other replayed documents 3 and 4.
      // Otherwise both get 3 and 4, and a member also 6 and 7. OpenMenu thus carries 6 or 3
      // depending on the case, so the handler must go by the client data, not by the item name.
      if (OffersReplayOpenItems()) {
        if (member) {
          push("OpenMenu", MenuText("OpenRefMenu"), iActions.open, LoadMode(6));
          push(iActions.replayMemberOpenName, MenuText("OpenMenu"), iActions.open, LoadMode(3));
        } else {
          push("OpenMenu", MenuText("OpenMenu"), iActions.open, LoadMode(3));
          push("OpenMenuNew", MenuText("OpenMenuNew"), iActions.open, LoadMode(4));
        }
      } else {
        push("OpenMenu", MenuText("OpenMenu"), iActions.open, LoadMode(3));
        QAXDlgPushItem* inNew =
            push("OpenMenuNew", MenuText("OpenMenuNew"), iActions.open, LoadMode(4));
        if (PointedDocumentType(iDescription) != QAXString("QAXPart"))
          inNew->SetSensitivity(QAXDlgInsensitive);
        if (member) {
          push("OpenRefMenu", MenuText("OpenRefMenu"), iActions.open, LoadMode(6));
          push("OpenRefMenuNew", MenuText("OpenRefMenuNew"), iActions.open, LoadMode(7));
        }
      }
    }
  }

  if (iEdit) {
    separator("sep1");
    push("EditChapterRefMenu", MenuText("EditChapterRefMenu"), iActions.editCurrentChapter);
    push("EditKeyword", MenuText("EditKeywordMenu"), iActions.editKeywords);
    separator("sep2");
    push("PublishCatalogObject", MenuText("PublishCatalogObject"), iActions.publish);
  }
}

void ResolveDescription(const QAXICatalogDescription_var& iDescription) {
  QAXICatalogDescriptionPrivate_var priv(static_cast<QAXICatalogDescription*>(iDescription));
  if (!priv)
    return;
  // An error left by an earlier failure must not be taken for this one's.
  QAXError::ClearLastError();
  const HRESULT resolved = priv->ResolveDescription(1);
  // A failure without an error object ends silently, having no message to show; an error that
  // comes with a success code is released without a box.
  QAXError* error = QAXError::QAXGetLastError(resolved);
  if (!error)
    return;
  if (FAILED(resolved)) {
    QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
    if (QAXDialog* main = frame ? frame->GetMainWindow() : nullptr) {
      auto* box = new QAXDlgNotify(main, "error", 0x10000000);
      box->DisplayBlocked(
          error->GetNLSMessage(),
          QAXMsgCatalog::BuildMessage("QAXJomQueryDefinitionPanel", "Error", nullptr, 0, ""));
      box->RequestDelayedDestruction();
    }
  }
  error->Release();
}

// A null description is accepted and leaves the link without a pointed one. link and asLink hold
// separate references, both given up after the command has run.
HRESULT InstantiateLink(const QAXICatalogDescription_var& iDescription, int iLinkMode) {
  auto* link = new QAXCatalogLink;
  if (!!iDescription)
    link->SetPointedDescription(iDescription);
  QAXICatalogLink* asLink = nullptr;
  link->QueryInterface(IID_QAXICatalogLink, (void**)&asLink);
  const HRESULT done = QAXJomRunCmd::RunInstantiateLink(asLink, nullptr, iLinkMode, 0);
  if (asLink)
    asLink->Release();
  link->Release();
  return done;
}

} // namespace QAXJomTableSupport
