#include "QAXJomQueryResultTableFrame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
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
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogLink.h"
#include "QAXIDocId.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXJomActivateRepTableNotification.h"
#include "QAXJomRunCmd.h"
#include "QAXJomSelectRepTableNotification.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPSO.h"
#include "QAXParmDictionary.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"
#include "QAXSysPreferenceRepository.h"

QAXKelvoryClassWithoutCreation(QAXJomQueryResultTableFrame, 1, QAXDlgFrame, "QAXNull");

namespace {

constexpr long kListStyle = 0x80000;
constexpr long kMenuStyle = 0x20000;
constexpr long kErrorBoxStyle = 0x10000000;
constexpr int kDefaultVisibleLines = 5;

const char* const kPreferences = "CatalogBrowser";
const char* const kVisibleLinePreference = "PLMCatalogBrowser.nbVisibleLine";
const char* const kMenuCatalog = "QAXJomMessage";
const char* const kCommandLibrary = "QAXJomCommands";

// The software record level under which a replay offers the replay set of open items.
const char* const kRecordLevel = "CATALOGRecordLevel";
constexpr int kReplaySetLevel = 16;

using Handler = void (QAXJomQueryResultTableFrame::*)(QAXCommand*, QAXNotification*, void*);

QAXCommandMethod Method(Handler iHandler) {
  return static_cast<QAXCommandMethod>(iHandler);
}

void* LoadMode(int iMode) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(iMode));
}

QAXUnicodeString MenuText(const char* iKey) {
  return QAXMsgCatalog::BuildMessage(kMenuCatalog, iKey, nullptr, 0, "");
}

// The lines the list shows: the stored preference, 5 when it is missing or not positive.
int VisibleLinesPreference() {
  QAXSysPreferenceRepository* repository =
      QAXSysPreferenceRepository::GetPreferenceRepository(kPreferences);
  int lines = 0;
  if (repository) {
    if (repository->ReadPreference(kVisibleLinePreference, &lines, 1) != 1)
      lines = 0;
    repository->Release();
  }
  return lines > 0 ? lines : kDefaultVisibleLines;
}

// The document type of what the description points to; "" when it points to no document.
QAXString PointedDocumentType(QAXICatalogDescription* iDescription) {
  QAXIDocId* docId = nullptr;
  if (FAILED(iDescription->GetObjectDocId(docId)) || !docId)
    return QAXString();
  QAXString type = docId->GetType();
  docId->Release();
  return type;
}

// PRODUCT_INSTANTIATE_LA widens the copy instantiation to products; read once per process.
bool ProductsInstantiateAsCopy() {
  static const bool set = std::getenv("PRODUCT_INSTANTIATE_LA") != nullptr;
  return set;
}

// The replay set of open items is offered while the host replays without capturing and the
// catalog's record level is 16 or below.
bool OffersReplaySet() {
  QAXRecord* record = QAXRecord::GetMain();
  if (!record || !record->IsReplaying() || record->IsCapturing())
    return false;
  int level = 0;
  return SUCCEEDED(record->GetSoftwareRecordLevel(kRecordLevel, level)) && level <= kReplaySetLevel;
}

bool IsNameKeyword(const QAXICatalogKeyword_var& iKeyword) {
  return !!iKeyword && iKeyword->GetName() == QAXUnicodeString("Name");
}

// The keywords the columns show. Mode 0: the result's chapter, or the chapter of its first
// description when that one bears another name. Other modes: the keywords of every chapter of the
// descriptions, in order of first appearance, keeping only the first keyword named "Name".
QAXListValQAXICatalogKeyword_var* ListColumnKeywords(QAXICatalogQueryResult& iResult,
                                                     unsigned char iMode) {
  if (iMode == 0) {
    QAX_var<QAXICatalogChapter> chapter = QAXAdopt(iResult.GetChapter());
    QAX_var<QAXICatalogDescription> first = QAXAdopt(iResult.DescriptionAt(1));
    QAX_var<QAXICatalogChapter> own = !first ? nullptr : QAXAdopt(first->GetChapter());
    if (!!own && (!chapter || own->GetName() != chapter->GetName()))
      chapter = own;
    return !chapter ? nullptr : chapter->ListKeywords();
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iResult.AsAList());
  if (!descriptions)
    return nullptr;
  auto* keywords = new QAXListValQAXICatalogKeyword_var;
  std::unordered_set<QAXBaseUnknown*> seen; // chapters by implementation
  bool hasName = false;
  for (int i = 1; i <= descriptions->Size(); ++i) {
    QAXICatalogDescription_var description = (*descriptions)[i];
    QAX_var<QAXICatalogChapter> chapter =
        !description ? nullptr : QAXAdopt(description->GetChapter());
    if (!chapter || !seen.insert(chapter->GetImpl()).second)
      continue;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> own(chapter->ListKeywords());
    for (int k = 1; own && k <= own->Size(); ++k) {
      const QAXICatalogKeyword_var& keyword = (*own)[k];
      if (IsNameKeyword(keyword)) {
        if (hasName)
          continue;
        hasName = true;
      }
      keywords->Append(keyword);
    }
  }
  return keywords;
}

