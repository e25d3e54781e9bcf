// What the reference, query-result and generative tables of the catalog window do alike: holding
// the editor's sets, feeding them on a selection, remembering the user's sort and scroll, and the
// contextual menu of a description line. Internal to the library; each table keeps its own
// members and calls these with them.
#pragma once

#include <initializer_list>

#include "QAXCommand.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"

class QAXBaseUnknown;
class QAXCSO;
class QAXDialog;
class QAXDlgContextualMenu;
class QAXDlgMultiList;
class QAXHSO;
class QAXNotification;
class QAXPSO;

namespace QAXJomTableSupport {

// Takes a reference on iNew before the one on the object held goes (they may be the same).
template <class T> void Hold(T*& ioHeld, T* iNew) {
  if (iNew)
    iNew->AddRef();
  if (ioHeld)
    ioHeld->Release();
  ioHeld = iNew;
}

// The notification, made on the first call and kept by the table.
template <class N> QAXNotification* MadeOnce(N*& ioNotification) {
  if (!ioNotification)
    ioNotification = new N;
  return ioNotification;
}

// Releases each object that is there.
void ReleaseAll(std::initializer_list<QAXBaseUnknown*> iHeld);

// The new result with a reference, taken before the one held goes (they may be the same); the
// list's lines go with a result held, which is then null.
QAXICatalogQueryResult* TakeResult(QAXICatalogQueryResult*& ioHeld,
                                   const QAXICatalogQueryResult* iNew, QAXDlgMultiList* iList);

// Empties the editor's sets that are attached, in the order CSO, HSO, PSO.
void EmptySets(QAXCSO* iCSO, QAXHSO* iHSO, QAXPSO* iPSO);
// Lets the sets go: each released and forgotten.
void LetSetsGo(QAXCSO*& ioCSO, QAXPSO*& ioPSO, QAXHSO*& ioHSO);

// A table's clean-up. iAll nonzero: the sets go; zero: the list's lines go, with
// iClearOnlyWithResult only while a result is held. The result goes in both cases.
void CleanUp(int iAll, bool iClearOnlyWithResult, QAXCSO*& ioCSO, QAXPSO*& ioPSO, QAXHSO*& ioHSO,
             QAXICatalogQueryResult*& ioResult, QAXDlgMultiList* iList);

// The path from the result to the description made the only element of the HSO, then of the CSO.
void FeedSelection(QAXICatalogQueryResult* iResult, QAXICatalogDescription* iDescription,
                   QAXHSO* iHSO, QAXCSO* iCSO);
// Sent by iSender to iDestination when the notification was ever asked for (it is there).
void Notify(QAXCommand& iSender, QAXCommand* iDestination, QAXNotification* iNotification);
// The description editor started on the description.
void StartDescriptionEditor(QAXICatalogDescription* iDescription);

// The 1-based position in the result of the description, told by its implementation; 0 when it
// is not there.
int PositionOf(QAXICatalogQueryResult& iResult, const QAXICatalogDescription_var& iDescription);
// Scrolls the list the least that shows the line.
void ScrollIntoView(QAXDlgMultiList& iList, int iLine);

// A click on the title of iColumn: the same column (or the first one clicked) counts one sort
// more, up to two and back; another column starts at one sort. Title column 0 counts nothing.
void CountColumnClick(int iColumn, int& ioSortColumn, int& ioSortCount);
// The remembered sorts replayed on the list and the remembered first line shown again; nothing
// when no column was sorted.
void ReplaySort(QAXDlgMultiList& iList, int iSortColumn, int iSortCount, int iFirstLine);

// The owner's handlers on a table's list and on its menu; columnClick may be null.
struct ListHandlers {
  QAXCommandMethod select = nullptr;
  QAXCommandMethod activate = nullptr;
  QAXCommandMethod columnClick = nullptr;
  QAXCommandMethod menuVisibility = nullptr;
};

// A new multi-list of iFather with its contextual menu "CtxMenu", the handlers on them.
void BuildList(QAXCommand& iOwner, QAXDialog* iFather, const char* iName, long iStyle,
               const ListHandlers& iHandlers, QAXDlgMultiList*& oList,
               QAXDlgContextualMenu*& oMenu);

// The list and its menu go, with the owner's callbacks on them; both pointers are then null.
void DropList(QAXCommand& iOwner, QAXDlgMultiList*& ioList, QAXDlgContextualMenu*& ioMenu);

// The items of the menu go, each with the owner's callbacks on it when iDropCallbacks.
void ClearMenu(QAXCommand& iOwner, QAXDlgContextualMenu* iMenu, bool iDropCallbacks);

// The handlers of the description menu, methods of the menu's owner. instantiateAsCopy null: no
// copy instantiation item.
struct DescriptionMenuActions {
  QAXCommandMethod copy = nullptr;
  QAXCommandMethod resolve = nullptr;
  QAXCommandMethod edit = nullptr;
  QAXCommandMethod remove = nullptr;
  QAXCommandMethod editReferencedChapter = nullptr;
  QAXCommandMethod instantiate = nullptr;
  QAXCommandMethod instantiateAsCopy = nullptr;
  // Whether the copy instantiation is offered for a document of that type.
  bool (*copyableType)(const QAXString& iDocumentType) = nullptr;
  QAXCommandMethod open = nullptr; // the load mode as client data
  QAXCommandMethod editCurrentChapter = nullptr;
  QAXCommandMethod editKeywords = nullptr;
  QAXCommandMethod publish = nullptr;
  // During a replay, the name of the second open item of a family member.
  const char* replayMemberOpenName = "OpenMenuNew";
};

// Fills the menu of iOwner for the description: copy; with iEdit resolve, edit and remove; for a
// subchapter the edition of the chapter it points to, otherwise the instantiation (without
// iEdit) and for a document the open items; with iEdit the chapter, keyword and publish items.
void FillDescriptionMenu(QAXCommand& iOwner, QAXDlgContextualMenu* iMenu,
                         QAXICatalogDescription* iDescription, int iEdit,
                         const DescriptionMenuActions& iActions);

// The description resolved; a failure shows its message in an error box of the main window.
void ResolveDescription(const QAXICatalogDescription_var& iDescription);
// The link to the description instantiated in the link mode.
HRESULT InstantiateLink(const QAXICatalogDescription_var& iDescription, int iLinkMode);

} // namespace QAXJomTableSupport
