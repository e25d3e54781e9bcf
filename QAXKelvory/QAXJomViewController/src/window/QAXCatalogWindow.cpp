/*
 * Builds the widgets of a catalog window and keeps its result pages in step with the editor, the
 * filter, the selected tab and the model. A change of the active object, or a modification in the
 * watched chapter, yields a query result that goes through OnChapterActivation, which replaces the
 * current result, drops the filtered one, moves the model subscription and refills the pages. A
 * filter or a tab change keeps the current result and goes to FillPages directly. Results and
 * chapters are counted by hand: the two result members own one reference each, and a chapter got
 * from a result is released by whoever asked for it. DeleteWindow and the destructor both take
 * down subscriptions and results, so those steps tolerate being run twice.
 */
#include "QAXCatalogWindow.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXBusyCursor.h"
#include "QAXCSO.h"
#include "QAXCatalogIconsTabPage.h"
#include "QAXCatalogInternalServices.h"
#include "QAXDlgEditor.h"
#include "QAXDlgFrame.h"
#include "QAXDlgLabel.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushButton.h"
#include "QAXDlgSeparator.h"
#include "QAXDlgSplitter.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"
#include "QAXEditorContext.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXGraph.h"
#include "QAXIZunTreeSettingAtt.h"
#include "QAXImplViewer.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXNavigBox.h"
#include "QAXNavigContainer.h"
#include "QAXNavigController.h"
#include "QAXHSO.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXICatalogQuery.h"
#include "QAXIModelEvents.h"
#include "QAXIParmPublisher.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXJomFrameGenerativeTable.h"
#include "QAXJomFrameQuery.h"
#include "QAXJomFrameReferenceTable.h"
#include "QAXJomQueryResultTableFrame.h"
#include "QAXLifErrorManager.h"
#include "QAXNotification.h"
#include "QAXNotificationDispatcher.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"
#include "QAXSuppDocFrame.h"
#include "QAXSysAssert.h"
#include "QAXEnvironment.h"

QAXKelvoryClassWithoutCreation(QAXCatalogWindow, 1, QAXFrmWindow, "QAXNull");

namespace {

// The result released and forgotten.
void LetGo(QAXICatalogQueryResult*& ioResult) {
  // The pointer comes in by reference so that the member itself becomes null; a second call on the
  // same member then does nothing, which DeleteWindow followed by the destructor relies on.
  if (ioResult)
    ioResult->Release();
  ioResult = nullptr;
}

const long FrameStyle = 0x80000;

// The chapter of a result with one reference; null when it has none.
QAXICatalogChapter* ChapterOf(const QAXICatalogQueryResult* iResult) {
  // The const_cast is needed because callers hold const results while GetChapter is called on a
  // non-const one. Each caller must release a non-null answer.
  return iResult ? const_cast<QAXICatalogQueryResult*>(iResult)->GetChapter() : nullptr;
}

void Redraw(QAXBaseUnknown* iObject) {
  // The _var asks the object for the redraw interface and stays null when the object does not
  // offer it, so objects without it are passed over silently.
  QAXIRedrawEvent_var redraw(iObject);
  if (!!redraw)
    redraw->Redraw();
}

// A row of a frame laid out from top to bottom, spanning the frame's width.
void PlaceRow(QAXDialog* iFrame, QAXDialog* iChild, int iRow, bool iBoundBelow) {
  iFrame->SetAttachment(iChild, 1, 0);
  iFrame->SetAttachment(iChild, 4, 1);
  // The attachment to iRow fixes the top of the child. The one to iRow + 1 is made on request
  // only, and ties the bottom to the start of the next row: row 3 then ends where row 4 begins.
  iFrame->SetAttachment(iChild, 1, iRow, 1);
  if (iBoundBelow)
    iFrame->SetAttachment(iChild, 4, iRow + 1, 1);
}

// A label at the left of a row and a widget from the label to the right edge.
void PlaceBeside(QAXDialog* iFrame, QAXDialog* iLabel, QAXDialog* iWidget) {
  iFrame->SetAttachment(iLabel, 1, 0);
  iFrame->SetAttachment(iWidget, 5, 0);
  iFrame->SetAttachment(iWidget, 4, 1);
}

// The multi-list of that name below iDialog; null when none.
QAXDlgMultiList* FindList(QAXDialog* iDialog, const char* iName) {
  for (QAXDialog* child : iDialog->GetChildren()) {
    // A child that has the name but is not a multi-list does not end the search: its own children
    // are searched next, then its siblings. The walk is depth first, so the first match in tree
    // order wins.
    if (child->GetName() == iName)
      if (auto* list = dynamic_cast<QAXDlgMultiList*>(child))
        return list;
    if (QAXDlgMultiList* found = FindList(child, iName))
      return found;
  }
  return nullptr;
}

// Opens an error scope and switches the multi-message panel off while a query runs.
class QueryRunScope {
public:
  // The close level is stored here and handed to CloseScope when the object dies, so the scope
  // must be a named local that lives as long as the work it covers, including any page filling
  // done after the query.
  explicit QueryRunScope(int iCloseLevel) : _level(iCloseLevel) {
    _manager = QAXLifErrorManager::Instance();
    if (_manager)
      _manager->OpenScope();
    SetNoMultiMsgPanelMode(1);
  }
  // Undoes the constructor on every way out of the block, early returns included. The panel mode
  // is set back to 0 and not to an earlier value, so nested scopes would switch the panel on when
  // the inner one ends.
  ~QueryRunScope() {
    SetNoMultiMsgPanelMode(0);
    if (_manager)
      _manager->CloseScope(_level);
  }
  // A copy would close the same error scope a second time.
  QueryRunScope(const QueryRunScope&) = delete;
  QueryRunScope& operator=(const QueryRunScope&) = delete;

private:
  QAXLifErrorManager* _manager = nullptr;
  int _level;
};

} // namespace

