/*
 * Offers the keywords of a catalog chapter as query rows in a tabbed dialog and hands back the
 * filter text made from them. SetCurrentChapter or SetKeywordList only changes the lists held
 * here; Update passes them to the basic frame, which is created on first need, and sets the
 * buttons from the number of rows it reports. After changing a list, call Build or Update to see
 * the result. The filter methods give text only while the basic page is the selected one.
 */
#include "QAXJomPanelQuery.h"

#include <cstring>

#include "QAXCatalogServices.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"
#include "QAXICatalogKeyword.h"
#include "QAXJomFrameBasicQuery.h"
#include "QAXJomFrameQuery.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryClassWithoutCreation(QAXJomPanelQuery, 1, QAXDlgDialog, "QAXNull");

namespace {

// Added to the caller's style, not or-ed, so a caller must not already have these bits set: 0x2C00
// becomes 0x1402C00.
constexpr unsigned long long kPanelStyleAddition = 0x1400000;
constexpr unsigned long kLeaveHidden = 1; // ListKeywordsOfSubChapters' mode bit 0

// The default button with rows: OK when the style has it, else Cancel when it has that.
unsigned int DefaultWithRows(unsigned long long iStyle) {
  if (iStyle & QAXDlgDialogOKButton)
    return QAXDlgDialogOKButton;
  return (iStyle & QAXDlgDialogCancelButton) ? static_cast<unsigned int>(QAXDlgDialogCancelButton)
                                             : 0u;
}

// Without rows: Apply when the style has it, else none.
unsigned int DefaultWithoutRows(unsigned long long iStyle) {
  return (iStyle & QAXDlgDialogApplyButton) ? static_cast<unsigned int>(QAXDlgDialogApplyButton)
                                            : 0u;
}

} // namespace

// The two default buttons are worked out once from the caller's style, before the addition, and
// Update later switches between them.
QAXJomPanelQuery::QAXJomPanelQuery(unsigned int iOptions, QAXDialog* iFather,
                                   const QAXString& iName, unsigned long long iStyle)
    : QAXDlgDialog(iFather, iName, static_cast<long>(iStyle + kPanelStyleAddition)),
      _options(iOptions), _defaultWithRows(DefaultWithRows(iStyle)),
      _defaultWithoutRows(DefaultWithoutRows(iStyle)) {
  AddResourcePath("QAXJomBrowser.SmartQuery", "QAXJomBrowser");
}

QAXJomPanelQuery::~QAXJomPanelQuery() {
  DropLists();
}

// The panel owns both lists. Setting the pointers to null allows repeated calls and tells
// SetCurrentChapter's unused branches apart from a filled list.
void QAXJomPanelQuery::DropLists() {
  delete _keywords;
  _keywords = nullptr;
  delete _familyNames;
  _familyNames = nullptr;
}

void QAXJomPanelQuery::MakeTabContainer() {
  _tabs = new QAXDlgTabContainer(this, "Query", 0);
  _tabs->AddResourcePath("QAXJomBrowser.SmartQuery", "QAXJomBrowser");
  Attach4Sides(_tabs);
  AddAnalyseNotificationCB(_tabs, _tabs->GetTabSelectNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomPanelQuery::OnPageChanged));
  _basicPage = new QAXDlgTabPage(_tabs, "Basic", 0);
  _built = 1;
}

// With a null chapter the scope is ignored and the present lists are kept. The remembered page is
// selected before Update, because Update fills the basic frame only when its page is showing.
void QAXJomPanelQuery::Build(const QAXICatalogChapter* iChapter, int iScope) {
  if (iChapter)
    SetCurrentChapter(iChapter, iScope);
  if (!_tabs)
    MakeTabContainer();
  _tabs->SetSelectedPage(_selectedPage, 0);
  Update();
}

bool QAXJomPanelQuery::ShowsBasicPage() const {
  return _tabs && _tabs->GetSelectedPageIndex() == 0;
}

// Returns the number of keyword rows, or 0 when another page is showing. OK and Apply are usable
// only with at least one row.
int QAXJomPanelQuery::Update() {
  bool made = false;
  if (!_tabs) {
    MakeTabContainer();
    _tabs->SetSelectedPage(_selectedPage, 0);
    made = true;
  }
  // A container made just now gets its basic frame whatever page is selected, so the frame exists
  // from the start.
  const int rows = made || ShowsBasicPage() ? UpdateBasicFrame() : 0;
  SetOKSensitivity(rows > 0 ? QAXDlgSensitive : QAXDlgInsensitive);
  SetApplySensitivity(rows > 0 ? QAXDlgSensitive : QAXDlgInsensitive);
  // Kept in a member so that SetVisibility can set it again.
  _defaultButton = rows > 0 ? _defaultWithRows : _defaultWithoutRows;
  SetDefaultButton(static_cast<int>(_defaultButton));
  return rows;
}