bool SortsAsText(QAXIFepType* iType) {
  return iType == QAXParmDictionary::StringType || iType == QAXParmDictionary::BooleanType;
}

} // namespace

QAXJomQueryResultTableFrame::QAXJomQueryResultTableFrame(QAXDialog* iFather, const QAXString& iName,
                                                         int iEdit, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, static_cast<long>(iStyle)), _edit(iEdit) {
  BuildPanel();
}

QAXJomQueryResultTableFrame::~QAXJomQueryResultTableFrame() {
  for (QAXBaseUnknown* held :
       {static_cast<QAXBaseUnknown*>(_cso), static_cast<QAXBaseUnknown*>(_pso),
        static_cast<QAXBaseUnknown*>(_hso), static_cast<QAXBaseUnknown*>(_result),
        static_cast<QAXBaseUnknown*>(_selectNotification),
        static_cast<QAXBaseUnknown*>(_activateNotification)})
    if (held)
      held->Release();
}

void QAXJomQueryResultTableFrame::BuildPanel() {
  _list = new QAXDlgMultiList(this, "keywords", kListStyle);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnSelect));
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnActivate));
  AddAnalyseNotificationCB(_list, _list->GetListColumnActivateNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnColumnClick));
  AddAnalyseNotificationCB(_list, _list->GetListResizeNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnResize));
  _menu = new QAXDlgContextualMenu(_list, "CtxMenu", kMenuStyle);
  AddAnalyseNotificationCB(_menu, _menu->GetMenuVisibilityNotification(),
                           Method(&QAXJomQueryResultTableFrame::OnMenuVisibility));
  _list->SetVisibleLineCount(VisibleLinesPreference());
  const QAXUnicodeString title;
  _list->SetColumnTitles(1, &title);
  _list->SetVisibleColumnCount(1);
  _list->SetColumnSortMethod(0, QAXDlgListSortNumeric);
  Attach4Sides(_list);
}

void QAXJomQueryResultTableFrame::AttachToCSO(QAXCSO* iCSO) {
  if (iCSO)
    iCSO->AddRef();
  if (_cso)
    _cso->Release();
  _cso = iCSO;
}

void QAXJomQueryResultTableFrame::AttachToPSO(QAXPSO* iPSO) {
  if (iPSO)
    iPSO->AddRef();
  if (_pso)
    _pso->Release();
  _pso = iPSO;
}

void QAXJomQueryResultTableFrame::AttachToHSO(QAXHSO* iHSO) {
  if (iHSO)
    iHSO->AddRef();
  if (_hso)
    _hso->Release();
  _hso = iHSO;
}

void QAXJomQueryResultTableFrame::SetQueryResult(const QAXICatalogQueryResult* iResult,
                                                 unsigned char iMode) {
  if (_cso)
    _cso->Empty(1);
  if (_hso)
    _hso->Empty(1);
  if (_pso)
    _pso->Empty(1);
  // The caller may hand the result held: it stays alive until it is taken again.
  auto* result = const_cast<QAXICatalogQueryResult*>(iResult);
  if (result)
    result->AddRef();
  // Read before the lines go: clearing them scrolls the list to its top.
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  if (_list)
    _list->ClearLines();
  if (_result)
    _result->Release();
  _result = nullptr;

  if (_list) {
    // Every callback on the old list and its menu goes with them.
    RemoveAnalyseNotificationCB(_menu);
    RemoveAnalyseNotificationCB(_list);
    _list->Detach();
    _list->RequestDelayedDestruction();
    _list = nullptr;
    _menu = nullptr;
    // The new list takes the old one's place in the layout.
    ResetAttachments();
  }
  BuildPanel();

  if (!result)
    return;
  _result = result;
  Fill(iMode);
}