int GetCatalogVersion() {
  // The lambda runs once, at the first call; a later change of the variable has no effect in this
  // process. With the variable unset the level is 7. With "6" it is 6, and with text that is no
  // number atoi gives 0, so both take the branches below level 7.
  static const int level = [] {
    char* text = nullptr;
    if (QAXGetEnvValue("CATALOG_UI_LEVEL", &text) != 0 || !text)
      return 7;
    const int value = std::atoi(text);
    // The text is handed over to the caller, who frees it once the number has been read.
    std::free(text);
    return value;
  }();
  return level;
}

QAXCatalogWindow::QAXCatalogWindow(const QAXString& iName, QAXBaseUnknown* iRoot,
                                   QAXFrmEditor* iEditor)
    : QAXFrmWindow(iName, iEditor) {
  SetImmersiveUIGranted(0);
  // The three selection sets are taken before any widget is built because BuildResultPages
  // attaches the tables to them. The window gives up its references in the destructor, not in
  // DeleteWindow.
  _cso = iEditor ? iEditor->GetCSO() : nullptr;
  QAXAssert(_cso != NULL);
  _hso = iEditor->GetHSO();
  QAXAssert(_hso != NULL);
  _pso = iEditor->GetPSO();
  QAXAssert(_pso != NULL);

  // The order matters: the frames are the parents of everything built after them, and Subscribe
  // needs the filter frame and the tab container to exist. BuildSearch leaves _FilterFrame null
  // below level 7, which the later steps test for.
  BuildFrames();
  BuildGraph(iRoot);
  BuildSearch();
  BuildResultPages();
  ReadSettings();
  Subscribe();
}

QAXCatalogWindow::~QAXCatalogWindow() {
  // After DeleteWindow this call and the next find nothing left to remove; they do the work when
  // the window is destroyed without it.
  Unsubscribe();
  WatchChapter(nullptr, false);
  if (_cso)
    _cso->Release();
  if (_pso)
    _pso->Release();
  if (_hso)
    _hso->Release();
  LetGo(_InitialListOfDescr);
  LetGo(_FilteredListOfDescr);
  // The icons page is asked to destroy itself later and is not deleted here. The other widgets are
  // merely forgotten, as the dialog tree owns them.
  if (_IconsPage)
    _IconsPage->RequestDelayedDestruction();
  _IconsPage = nullptr;
  _FilterFrame = nullptr;
  _TableFrame = nullptr;
  _ReferenceFrame = nullptr;
  _GenerativeFrame = nullptr;
  _GraphNavigBox = nullptr;
}

int QAXCatalogWindow::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXCatalogWindow") == 0)
    return 1;
  // A name that is not this class, null included, is passed up, so the answer covers the base
  // classes too.
  return QAXFrmWindow::IsAKindOf(iName);
}

QAXDialog* QAXCatalogWindow::CreateTitledFrame(QAXDialog* iFather, const QAXString& iName) {
  auto* frame = new QAXDlgFrame(iFather, iName, FrameStyle);
  // Each titled frame's label takes its text under the frame's own name.
  frame->AddResourcePath(iName.CastToCharPtr(), "QAXCatalogWindow");
  auto* title = new QAXDlgLabel(frame, "title", 0);
  auto* separator = new QAXDlgSeparator(frame, "sep", 0);
  PlaceBeside(frame, title, separator);
  return frame;
}