// On an existing frame the lists are passed even when null, so that it does not go on using
// earlier ones. A new frame has none yet, and needs them before its Build, which makes the rows.
int QAXJomPanelQuery::UpdateBasicFrame() {
  if (_basicFrame) {
    _basicFrame->SetKeywordList(_keywords);
    _basicFrame->SetFamilyNames(_familyNames);
    return _basicFrame->Update();
  }
  _basicFrame = new QAXJomFrameBasicQuery(_options, _basicPage, "Query", 0x80000);
  if (_keywords)
    _basicFrame->SetKeywordList(_keywords);
  if (_familyNames)
    _basicFrame->SetFamilyNames(_familyNames);
  const int rows = _basicFrame->Build();
  _basicPage->Attach4Sides(_basicFrame);
  return rows;
}

// Resolves ScopeDefault from the options, then replaces both lists. A null chapter returns before
// DropLists, so the previous keywords remain. Any other unknown scope leaves both lists null.
void QAXJomPanelQuery::SetCurrentChapter(const QAXICatalogChapter* iChapter, int iScope) {
  int scope = iScope;
  if (scope == ScopeDefault)
    scope = (_options & QAXJomQuerySubChaptersByDefault) ? ScopeWithSubChapters : ScopeChapter;
  if (!iChapter)
    return;
  DropLists();
  const bool withHidden = (_options & QAXJomQueryHiddenKeywords) != 0;
  if (scope == ScopeWithSubChapters) {
    // Only this scope asks for family names; for a single chapter they stay null.
    _keywords = ListKeywordsOfSubChapters(iChapter, _familyNames, withHidden ? 0 : kLeaveHidden);
  } else if (scope == ScopeChapter) {
    _keywords = const_cast<QAXICatalogChapter*>(iChapter)->ListKeywords();
    // Runs from the last position (they start at 1) down, as each removal shifts the later
    // entries. With A and hidden B, C it removes 3, then 2; going upwards, removing B would move C
    // to position 2 and skip it.
    if (_keywords && !withHidden)
      for (int i = _keywords->Size(); i >= 1; --i) {
        QAXICatalogKeyword* keyword = (*_keywords)[i];
        if (keyword && keyword->IsHidden())
          _keywords->RemovePosition(i);
      }
  }
}

void QAXJomPanelQuery::SetKeywordList(const QAXListValQAXICatalogKeyword_var* iKeywords) {
  if (!iKeywords)
    return;
  // The same keywords in the same order leave the present list object in place. Entries are
  // compared as pointers, not by name.
  if (_keywords && _keywords->Size() == iKeywords->Size()) {
    bool same = true;
    for (int i = 1; i <= iKeywords->Size() && same; ++i)
      same = static_cast<QAXICatalogKeyword*>((*_keywords)[i]) ==
             static_cast<QAXICatalogKeyword*>((*iKeywords)[i]);
    if (same)
      return;
  }
  delete _keywords;
  // The panel keeps its own copy, which DropLists deletes later; the caller's list stays the
  // caller's. An empty list is stored as null.
  _keywords = iKeywords->Size() > 0 ? new QAXListValQAXICatalogKeyword_var(*iKeywords) : nullptr;
}

// Empty text also stands for another page being selected or no frame yet, so a caller cannot tell
// these from a filter without items.
QAXUnicodeString QAXJomPanelQuery::GetFilter() {
  if (!ShowsBasicPage() || !_basicFrame)
    return QAXUnicodeString();
  return _basicFrame->GetFilter();
}

QAXUnicodeString QAXJomPanelQuery::QuickFill(const QAXUnicodeString& iSearch) {
  if (!ShowsBasicPage() || !_basicFrame)
    return QAXUnicodeString();
  return _basicFrame->QuickFill(iSearch);
}

// The default button is set again on each showing, before the dialog appears.
void QAXJomPanelQuery::SetVisibility(unsigned int iState) {
  if (iState == QAXDlgShow)
    SetDefaultButton(static_cast<int>(_defaultButton));
  QAXDlgDialog::SetVisibility(static_cast<int>(iState));
}

// A notification for the page already recorded is ignored. Otherwise the index is stored for Build
// and Update to restore, and Update adapts the buttons to the new page.
void QAXJomPanelQuery::OnPageChanged(QAXCommand*, QAXNotification*, void*) {
  if (!_tabs || _tabs->GetSelectedPageIndex() == _selectedPage)
    return;
  _selectedPage = _tabs->GetSelectedPageIndex();
  Update();
}

// Answers for its own name and leaves other names, and a null one, to the base class.
int QAXJomPanelQuery::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomPanelQuery") == 0)
    return 1;
  return QAXDlgDialog::IsAKindOf(iName);
}