void QAXJomQueryResultTableFrame::Update(unsigned char iMode) {
  // The same list filled again: the user's scroll is the one to keep.
  if (_list)
    _firstLine = _list->GetFirstVisibleLine();
  Fill(iMode);
}

void QAXJomQueryResultTableFrame::Fill(unsigned char iMode) {
  if (!_list)
    return;
  _list->ClearLines();
  if (_result) {
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(ListColumnKeywords(*_result, iMode));
    const int keywordCount = keywords ? keywords->Size() : 0;
    if (keywords) {
      const int columns = _list->GetVisibleColumnCount() > keywordCount + 1
                              ? _list->GetVisibleColumnCount()
                              : keywordCount + 1;
      std::vector<QAXUnicodeString> titles(columns);
      std::vector<int> hidden(columns, 0);
      for (int i = 1; i <= keywordCount; ++i) {
        const QAXICatalogKeyword_var& keyword = (*keywords)[i];
        if (!keyword)
          continue;
        titles[i] = keyword->GetDisplayName();
        if (keyword->IsHidden()) {
          if (_edit)
            titles[i].Append("*");
          else
            hidden[i] = 1;
        }
      }
      _list->SetColumnTitles(columns, titles.data());
      for (int c = 0; c < columns; ++c)
        _list->SetColumnVisibility(c, hidden[c] ? QAXDlgHide : QAXDlgShow);
      _list->SetVisibleColumnCount(columns);
    }

    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result->AsAList());
    const int count = descriptions ? descriptions->Size() : 0;
    if (count > 0) {
      std::vector<QAXUnicodeString> cells(count);
      for (int l = 0; l < count; ++l)
        cells[l] = QAXUnicodeString::BuildFromNum(l + 1, "%i");
      _list->SetColumnItems(0, count, cells.data());

      QAXParmDictionary* dictionary = QAXParmDictionary::Get();
      QAXIFepParmFactory_var factory =
          !dictionary ? nullptr : QAXAdopt(dictionary->GetVolatileFactory());
      for (int i = 1; i <= keywordCount; ++i) {
        const QAXICatalogKeyword_var& keyword = (*keywords)[i];
        QAXIFepType_var type = !keyword ? nullptr : QAXAdopt(keyword->GetType());
        if (!type)
          continue;
        if (_list->GetColumnVisibility(i) != QAXDlgHide)
          _list->SetColumnSortMethod(i, SortsAsText(type) ? QAXDlgListSortText
                                                          : QAXDlgListSortNumeric);
        const QAXUnicodeString name = keyword->GetDisplayName();
        QAXIFepParm_var literal = !factory ? nullptr : QAXAdopt(factory->CreateLiteral(type, name));
        if (!literal)
          continue;
        for (int l = 0; l < count; ++l) {
          // A missing description leaves the literal as it was: its cell stays empty.
          const HRESULT valuated =
              QAXJomRunCmd::ValuateLiteralWithDescription(literal, name, (*descriptions)[l + 1]);
          cells[l] = SUCCEEDED(valuated) && literal->IsSet() ? literal->Show() : QAXUnicodeString();
        }
        _list->SetColumnItems(i, count, cells.data());
      }
    }
  }

  if (_sortColumn > 0) {
    // Replayed from ascending, whatever this list was sorted before.
    _list->ResetSortOrder();
    for (int i = 0; i < _sortCount; ++i)
      _list->SortColumn(_sortColumn);
    _list->SetFirstVisibleLine(_firstLine);
  }
}

void QAXJomQueryResultTableFrame::CleanUp(int iAll) {
  if (iAll) {
    for (QAXBaseUnknown** held :
         {reinterpret_cast<QAXBaseUnknown**>(&_cso), reinterpret_cast<QAXBaseUnknown**>(&_pso),
          reinterpret_cast<QAXBaseUnknown**>(&_hso)}) {
      if (*held)
        (*held)->Release();
      *held = nullptr;
    }
  } else if (_list) {
    _list->ClearLines();
  }
  if (_result)
    _result->Release();
  _result = nullptr;
}