void QAXCatalogWindow::BuildFrames() {
  _GlobalFrame = new QAXDlgFrame(this, "GlobalFrame", FrameStyle);
  // The viewer frame is declared on the base window before BuildGraph calls SetViewer on it.
  SetViewerFrame(static_cast<QAXDlgFrame*>(_GlobalFrame));
  Attach4Sides(_GlobalFrame);
  auto* splitter = new QAXDlgSplitter(_GlobalFrame, "splitter", 0);
  _GlobalFrame->Attach4Sides(splitter);
  auto* left = new QAXDlgFrame(splitter, "LeftFrame", FrameStyle);
  _RightFrame = new QAXDlgFrame(splitter, "RightFrame", FrameStyle);
  _GraphFrame = new QAXDlgFrame(left, "GraphFrame", FrameStyle);
  left->Attach4Sides(_GraphFrame);

  QAXDialog* search0 = CreateTitledFrame(_RightFrame, "SearchFrame0");
  _SearchFrame = new QAXDlgFrame(_RightFrame, "SearchFrame", FrameStyle);
  QAXDialog* result0 = CreateTitledFrame(_RightFrame, "ResultFrame0");
  _ResultFrame = new QAXDlgFrame(_RightFrame, "ResultFrame", FrameStyle);
  QAXDialog* supp0 = CreateTitledFrame(_RightFrame, "SupportingDocFrame0");
  _SuppDocFrame = new QAXSuppDocFrame(_RightFrame, "SupportingDocFrame", FrameStyle);
  PlaceRow(_RightFrame, search0, 0, false);
  PlaceRow(_RightFrame, _SearchFrame, 1, false);
  PlaceRow(_RightFrame, result0, 2, false);
  // Of the six rows, this is the one tied to the row below it, so the result area reaches down to
  // the supporting-document title.
  PlaceRow(_RightFrame, _ResultFrame, 3, true);
  PlaceRow(_RightFrame, supp0, 4, false);
  PlaceRow(_RightFrame, _SuppDocFrame, 5, false);
}

void QAXCatalogWindow::BuildGraph(QAXBaseUnknown* iRoot) {
  const std::string name = std::string(GetName().CastToCharPtr()) + "Graph";
  _GraphNavigBox = new QAXNavigBox(_GraphFrame, name.c_str(), 300, 450, GetEditor(), 0,
                                   QAXUnicodeString(), nullptr, nullptr);
  _GraphFrame->Attach4Sides(_GraphNavigBox->GetBoxFrame());
  // The container is tested first, so the viewer is not asked for when the box has no container.
  // Without a viewer or graph the window still opens, but no viewer is set on it.
  QAXImplViewer* impl = _GraphNavigBox->GetContainer() ? _GraphNavigBox->GetImplViewer() : nullptr;
  QAXGraph* graph = impl ? impl->GetGraph() : nullptr;
  if (graph && graph->getAssociatedViewer()) {
    SetViewer(graph->getAssociatedViewer());
    graph->setAnchoredViewpoint(1);
  }

  if (QAXNavigController* controller = _GraphNavigBox->GetController()) {
    // Depth 2 is the start value and 5 the opened one. The value matters afterwards: UpdateDepth
    // lowers 2 to 1 and leaves 5 alone, so trees opened for a recording or by the setting stay
    // open.
    _Depth = 2;
    // A recorded or replayed session, and a user who wants trees open, see them open.
    QAXRecord* record = QAXRecord::GetMain();
    if (record && (record->IsReplaying() || record->IsCapturing()))
      _Depth = 5;
    if (QAXIZunTreeSettingAtt* settings = GetQAXZunTreeSettingCtrl()) {
      unsigned char expandAll = 0;
      if (SUCCEEDED(settings->GetExpandAll(expandAll)) && expandAll)
        _Depth = 5;
      settings->Release();
    }
    // The depth and the extension mode are set before AddRoot, so that they are in place when the
    // tree receives its root.
    controller->SetDepth(_Depth);
    controller->SetExtensionMode(1);
  }
  _GraphNavigBox->AddRoot(iRoot);
}

