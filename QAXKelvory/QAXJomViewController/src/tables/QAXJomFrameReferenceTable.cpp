#include "QAXJomFrameReferenceTable.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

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
#include "QAXJomRefTableNotifications.h"
#include "QAXJomRunCmd.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"

QAXKelvoryClassWithoutCreation(QAXJomFrameReferenceTable, 1, QAXDlgFrame, "QAXNull");

namespace {

const int kVisibleLines = 5;
const int kColumns = 4;

QAXUnicodeString MenuText(const char* iKey) {
  return QAXMsgCatalog::BuildMessage("QAXJomMessage", iKey, nullptr, 0, "");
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

QAXJomFrameReferenceTable::QAXJomFrameReferenceTable(QAXDialog* iFather, const QAXString& iName,
                                                     int iEditFlag, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, (long)iStyle), _editFlag(iEditFlag) {
  BuildPanel();
}

QAXJomFrameReferenceTable::~QAXJomFrameReferenceTable() {
  for (QAXBaseUnknown* held : {(QAXBaseUnknown*)_cso, (QAXBaseUnknown*)_pso, (QAXBaseUnknown*)_hso,
                               (QAXBaseUnknown*)_result, (QAXBaseUnknown*)_selectNotification,
                               (QAXBaseUnknown*)_activateNotification})
    if (held)
      held->Release();
  _list = nullptr;
  _menu = nullptr;
}

void QAXJomFrameReferenceTable::BuildPanel() {
  if (_built)
    return;
  _list = new QAXDlgMultiList(this, "References", 0x80000);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(),
                           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnSelect);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(),
                           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnActivate);
  AddAnalyseNotificationCB(_list, _list->GetListColumnActivateNotification(),
                           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnColumnClick);
  _menu = new QAXDlgContextualMenu(_list, "CtxMenu", 0x20000);
  AddAnalyseNotificationCB(_menu, _menu->GetMenuVisibilityNotification(),
                           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnMenuVisibility, nullptr);
  _list->SetVisibleLineCount(kVisibleLines);
  const QAXUnicodeString titles[kColumns] = {
      QAXUnicodeString(),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Name.Title", nullptr,
                                  0, "Name"),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Type.Title", nullptr,
                                  0, "Type"),
      QAXMsgCatalog::BuildMessage("QAXJomCommands", "QAXJomCommands.Reference.Object.Title",
                                  nullptr, 0, "Object Name")};
  _list->SetColumnTitles(kColumns, titles);
  _list->SetVisibleColumnCount(kColumns);
  _list->SetColumnSortMethod(0, QAXDlgListSortNumeric);
  Attach4Sides(_list);
  _built = 1;
}

void QAXJomFrameReferenceTable::AttachToCSO(QAXCSO* iCSO) {
  if (iCSO)
    iCSO->AddRef();
  if (_cso)
    _cso->Release();
  _cso = iCSO;
}

void QAXJomFrameReferenceTable::AttachToPSO(QAXPSO* iPSO) {
  if (iPSO)
    iPSO->AddRef();
  if (_pso)
    _pso->Release();
  _pso = iPSO;
}

void QAXJomFrameReferenceTable::AttachToHSO(QAXHSO* iHSO) {
  if (iHSO)
    iHSO->AddRef();
  if (_hso)
    _hso->Release();
  _hso = iHSO;
}

void QAXJomFrameReferenceTable::SetQueryResult(const QAXICatalogQueryResult* iResult) {
  if (_cso)
    _cso->Empty(1);
  if (_hso)
    _hso->Empty(1);
  if (_pso)
    _pso->Empty(1);
  // The new result may be the one held: take it before letting the old one go. The scroll
  // position is read before the lines go, which scrolls the list to its top.
  auto* result = const_cast<QAXICatalogQueryResult*>(iResult);
  if (result)
    result->AddRef();
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  if (_result) {
    if (_list)
      _list->ClearLines();
    _result->Release();
    _result = nullptr;
  }
  if (_list) {
    RemoveAnalyseNotificationCB(_list);
    if (_menu)
      RemoveAnalyseNotificationCB(_menu);
    _list->Detach();
    _list->RequestDelayedDestruction();
  }
  _list = nullptr;
  _menu = nullptr;
  _built = 0;
  BuildPanel();
  if (!result)
    return;
  _result = result;
  Fill();
}

void QAXJomFrameReferenceTable::Update() {
  Fill();
}