int QAXJomQueryResultTableFrame::IndexOfLine(int iLine) const {
  if (!_list || iLine < 0 || iLine >= _list->GetLineCount())
    return 0;
  const std::string cell = _list->GetCell(iLine, 0).ToUTF8();
  if (cell.empty())
    return iLine + 1;
  int index = 0;
  return std::sscanf(cell.c_str(), "%d", &index) == 1 && index >= 1 ? index : 0;
}

int QAXJomQueryResultTableFrame::LineOfIndex(int iIndex) const {
  for (int l = 0; _list && l < _list->GetLineCount(); ++l)
    if (IndexOfLine(l) == iIndex)
      return l;
  return -1;
}

void QAXJomQueryResultTableFrame::ComputeCurrentIndex() {
  const std::vector<int>& selected = _list ? _list->SelectedLines() : std::vector<int>();
  _currentIndex = selected.empty() ? 0 : IndexOfLine(selected.front());
}

QAXICatalogDescription* QAXJomQueryResultTableFrame::DescriptionAtCurrentIndex() const {
  return _result && _currentIndex > 0 ? _result->DescriptionAt(_currentIndex) : nullptr;
}

QAXICatalogDescription_var QAXJomQueryResultTableFrame::GetSelectedDescription() {
  return QAXAdopt(DescriptionAtCurrentIndex());
}

void QAXJomQueryResultTableFrame::SetSelectedDescription(
    const QAXICatalogDescription_var& iDescription, int iNotify) {
  if (!_list)
    return;
  _list->ClearSelection();
  if (!_result || !iDescription)
    return;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(_result->AsAList());
  _currentIndex = descriptions ? descriptions->Locate(iDescription, 1) : 0;
  if (_currentIndex <= 0)
    return;
  // The line that shows that position: the list may be sorted.
  const int line = LineOfIndex(_currentIndex);
  if (line < 0)
    return;
  _list->SetSelectedLine(line, iNotify);
  const int visible = _list->GetVisibleLineCount();
  if (line < _list->GetFirstVisibleLine())
    _list->SetFirstVisibleLine(line);
  else if (line >= _list->GetFirstVisibleLine() + visible)
    _list->SetFirstVisibleLine(line + 1 - visible > 0 ? line + 1 - visible : 0);
}

void QAXJomQueryResultTableFrame::ResetColumnScroll() {
  _sortColumn = 0;
  _sortCount = 0;
  _firstLine = 0;
}

QAXNotification* QAXJomQueryResultTableFrame::GetSelectDescNotification() {
  if (!_selectNotification)
    _selectNotification = new QAXJomSelectRepTableNotification;
  return _selectNotification;
}

QAXNotification* QAXJomQueryResultTableFrame::GetActivateDescNotification() {
  if (!_activateNotification)
    _activateNotification = new QAXJomActivateRepTableNotification;
  return _activateNotification;
}

void QAXJomQueryResultTableFrame::OnSelect(QAXCommand*, QAXNotification*, void*) {
  ComputeCurrentIndex();
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  auto* path = new QAXPathElement(_result);
  path->AddChildElement(description);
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
    SendNotification(QAXCommand::GetFather(), _selectNotification);
}

void QAXJomQueryResultTableFrame::OnActivate(QAXCommand*, QAXNotification*, void*) {
  ComputeCurrentIndex();
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  if (_edit)
    QAXCreateExternalObject("QAXJomChapterDesc", nullptr, kCommandLibrary, description->GetImpl());
  if (_activateNotification)
    SendNotification(QAXCommand::GetFather(), _activateNotification);
}

void QAXJomQueryResultTableFrame::OnColumnClick(QAXCommand*, QAXNotification*, void*) {
  const int column = _list ? _list->GetSelectedColumn() : 0;
  if (column <= 0)
    return;
  if (_sortColumn == 0 || column == _sortColumn) {
    _sortCount = _sortCount < 2 ? _sortCount + 1 : _sortCount - 1;
  } else {
    // The toolkit starts another column ascending: one sort replays it.
    _sortCount = 1;
  }
  _sortColumn = column;
}