void QAXCatalogWindow::BuildSearch() {
  if (GetCatalogVersion() < 7) {
    auto* tabs = new QAXDlgTabContainer(_SearchFrame, "SearchTabContainer", 0x40001);
    _SearchFrame->Attach4Sides(tabs);
    auto* page = new QAXDlgTabPage(tabs, "StandardSearchTabPage", 1);
    page->SetGridConstraints(0, 0, 1, 1, 30);
    page->SetGridColumnResizable(1, 1);
    auto* label = new QAXDlgLabel(page, "StandardSearchLabel", 0);
    label->SetGridConstraints(0, 0, 1, 1, 2);
    auto* editor = new QAXDlgEditor(page, "StandardSearchEditor", 0);
    editor->SetGridConstraints(0, 1, 1, 1, 30);
    auto* reset = new QAXDlgPushButton(page, "StandardSearchResetPB", 0);
    reset->SetGridConstraints(0, 2, 1, 1, 4);
    // These widgets are kept in no member and no callback is added for them. _FilterFrame stays
    // null, so the methods that use the filter skip it.
    return;
  }
  _FilterFrame = new QAXJomFrameQuery(0x60000000u, _SearchFrame, "Filter", FrameStyle);
  _FilterFrame->BuildQuery();
  // The label is asked for after BuildQuery; without one the filter frame gets no attachments
  // here.
  if (QAXDialog* label = _FilterFrame->GetDlgLabel())
    PlaceBeside(_SearchFrame, label, _FilterFrame);
}

void QAXCatalogWindow::BuildResultPages() {
  const bool current = GetCatalogVersion() >= 7;
  _ResultTabContainer = new QAXDlgTabContainer(_ResultFrame, "ResultTabContainer", 0x40000);
  _ResultFrame->Attach4Sides(_ResultTabContainer);
  // The pages are created in the order reference, table, icons, generative. Below level 7 the
  // first and last, with their frames, stay null, and FillReference and FillData return at once.
  if (current) {
    _ReferencePage = new QAXDlgTabPage(_ResultTabContainer, "ReferenceResultTabPage", 0);
    _ReferenceFrame =
        new QAXJomFrameReferenceTable(_ReferencePage, "ReferenceResultMultiList", 1, FrameStyle);
    _ReferencePage->Attach4Sides(_ReferenceFrame);
    _ReferenceFrame->AttachToCSO(_cso);
    _ReferenceFrame->AttachToHSO(_hso);
    _ReferenceFrame->AttachToPSO(_pso);
  }
  _TablePage = new QAXDlgTabPage(_ResultTabContainer, "TableResultTabPage", 0);
  // The table page is selected explicitly because from level 7 on it is not the first page
  // created. This comes before Subscribe, so the window's tab callback is not yet in place.
  _ResultTabContainer->SetSelectedPage(_TablePage);
  _TableFrame = new QAXJomQueryResultTableFrame(_TablePage, "TableResultMultiList", 1, FrameStyle);
  _TablePage->Attach4Sides(_TableFrame);
  _TableFrame->AttachToCSO(_cso);
  _TableFrame->AttachToHSO(_hso);
  _TableFrame->AttachToPSO(_pso);
  // Unlike the tables, the icons page is not attached to the selection sets here: FillIcons does
  // so each time it gives the page a result.
  _IconsPage = new QAXCatalogIconsTabPage(_ResultTabContainer, "IconsResultTabPage", nullptr,
                                          "QAXIVisu", this);
  if (current) {
    _GenerativePage = new QAXDlgTabPage(_ResultTabContainer, "GenerativeResultTabPage", 0);
    _GenerativeFrame =
        new QAXJomFrameGenerativeTable(_GenerativePage, "GenerativeResultMultiList", 1, FrameStyle);
    _GenerativePage->Attach4Sides(_GenerativeFrame);
    _GenerativeFrame->AttachToCSO(_cso);
    _GenerativeFrame->AttachToHSO(_hso);
    _GenerativeFrame->AttachToPSO(_pso);
  }
}

void QAXCatalogWindow::Subscribe() {
  if (_FilterFrame)
    AddAnalyseNotificationCB(_FilterFrame, _FilterFrame->GetQueryChangedNotification(),
                             static_cast<QAXCommandMethod>(&QAXCatalogWindow::OnApplyFilter));
  AddAnalyseNotificationCB(_ResultTabContainer, _ResultTabContainer->GetTabSelectNotification(),
                           static_cast<QAXCommandMethod>(&QAXCatalogWindow::OnChangeTabPage));
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  if (!layout)
    return;
  QAXEventPublisher* manager = layout->GetCallbackManager();
  AddCallback(manager, QAXFrmEditor::UIACTIVEOBJECT_CHANGED,
              static_cast<QAXSubscriberMethod>(&QAXCatalogWindow::OnUIActiveObjectChanged));
  AddCallback(manager, EDITOR_ACTIVATED,
              static_cast<QAXSubscriberMethod>(&QAXCatalogWindow::RefreshGraph));
  AddCallback(manager, QAXFRM_CURRENT_COMMAND_END,
              static_cast<QAXSubscriberMethod>(&QAXCatalogWindow::RefreshGraph));
  // The flag stands for the three layout callbacks above, not for the filter and tab callbacks.
  // Without a current layout it stays false, and Unsubscribe has nothing to remove.
  _subscribed = true;
}