void QAXJomFrameReferenceTable::Fill() {
  if (!_list)
    return;
  _list->ClearLines();
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result ? _result->AsAList()
                                                                             : nullptr);
  if (descriptions && descriptions->Size() > 0) {
    const int count = descriptions->Size();
    std::vector<QAXUnicodeString> cells[kColumns];
    for (auto& column : cells)
      column.resize(count);
    for (int i = 0; i < count; ++i) {
      char position[16];
      std::snprintf(position, sizeof position, "%i", i + 1);
      cells[0][i] = QAXUnicodeString(position);
      QAXICatalogDescription_var description = (*descriptions)[i + 1];
      if (!description)
        continue;
      description->GetName(cells[1][i]);
      QAXICatalogDescriptionPrivate_var priv(description);
      if (!!priv)
        cells[2][i] = priv->GetTypeText();
      description->GetObjectDisplayName(cells[3][i]);
    }
    for (int c = 0; c < kColumns; ++c)
      _list->SetColumnItems(c, count, cells[c].data());
  }
  RestoreView();
}

void QAXJomFrameReferenceTable::RestoreView() {
  if (!_list || _sortColumn <= 0)
    return;
  for (int i = 0; i < _sortCount; ++i)
    _list->SortColumn(_sortColumn);
  _list->SetFirstVisibleLine(_firstLine);
}

void QAXJomFrameReferenceTable::CleanUp(int iAll) {
  if (iAll) {
    for (QAXBaseUnknown** held :
         {(QAXBaseUnknown**)&_cso, (QAXBaseUnknown**)&_pso, (QAXBaseUnknown**)&_hso}) {
      if (*held)
        (*held)->Release();
      *held = nullptr;
    }
  } else if (_result && _list) {
    _list->ClearLines();
  }
  if (_result)
    _result->Release();
  _result = nullptr;
}

int QAXJomFrameReferenceTable::IndexOfLine(int iLine) {
  const QAXUnicodeString cell = _list ? _list->GetCell(iLine, 0) : QAXUnicodeString();
  int index = 0;
  if (!cell.IsEmpty() && std::sscanf(cell.ToUTF8().c_str(), "%d", &index) == 1 && index >= 1)
    return index;
  return iLine + 1;
}

int QAXJomFrameReferenceTable::ComputeCurrentIndex() {
  if (!_list || _list->GetSelectedLineCount() < 1)
    return 0;
  return IndexOfLine(_list->SelectedLines().front());
}

QAXICatalogDescription_var QAXJomFrameReferenceTable::DescriptionAtCurrentIndex() {
  if (!_result || _currentIndex <= 0)
    return QAXICatalogDescription_var();
  QAXICatalogDescription* found = _result->DescriptionAt(_currentIndex);
  QAXICatalogDescription_var description(found);
  if (found)
    found->Release();
  return description;
}

QAXICatalogDescription_var QAXJomFrameReferenceTable::GetSelectedDescription() {
  return DescriptionAtCurrentIndex();
}

void QAXJomFrameReferenceTable::SetSelectedDescription(QAXICatalogDescription_var iDescription,
                                                       int iNotify) {
  if (!_list)
    return;
  _list->ClearSelection();
  if (!_result || !iDescription)
    return;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result->AsAList());
  int position = 0;
  QAXBaseUnknown* wanted = static_cast<QAXICatalogDescription*>(iDescription)->GetImpl(0);
  for (int i = 1; descriptions && i <= descriptions->Size() && !position; ++i) {
    QAXICatalogDescription* candidate = (*descriptions)[i];
    if (candidate && candidate->GetImpl(0) == wanted)
      position = i;
  }
  _currentIndex = position;
  if (position <= 0)
    return;
  const int line = position - 1;
  _list->SetSelectedLine(line, iNotify);
  const int first = _list->GetFirstVisibleLine();
  const int visible = _list->GetVisibleLineCount();
  if (line < first)
    _list->SetFirstVisibleLine(line);
  else if (line >= first + visible)
    _list->SetFirstVisibleLine(position - visible > 0 ? position - visible : 0);
}

void QAXJomFrameReferenceTable::ResetColumnScroll() {
  _sortColumn = 0;
  _sortCount = 0;
  _firstLine = 0;
}

QAXNotification* QAXJomFrameReferenceTable::GetSelectDescNotification() {
  if (!_selectNotification)
    _selectNotification = new QAXJomSelectRefTableNotification;
  return _selectNotification;
}

QAXNotification* QAXJomFrameReferenceTable::GetActivateDescNotification() {
  if (!_activateNotification)
    _activateNotification = new QAXJomActivateRefTableNotification;
  return _activateNotification;
}