void QAXJomQueryResultTableFrame::OnResize(QAXCommand*, QAXNotification*, void*) {
  if (!_list)
    return;
  QAXSysPreferenceRepository* repository =
      QAXSysPreferenceRepository::GetPreferenceRepository(kPreferences);
  if (!repository)
    return;
  const int lines = _list->GetVisibleLineCount();
  repository->WritePreference(kVisibleLinePreference, &lines, 1);
  repository->Release();
}

void QAXJomQueryResultTableFrame::OnMenuVisibility(QAXCommand*, QAXNotification*,
                                                   void* iClientData) {
  if (iClientData || !_menu || !_list || _menu->GetVisibility() != QAXDlgShow)
    return;
  // Whatever an earlier opening left in the menu goes first: each entry appears once.
  for (QAXDialog* item : _menu->GetChildren()) {
    item->Detach();
    item->RequestDelayedDestruction();
  }
  const int line = _list->GetContextualLine();
  if (line < 0)
    return;
  // The line's description is the one whose position it shows, sorted or not.
  _currentIndex = IndexOfLine(line);
  _list->SetSelectedLine(line, 1);
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  if (!description)
    return;
  FillMenu(description);
}

void QAXJomQueryResultTableFrame::FillMenu(QAXICatalogDescription* iDescription) {
  QAXICatalogDescriptionPrivate_var privateSide(iDescription);
  int familyType = 1;
  if (!!privateSide)
    privateSide->GetFamilyType(familyType);

  auto item = [&](const char* iName, const QAXUnicodeString& iTitle, Handler iHandler,
                  void* iClientData = nullptr) {
    auto* made = new QAXDlgPushItem(_menu, iName, 0);
    made->SetTitle(iTitle);
    AddAnalyseNotificationCB(made, made->GetMenuIActivateNotification(), Method(iHandler),
                             iClientData);
    return made;
  };
  auto separator = [&](const char* iName) { new QAXDlgSeparatorItem(_menu, iName); };

  QAXDlgPushItem* copy =
      item("Copy", QAXUnicodeString("Copy"), &QAXJomQueryResultTableFrame::OnCopy);
  if (QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList("Copy", 1)) {
    copy->SetTitle(header->GetTitle());
    copy->SetHelp(header->GetDialogLongHelp());
    copy->SetIconName(header->GetIconName().CastToCharPtr());
  } else {
    copy->SetHelp(QAXUnicodeString("Copies the selection on the clipboard"));
    copy->SetIconName("I_Copy");
  }

  if (_edit) {
    QAXCatalogResolutionMode mode{};
    const bool modeTwo = !!privateSide && SUCCEEDED(privateSide->GetResolutionMode(mode)) &&
                         static_cast<int>(mode) == 2;
    if (!!privateSide && IsDescriptionResolvable(privateSide) && !modeTwo)
      item("Resolve", MenuText("ResolveMenu"), &QAXJomQueryResultTableFrame::OnResolve);
    separator("sep1");
    item("Edit", MenuText("EditMenu"), &QAXJomQueryResultTableFrame::OnActivate);
    item("Remove", MenuText("RemoveMenu"), &QAXJomQueryResultTableFrame::OnRemove);
  }

  if (iDescription->IsObjectASubchapter()) {
    if (_edit) {
      separator("sep1");
      item("EditChapterMenu", MenuText("EditChapterMenu"),
           &QAXJomQueryResultTableFrame::OnEditReferencedChapter);
    }
  } else {
    const QAXString documentType = PointedDocumentType(iDescription);
    if (!_edit) {
      item("Instantiate", MenuText("InstantiateMenu"), &QAXJomQueryResultTableFrame::OnInstantiate);
      QAXDlgPushItem* asCopy = item("InstanciateAsCopy", MenuText("InstantiateCopyMenu"),
                                    &QAXJomQueryResultTableFrame::OnInstantiateAsCopy);
      asCopy->SetHelp(MenuText("InstantiateCopyMenu"));
      const bool copyable = documentType == "QAXPart" ||
                            (ProductsInstantiateAsCopy() && documentType == "QAXProduct");
      if (!copyable)
        asCopy->SetSensitivity(QAXDlgInsensitive);
    }
    COMPONENT_KINDOF kind = COMPONENT_UNSET;
    if (SUCCEEDED(iDescription->KindOf(kind)) && kind == COMPONENT_DOCUMENT) {
      separator("sep1");
      const Handler open = &QAXJomQueryResultTableFrame::OnOpen;
      if (OffersReplaySet()) {
        const bool member = familyType == 3;
        item("OpenMenu", MenuText(member ? "OpenRefMenu" : "OpenMenu"), open,
             LoadMode(member ? 6 : 3));
        item("OpenMenuNew", MenuText(member ? "OpenMenu" : "OpenMenuNew"), open,
             LoadMode(member ? 3 : 4));
      } else {
        item("OpenMenu", MenuText("OpenMenu"), open, LoadMode(3));
        QAXDlgPushItem* openNew = item("OpenMenuNew", MenuText("OpenMenuNew"), open, LoadMode(4));
        if (!(documentType == "QAXPart"))
          openNew->SetSensitivity(QAXDlgInsensitive);
        if (familyType == 3) {
          item("OpenRefMenu", MenuText("OpenRefMenu"), open, LoadMode(6));
          item("OpenRefMenuNew", MenuText("OpenRefMenuNew"), open, LoadMode(7));
        }
      }
    }
  }

  if (_edit) {
    separator("sep1");
    item("EditChapterRefMenu", MenuText("EditChapterRefMenu"),
         &QAXJomQueryResultTableFrame::OnEditCurrentChapter);
    item("EditKeyword", MenuText("EditKeywordMenu"), &QAXJomQueryResultTableFrame::OnEditKeywords);
    separator("sep2");
    item("PublishCatalogObject", MenuText("PublishCatalogObject"),
         &QAXJomQueryResultTableFrame::OnPublish);
  }
}