void QAXCatalogWindow::Unsubscribe() {
  if (!_subscribed)
    return;
  // The flag is cleared before the layout is looked up, so a second call returns at once even when
  // the layout was already gone at the first.
  _subscribed = false;
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  if (!layout)
    return;
  QAXEventPublisher* manager = layout->GetCallbackManager();
  RemoveCallback(manager, QAXFrmEditor::UIACTIVEOBJECT_CHANGED);
  RemoveCallback(manager, EDITOR_ACTIVATED);
  RemoveCallback(manager, QAXFRM_CURRENT_COMMAND_END);
}

QAXICatalogQueryResult* QAXCatalogWindow::GetCurrentResult() const {
  return _InitialListOfDescr;
}

QAXICatalogQueryResult* QAXCatalogWindow::GetFilteredResult() const {
  return _FilteredListOfDescr;
}

QAXUnicodeString QAXCatalogWindow::GetLastQuery() const {
  return _LastQuery;
}

int QAXCatalogWindow::GetDepth() const {
  return _Depth;
}

void QAXCatalogWindow::UpdateDepth() {
  QAXNavigController* controller = _GraphNavigBox ? _GraphNavigBox->GetController() : nullptr;
  // Only the start value 2 is lowered, so a second call changes nothing, and a depth of 5 is kept.
  if (!controller || _Depth != 2)
    return;
  _Depth = 1;
  controller->SetDepth(1);
}

QAXString QAXCatalogWindow::GetResourceFilename(int iIndex) {
  // Index 0 names this class's own resources. Index 1 asks the base for its entry 0, index 2 for
  // its entry 1, so the base's entries follow without a gap.
  if (iIndex > 0)
    return QAXFrmWindow::GetResourceFilename(iIndex - 1);
  return QAXString("QAXCatalogWindow");
}

void QAXCatalogWindow::DeleteWindow() {
  // The icons page is cleaned up while the results are still held; the references are dropped just
  // after.
  if (_IconsPage)
    _IconsPage->CleanUp();
  // The model callback goes before the results: ModelModifiedCB asserts that a current result
  // exists and must not be called once it is released.
  WatchChapter(nullptr, false);
  LetGo(_InitialListOfDescr);
  LetGo(_FilteredListOfDescr);
  QAXAssert(_GraphNavigBox != NULL);
  if (QAXNavigContainer* container = _GraphNavigBox->GetContainer()) {
    container->Clean();
    QAXGraph* graph = container->GetGraph();
    if (graph && graph->getAssociatedViewer())
      UnsetViewerSelectable(graph->getAssociatedViewer());
  }
  // A closed window hears nothing more of the layout, even while it waits for its destruction.
  Unsubscribe();
  QAXFrmWindow::DeleteWindow();
}

QAXFrmWindow* QAXCatalogWindow::DuplicateWindow() {
  if (!_GraphNavigBox)
    return nullptr;
  QAXListValQAXBaseUnknown_var roots;
  _GraphNavigBox->GetAllRoots(roots);
  // The list counts from 1, so this is the first root; any further roots are not carried into the
  // copy.
  QAXBaseUnknown* root = roots.Size() > 0 ? roots[1] : nullptr;
  if (!root)
    return nullptr;
  const std::string name = GetBaseName().ToUTF8();
  auto* copy = new QAXCatalogWindow(name.c_str(), root, GetEditor());
  QAXIAlias_var alias(root);
  if (!!alias)
    copy->SetBaseName(alias->GetAlias());
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout())
    layout->AddWindow(copy);
  // The knowledge tools learn of the new window; the answer is not kept.
  if (QAXEditorContext* context = QAXEditorContext::GetCurrent())
    if (QAXIParmPublisher* publisher = context->GetRoot())
      publisher->Release();
  // The copy receives the current result, not the filtered one, and takes its own reference to it.
  // A null result is allowed and leaves the copy's pages empty.
  copy->OnChapterActivation(_InitialListOfDescr, 0);
  return copy;
}