void QAXJomFrameReferenceTable::OnSelect(QAXCommand*, QAXNotification*, void*) {
  _currentIndex = ComputeCurrentIndex();
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  auto* path = new QAXPathElement(_result);
  path->AddChildElement(static_cast<QAXICatalogDescription*>(description));
  if (_hso) {
    _hso->Empty(1);
    _hso->AddElement(path, 1);
  }
  if (_cso) {
    _cso->Empty(1);
    _cso->AddElement(path, 1);
  }
  path->Release();
  if (_selectNotification)
    SendNotification(GetFather(), _selectNotification);
}

void QAXJomFrameReferenceTable::OnActivate(QAXCommand*, QAXNotification*, void*) {
  _currentIndex = ComputeCurrentIndex();
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  if (_editFlag)
    QAXCreateExternalObject("QAXJomChapterDesc", nullptr, "QAXJomCommands",
                            static_cast<QAXICatalogDescription*>(description)->GetImpl(0));
  if (_activateNotification)
    SendNotification(GetFather(), _activateNotification);
}

// A click on a column title sorts it once more (the toolkit sorted it already); a new column
// starts at one sort, so that a refresh gives the order the user sees.
void QAXJomFrameReferenceTable::OnColumnClick(QAXCommand*, QAXNotification*, void*) {
  if (!_list)
    return;
  const int column = _list->GetSelectedColumn();
  if (column <= 0)
    return;
  if (column == _sortColumn || _sortColumn == 0)
    _sortCount = _sortCount < 2 ? _sortCount + 1 : _sortCount - 1;
  else
    _sortCount = 1;
  _sortColumn = column;
}

void QAXJomFrameReferenceTable::ClearMenu() {
  if (!_menu)
    return;
  for (QAXDialog* item : _menu->GetChildren()) {
    RemoveAnalyseNotificationCB(item);
    item->Detach();
    item->RequestDelayedDestruction();
  }
}

void QAXJomFrameReferenceTable::OnMenuVisibility(QAXCommand*, QAXNotification*, void* iData) {
  if (iData || !_menu || !_list || _menu->GetVisibility() != QAXDlgShow)
    return;
  // Each opening starts from an empty menu, whatever the toolkit kept of the last one.
  ClearMenu();
  const int line = _list->GetContextualLine();
  if (line < 0) {
    _currentIndex = 0;
    return;
  }
  _list->SetSelectedLine(line, 1);
  // The line's own index cell, not its line number: after a sort they differ.
  _currentIndex = IndexOfLine(line);
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (!description)
    return;
  FillMenu(description, _editFlag);
}