void QAXJomQueryResultTableFrame::OnCopy(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunCopyDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnRemove(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunDeleteDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditReferencedChapter(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditCurrentChapter(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnEditKeywords(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunEditChapterKeywords(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnPublish(QAXCommand*, QAXNotification*, void*) {
  QAXJomRunCmd::RunPublishCatalogObject(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode) {
  QAXJomRunCmd::RunOpenEditorFromDescription(
      QAXAdopt(DescriptionAtCurrentIndex()),
      static_cast<int>(reinterpret_cast<intptr_t>(iLoadMode)));
}

HRESULT QAXJomQueryResultTableFrame::Instantiate(int iLinkMode) {
  QAXICatalogDescription_var description = QAXAdopt(DescriptionAtCurrentIndex());
  auto* link = new QAXCatalogLink;
  if (!!description)
    link->SetPointedDescription(description);
  QAX_var<QAXICatalogLink> asLink(static_cast<QAXBaseUnknown*>(link));
  const HRESULT hr = QAXJomRunCmd::RunInstantiateLink(asLink, nullptr, iLinkMode, 0);
  asLink = NULL_var;
  link->Release();
  return hr;
}

void QAXJomQueryResultTableFrame::OnInstantiate(QAXCommand*, QAXNotification*, void*) {
  if (FAILED(Instantiate(1)))
    QAXJomRunCmd::RunCopyDescription(QAXAdopt(DescriptionAtCurrentIndex()));
}

void QAXJomQueryResultTableFrame::OnInstantiateAsCopy(QAXCommand*, QAXNotification*, void*) {
  Instantiate(0);
}

void QAXJomQueryResultTableFrame::OnResolve(QAXCommand*, QAXNotification*, void*) {
  QAXICatalogDescription_var description = GetSelectedDescription();
  QAXICatalogDescriptionPrivate_var privateSide(description);
  if (!privateSide)
    return;
  // An error left by an earlier failure must not be taken for this one's.
  QAXError::ClearLastError();
  const HRESULT hr = privateSide->ResolveDescription(1);
  QAXError* error = QAXError::QAXGetLastError(hr);
  if (!error)
    return;
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  QAXDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (FAILED(hr) && mainWindow) {
    auto* box = new QAXDlgNotify(mainWindow, "error", kErrorBoxStyle);
    box->DisplayBlocked(
        error->GetNLSMessage(),
        QAXMsgCatalog::BuildMessage("QAXJomQueryDefinitionPanel", "Error", nullptr, 0, ""));
    box->RequestDelayedDestruction();
  }
  error->Release();
}

int QAXJomQueryResultTableFrame::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomQueryResultTableFrame") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