void QAXCatalogWindow::WatchChapter(QAXBaseUnknown* iChapter, bool iWatch) {
  // The old subscription is always removed first, so at most one chapter is watched. Calling with
  // a null chapter or with false therefore just stops watching.
  if (_watchedChapter) {
    QAXIModelEvents_var events(_watchedChapter);
    if (!!events) {
      QAXNotificationDispatcher* dispatcher = events->GetDispatcher();
      if (dispatcher)
        RemoveCallback(dispatcher, dispatcher->GetConnexion());
    }
    _watchedChapter->Release();
    _watchedChapter = nullptr;
  }
  if (!iWatch || !iChapter)
    return;
  QAXIModelEvents_var events(iChapter);
  QAXNotificationDispatcher* dispatcher = !!events ? events->GetDispatcher() : nullptr;
  if (!dispatcher)
    return;
  AddCallback(dispatcher, dispatcher->GetConnexion(),
              static_cast<QAXSubscriberMethod>(&QAXCatalogWindow::ModelModifiedCB));
  // The chapter is recorded only when a callback was really added, so a non-null _watchedChapter
  // means there is one to remove. The reference keeps the chapter alive until then.
  _watchedChapter = iChapter;
  _watchedChapter->AddRef();
}

QAXDlgTabPage* QAXCatalogWindow::SelectedPage() const {
  return _ResultTabContainer ? _ResultTabContainer->GetSelectedPage() : nullptr;
}

void QAXCatalogWindow::FillPages(const QAXICatalogQueryResult* iResult, int iKeepSelection) {
  // All four methods are called every time; each decides from the selected page and the result
  // whether to fill, clear or leave its page.
  FillReference(iResult, iKeepSelection);
  FillTable(iResult, iKeepSelection);
  FillIcons(iResult, iKeepSelection);
  FillData(iResult, iKeepSelection);
}

void QAXCatalogWindow::OnChapterActivation(const QAXICatalogQueryResult* iResult,
                                           int iKeepSelection) {
  // The caller's result may be the one shown: it stays alive through the change.
  if (iResult)
    const_cast<QAXICatalogQueryResult*>(iResult)->AddRef();
  // The watch ends before the results are released, so the rule holds that a watched chapter goes
  // with a non-null current result.
  WatchChapter(nullptr, false);
  LetGo(_InitialListOfDescr);
  LetGo(_FilteredListOfDescr);

  if (iResult) {
    _InitialListOfDescr = const_cast<QAXICatalogQueryResult*>(iResult);
    _InitialListOfDescr->AddRef();
    if (QAXICatalogChapter* chapter = ChapterOf(iResult)) {
      // WatchChapter takes its own reference, so the one that came with ChapterOf can be released
      // below.
      WatchChapter(chapter, true);
      if (_FilterFrame)
        _FilterFrame->SetCurrentChapter(chapter);
      chapter->Release();
    }
  }
  if (_FilterFrame)
    _FilterFrame->SetQueryText(QAXUnicodeString(), 1);
  // The pages are filled with the unfiltered result; the filter text was emptied just above, and
  // the filtered result released, to match.
  FillPages(_InitialListOfDescr, iKeepSelection);
  if (_SuppDocFrame && _InitialListOfDescr) {
    QAXICatalogChapter* chapter = ChapterOf(_InitialListOfDescr);
    _SuppDocFrame->SetCurrentChapter(chapter);
    if (chapter)
      chapter->Release();
  }
  if (iResult)
    const_cast<QAXICatalogQueryResult*>(iResult)->Release();
}

void QAXCatalogWindow::OnApplyFilter(QAXCommand*, QAXNotification*, void*) {
  QAXUnicodeString text;
  if (_InitialListOfDescr) {
    const QAXUnicodeString shown =
        _FilteredListOfDescr ? _FilteredListOfDescr->GetQuery() : QAXUnicodeString();
    const QAXUnicodeString filter = _FilterFrame ? _FilterFrame->GetQuery() : QAXUnicodeString();
    const QAXUnicodeString current = _InitialListOfDescr->GetQuery();
    // The filter is joined to the query of the current result, not to the last filtered one, so
    // filters do not pile up. With filter a and current query b the text is "((a) AND (b))"; the
    // inner brackets keep an OR inside either part from spreading over the other. If one part is
    // empty the other is used alone.
    if (!filter.IsEmpty() && !current.IsEmpty()) {
      text = "((";
      text.Append(filter);
      text.Append(") AND (");
      text.Append(current);
      text.Append("))");
    } else if (!filter.IsEmpty()) {
      text = filter;
    } else {
      text = current;
    }

    // With no filter the text is just the current query. The pages are refilled only if that
    // differs from the last text, that is, when there was something to undo.
    if (filter.IsEmpty()) {
      if (!(text == _LastQuery)) {
        // The filter is cleared: a later tab change shows the whole result, not the old filter.
        LetGo(_FilteredListOfDescr);
        FillPages(_InitialListOfDescr, 0);
      }
    } else if (!(text == shown && text == _LastQuery)) {
      LetGo(_FilteredListOfDescr);
      QueryRunScope scope(1);
      QAXICatalogChapter* chapter = ChapterOf(_InitialListOfDescr);
      // The query _var holds its own reference to the chapter, which is why the chapter can be
      // released before the query runs.
      QAXICatalogQuery_var query(chapter);
      if (chapter)
        chapter->Release();
      if (!!query)
        _FilteredListOfDescr = query->RunQuery(text, 0);
      if (_FilteredListOfDescr)
        FillPages(_FilteredListOfDescr, 0);
    }
  }
  _LastQuery = text;
}