HRESULT QAXJomFrameReferenceTable::FillMenu(const QAXICatalogDescription_var& iDescription,
                                            int iEditFlag) {
  QAXICatalogDescription* description = iDescription;
  QAXICatalogDescriptionPrivate_var priv(description);
  int familyType = 1;
  if (!!priv)
    priv->GetFamilyType(familyType);
  bool failed = false;
  auto push = [&](const char* iName, const QAXUnicodeString& iTitle, QAXCommandMethod iMethod,
                  void* iData = nullptr) {
    auto* item = new QAXDlgPushItem(_menu, iName, 0);
    if (!item) {
      failed = true;
      return item;
    }
    item->SetTitle(iTitle);
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), iMethod, iData);
    return item;
  };
  auto separator = [&](const char* iName) { new QAXDlgSeparatorItem(_menu, iName); };

  QAXDlgPushItem* copy =
      push("Copy", QAXUnicodeString("Copy"), (QAXCommandMethod)&QAXJomFrameReferenceTable::OnCopy);
  if (QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList("Copy", 1)) {
    copy->SetTitle(header->GetTitle());
    copy->SetHelp(header->GetDialogLongHelp());
    copy->SetIconName(header->GetIconName().Str().c_str());
  } else {
    copy->SetHelp(QAXUnicodeString("Copies the selection on the clipboard"));
    copy->SetIconName("I_Copy");
  }
  if (iEditFlag) {
    QAXCatalogResolutionMode mode{};
    const bool modeTwo = !!priv && SUCCEEDED(priv->GetResolutionMode(mode)) && mode == 2;
    if (!!priv && IsDescriptionResolvable(priv) && !modeTwo)
      push("Resolve", MenuText("ResolveMenu"),
           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnResolve);
    separator("sep1");
    push("Edit", MenuText("EditMenu"), (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEdit);
    push("Remove", MenuText("RemoveMenu"), (QAXCommandMethod)&QAXJomFrameReferenceTable::OnRemove);
  }

  if (description->IsObjectASubchapter()) {
    if (iEditFlag) {
      separator("sep1");
      push("EditChapterMenu", MenuText("EditChapterMenu"),
           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditReferencedChapter);
    }
  } else {
    if (!iEditFlag)
      push("Instantiate", MenuText("InstantiateMenu"),
           (QAXCommandMethod)&QAXJomFrameReferenceTable::OnInstantiate);
    COMPONENT_KINDOF kind = COMPONENT_UNSET;
    if (SUCCEEDED(description->KindOf(kind)) && kind == COMPONENT_DOCUMENT) {
      separator("sep1");
      const auto open = (QAXCommandMethod)&QAXJomFrameReferenceTable::OnOpen;
      auto mode = [](std::intptr_t iMode) { return reinterpret_cast<void*>(iMode); };
      const bool reference = familyType == FamilyInstance;
      if (OffersReplayOpenItems()) {
        if (reference) {
          push("OpenMenu", MenuText("OpenRefMenu"), open, mode(6));
          push("OpenMenu   ", MenuText("OpenMenu"), open, mode(3));
        } else {
          push("OpenMenu", MenuText("OpenMenu"), open, mode(3));
          push("OpenMenuNew", MenuText("OpenMenuNew"), open, mode(4));
        }
      } else {
        push("OpenMenu", MenuText("OpenMenu"), open, mode(3));
        QAXDlgPushItem* inNew = push("OpenMenuNew", MenuText("OpenMenuNew"), open, mode(4));
        if (inNew && PointedDocumentType(description) != QAXString("QAXPart"))
          inNew->SetSensitivity(QAXDlgInsensitive);
        if (reference) {
          push("OpenRefMenu", MenuText("OpenRefMenu"), open, mode(6));
          push("OpenRefMenuNew", MenuText("OpenRefMenuNew"), open, mode(7));
        }
      }
    }
  }

  if (iEditFlag) {
    separator("sep1");
    push("EditChapterRefMenu", MenuText("EditChapterRefMenu"),
         (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditCurrentChapter);
    push("EditKeyword", MenuText("EditKeywordMenu"),
         (QAXCommandMethod)&QAXJomFrameReferenceTable::OnEditKeywords);
    separator("sep2");
    push("PublishCatalogObject", MenuText("PublishCatalogObject"),
         (QAXCommandMethod)&QAXJomFrameReferenceTable::OnPublish);
  }
  return failed ? E_FAIL : S_OK;
}

void QAXJomFrameReferenceTable::OnCopy(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunCopyDescription(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnResolve(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescriptionPrivate_var priv(
      static_cast<QAXICatalogDescription*>(GetSelectedDescription()));
  if (!priv)
    return;
  const HRESULT resolved = priv->ResolveDescription(1);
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

// The menu's "Edit": the description at the index the menu was opened for; the father hears of
// it even when there is none.
void QAXJomFrameReferenceTable::OnEdit(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  if (_editFlag && !!description)
    QAXCreateExternalObject("QAXJomChapterDesc", nullptr, "QAXJomCommands",
                            static_cast<QAXICatalogDescription*>(description)->GetImpl(0));
  if (_activateNotification)
    SendNotification(GetFather(), _activateNotification);
}

void QAXJomFrameReferenceTable::OnRemove(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunDeleteDescription(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditReferencedChapter(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnInstantiate(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var description = DescriptionAtCurrentIndex();
  auto* link = new QAXCatalogLink;
  link->SetPointedDescription(description);
  QAXICatalogLink* asLink = nullptr;
  link->QueryInterface(IID_QAXICatalogLink, (void**)&asLink);
  const HRESULT done = QAXJomRunCmd::RunInstantiateLink(asLink, nullptr, 1, 0);
  if (FAILED(done))
    QAXJomRunCmd::RunCopyDescription(description);
  if (asLink)
    asLink->Release();
  link->Release();
}

void QAXJomFrameReferenceTable::OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode) {
  QAXJomRunCmd::RunOpenEditorFromDescription(
      DescriptionAtCurrentIndex(), static_cast<int>(reinterpret_cast<std::intptr_t>(iLoadMode)));
}

void QAXJomFrameReferenceTable::OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditCurrentChapter(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnEditKeywords(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditChapterKeywords(DescriptionAtCurrentIndex());
}

void QAXJomFrameReferenceTable::OnPublish(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunPublishCatalogObject(DescriptionAtCurrentIndex());
}

int QAXJomFrameReferenceTable::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomFrameReferenceTable") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