void QAXCatalogWindow::OnChangeTabPage(QAXCommand*, QAXNotification*, void*) {
  if (_ReferenceFrame)
    _ReferenceFrame->ResetColumnScroll();
  if (_TableFrame)
    _TableFrame->ResetColumnScroll();
  // The newly selected page may be empty or hold an older result, so it is filled now, with the
  // filtered result if there is one. The selection is not carried over.
  FillPages(_FilteredListOfDescr ? _FilteredListOfDescr : _InitialListOfDescr, 0);
}

void QAXCatalogWindow::OnUIActiveObjectChanged(QAXEventPublisher*, QAXNotification*, void*,
                                               QAXCallbackId) {
  // The object that was active is redrawn before it is replaced and the new one after, so both can
  // show their changed state.
  if (!!_UIActiveObject)
    Redraw(_UIActiveObject);
  if (QAXFrmEditor* editor = GetEditor()) {
    QAXPathElement* path = editor->GetUIActiveObject();
    // The path counts from 1, so the element at its size is the last one, the innermost object.
    // The member takes it before the path is released.
    _UIActiveObject = path && path->GetSize() > 0 ? (*path)[path->GetSize()] : nullptr;
    if (path)
      path->Release();
    if (!!_UIActiveObject)
      Redraw(_UIActiveObject);
  }
  QAXICatalogQueryResult* result = nullptr;
  QAXICatalogQuery_var query(_UIActiveObject);
  // Only an object that can be queried gives a result. If it is itself a query result, that is
  // shown as it is; otherwise its query is run with an empty text. For any other object the result
  // stays null, and the activation below empties the pages.
  if (!!query) {
    void* asResult = nullptr;
    if (SUCCEEDED(_UIActiveObject->QueryInterface(IID_QAXICatalogQueryResult, &asResult)) &&
        asResult)
      result = static_cast<QAXICatalogQueryResult*>(asResult);
    else
      result = query->RunQuery(QAXUnicodeString(), 0);
  }
  OnChapterActivation(result, 0);
  // Either way of getting the result gave this method one reference. OnChapterActivation took its
  // own, so this one is given back.
  if (result)
    result->Release();
  RefreshGraph(nullptr, nullptr, nullptr, 0);
}

void QAXCatalogWindow::RefreshGraph(QAXEventPublisher*, QAXNotification*, void*, QAXCallbackId) {}

void QAXCatalogWindow::ModelModifiedCB(QAXEventPublisher*, QAXNotification* iNotification, void*,
                                       QAXCallbackId) {
  // The notification must pass three tests: it is about a model entity, its object is a
  // specification object, and it is a deletion or a modification. Everything else is ignored.
  if (!iNotification || !iNotification->IsAKindOf("QAXModelEntityNotification"))
    return;
  QAXBaseUnknown* object = iNotification->GetObject();
  QAXISpecObject_var feature(object);
  if (object)
    object->Release();
  if (!feature)
    return;
  if (iNotification->IsAKindOf("QAXDelete")) {
    // A deletion empties the window and does not run the query again. It also ends the watch, so
    // no further events arrive until another result is activated.
    OnChapterActivation(nullptr, 0);
    return;
  }
  if (!iNotification->IsAKindOf("QAXModify"))
    return;
  // This holds because OnChapterActivation watches a chapter only together with a current result,
  // and gives up both together.
  QAXAssert(_InitialListOfDescr != NULL);
  const QAXUnicodeString text = _InitialListOfDescr->GetQuery();
  QAXICatalogChapter* chapter = ChapterOf(_InitialListOfDescr);
  QAXICatalogQuery_var query(chapter);
  if (chapter)
    chapter->Release();
  if (!query)
    return;
  QueryRunScope scope(2);
  if (QAXICatalogQueryResult* answer = query->RunQuery(text, 0)) {
    // The fresh answer replaces the current result with the selection kept. As with every
    // activation, a filter in force is dropped and its text emptied.
    OnChapterActivation(answer, 1);
    answer->Release();
  }
}

void QAXCatalogWindow::FillReference(const QAXICatalogQueryResult* iResult, int iKeepSelection) {
  if (!_ReferenceFrame)
    return;
  if (!iResult) {
    // Nothing shown any more: the table must not keep the old result either.
    QAXBusyCursor busy;
    _ReferenceFrame->CleanUp(0);
    return;
  }
  // A page that is not selected keeps what it has; OnChangeTabPage fills it when it is chosen.
  if (SelectedPage() != _ReferencePage)
    return;
  QAXBusyCursor busy;
  if (iKeepSelection) {
    // The selected description is read before the new result goes in and selected again
    // afterwards, since by then the table shows the new content.
    QAXICatalogDescription_var selected = _ReferenceFrame->GetSelectedDescription();
    _ReferenceFrame->SetQueryResult(iResult);
    _ReferenceFrame->SetSelectedDescription(selected, 0);
  } else {
    _ReferenceFrame->SetQueryResult(iResult);
  }
}

void QAXCatalogWindow::FillTable(const QAXICatalogQueryResult* iResult, int iKeepSelection) {
  if (!_TableFrame)
    return;
  QAXBusyCursor busy;
  // Unlike the reference table, this one is cleaned whenever its page is not the selected one, not
  // just when there is no result.
  if (iResult && SelectedPage() == _TablePage) {
    if (iKeepSelection) {
      QAXICatalogDescription_var selected = _TableFrame->GetSelectedDescription();
      _TableFrame->SetQueryResult(iResult, 0);
      _TableFrame->SetSelectedDescription(selected, 0);
    } else {
      _TableFrame->SetQueryResult(iResult, 0);
    }
  } else {
    _TableFrame->CleanUp(0);
  }
}

void QAXCatalogWindow::FillIcons(const QAXICatalogQueryResult* iResult, int) {
  QAXAssert(_cso != NULL);
  // The three selection sets are emptied on each call, before any test of the page, so every
  // refill clears the editor's selection, whichever tab is shown.
  _cso->Empty(1);
  QAXAssert(_pso != NULL);
  _pso->Empty(1);
  QAXAssert(_hso != NULL);
  _hso->Empty(1);
  if (!_IconsPage)
    return;
  QAXBusyCursor busy;
  if (iResult && SelectedPage() == _IconsPage) {
    // The page is attached to the selection sets after it has received its result, and again each
    // time it is filled.
    _IconsPage->SetQueryResult(const_cast<QAXICatalogQueryResult*>(iResult));
    _IconsPage->AttachToCSO(_cso);
    _IconsPage->AttachToPSO(_pso);
    _IconsPage->AttachToHSO(_hso);
  } else {
    _IconsPage->SetQueryResult(nullptr);
  }
}

void QAXCatalogWindow::FillData(const QAXICatalogQueryResult* iResult, int iKeepSelection) {
  if (!_GenerativeFrame)
    return;
  QAXBusyCursor busy;
  if (!iResult) {
    // Nothing shown any more: the table must not keep the old chapter's queries either.
    _GenerativeFrame->SetQueryResult(nullptr);
    return;
  }
  if (SelectedPage() != _GenerativePage)
    return;
  if (!iKeepSelection) {
    _GenerativeFrame->SetQueryResult(iResult);
    return;
  }
  // The query selected before is found again by its place among the chapter's queries: its
  // line shows that place.
  int position = 0;
  QAXICatalogPersistentQuery_var selected = _GenerativeFrame->GetSelectedQuery();
  QAXICatalogChapter* chapter = ChapterOf(iResult);
  // Position 0 means not found, since the list counts from 1. It is left at 0 when nothing was
  // selected or the result has no chapter.
  if (!!selected && chapter) {
    QAXListValQAXICatalogPersistentQuery_var* queries = nullptr;
    chapter->ListPersistentQueries(queries);
    for (int i = 1; queries && i <= queries->Size() && !position; ++i)
      if ((*queries)[i] && (*queries)[i]->GetImpl() == selected->GetImpl())
        position = i;
    // The list is allocated by the chapter and handed to the caller; deleting it is harmless if it
    // stayed null.
    delete queries;
  }
  if (chapter)
    chapter->Release();
  // The table must be filled before the search for the line, which reads the new cells.
  _GenerativeFrame->SetQueryResult(iResult);
  QAXDlgMultiList* list = position ? FindList(_GenerativeFrame, "GenerativeData") : nullptr;
  const QAXUnicodeString cell = QAXUnicodeString(std::to_string(position).c_str());
  for (int line = 0; list && line < list->GetLineCount(); ++line)
    if (list->GetCell(line, 0) == cell) {
      list->SetSelectedLine(line, 1);
      break;
    }
}
