/*
 * Builds one editing row per usable keyword and gathers the texts of the rows into a filter or a
 * full-text search. Setting a list only raises the refill flag; Update then discards all the rows
 * and makes new ones. Build must come before the first effective Update, since it creates the two
 * areas between which ShowRows switches.
 */
#include "QAXJomFrameBasicQuery.h"

#include <cstdio>
#include <cstring>

#include "QAXDlgContainer.h"
#include "QAXDlgLabel.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXJomFrameKeywordValue.h"
#include "QAXJomFrameQuery.h"
#include "QAXKelvoryRegistration.h"
#include "QAXParmDictionary.h"
#include "QAXSysAssert.h"

QAXKelvoryClassWithoutCreation(QAXJomFrameBasicQuery, 1, QAXDlgFrame, "QAXNull");

namespace {

constexpr int kLabelGridFlags = 94;
constexpr int kRowGridFlags = 30;
constexpr int kNoKeywordGridFlags = 126;
constexpr int kRowsBeforeScrolling = 10;
constexpr int kScrolledHeight = 270;
constexpr long kGridFrame = 0x80001;

// Answers a null handle when there is no dictionary or no volatile factory. The raw reference is
// released once the handle has been made from it.
QAXIFepParmFactory_var VolatileFactory() {
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXBaseUnknown* volatiles = dictionary ? dictionary->GetVolatileFactory() : nullptr;
  QAXIFepParmFactory_var factory(volatiles);
  if (volatiles)
    volatiles->Release();
  return factory;
}

} // namespace

QAXJomFrameBasicQuery::QAXJomFrameBasicQuery(unsigned int iOptions, QAXDialog* iFather,
                                             const QAXString& iName, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, static_cast<long>(iStyle)), _options(iOptions) {
  AddResourcePath("QAXJomBrowser.SmartQuery", "QAXJomBrowser");
}

QAXJomFrameBasicQuery::~QAXJomFrameBasicQuery() = default;

int QAXJomFrameBasicQuery::Build() {
  if (_built)
    return Update();
  // Set before the call to Update, which refuses to work on a frame that is not built.
  _built = 1;
  _noKeywordFrame = new QAXDlgFrame(this, "NoKeyword", kGridFrame);
  auto* label = new QAXDlgLabel(_noKeywordFrame, "Label", 0);
  label->SetGridConstraints(0, 0, 1, 1, kNoKeywordGridFlags);
  _noKeywordFrame->SetGridRowResizable(0, 1);
  _noKeywordFrame->SetGridColumnResizable(0, 1);
  _keywordsContainer = new QAXDlgContainer(this, "Keywords", 0);
  return Update();
}

// Only the pointer is stored, so the list must still exist at the next Update. A list changed in
// place goes unnoticed until it is set again.
void QAXJomFrameBasicQuery::SetKeywordList(QAXListValQAXICatalogKeyword_var* iKeywords) {
  _keywords = iKeywords;
  _refill = 1;
}

void QAXJomFrameBasicQuery::SetFamilyNames(QAXListValQAXUnicodeString* iFamilyNames) {
  _familyNames = iFamilyNames;
  _refill = 1;
}

int QAXJomFrameBasicQuery::Update() {
  if (!_refill)
    return _rowCount;
  // The refill flag stays raised here, so the Update made by Build still fills the rows. Until
  // then the count is its initial -1.
  if (!_built) {
    QAXSysCheckFailure("ExpressionCheck:_IsBuilt", __FILE__, __LINE__);
    return _rowCount;
  }
  _refill = 0;
  _rowCount = 0;
  // The old frame is hidden and detached at once, but its destruction is only requested, so it may
  // outlive this call.
  if (_rowsFrame) {
    _rowsFrame->SetVisibility(QAXDlgHide);
    _rowsFrame->Detach();
    _rowsFrame->RequestDelayedDestruction();
    _rowsFrame = nullptr;
  }
  // The rows are children of the discarded frame, so their pointers must not be kept.
  _rows.clear();
  if (_keywords && _keywords->Size() > 0)
    MakeRows();
  ShowRows(_rowCount > 0);
  return _rowCount;
}

void QAXJomFrameBasicQuery::MakeRows() {
  _rowsFrame = new QAXDlgFrame(_keywordsContainer, "Basic", kGridFrame);
  QAXIFepParmFactory_var factory = VolatileFactory();
  // Without a factory the count stays 0 and ShowRows displays the "NoKeyword" frame; the empty
  // rows frame is discarded at the next refill.
  if (!factory)
    return;
  const int count = _keywords->Size();
  // Names are matched to keywords by position, so they count only when both lists have the same
  // size: 4 names for 5 keywords leave every family name empty.
  const bool withFamilies = _familyNames && _familyNames->Size() == count;
  const bool withHidden = (_options & QAXJomQueryHiddenKeywords) != 0;
  for (int i = 1; i <= count; ++i) {
    char name[32];
    // The name follows the position in the list, not the row: the first keyword gives Keyword00000
    // and the twelfth Keyword00011, even if some between them are skipped.
    std::snprintf(name, sizeof name, "Keyword%.5d", i - 1);
    const QAXUnicodeString family = withFamilies ? (*_familyNames)[i] : QAXUnicodeString();
    QAXICatalogKeyword* keyword = (*_keywords)[i];
    if (!keyword) {
      QAXSysCheckFailure("ExpressionCheck:!!HKwd", __FILE__, __LINE__);
      continue;
    }
    QAXIFepType* type = keyword->GetType();
    QAXIFepParm_var parameter = factory->CreateLiteral(type, keyword->GetDisplayName());
    if (parameter)
      parameter->Release(); // the handle keeps its own reference
    if (type)
      type->Release();
    QAXIFepParm_var keywordParameter(keyword);
    if (!parameter || !keywordParameter || (!withHidden && keyword->IsHidden()))
      continue;
    auto* row = new QAXJomFrameKeywordValue(_rowsFrame, 2, name, 0x80000);
    _rows.push_back(row);
    // The row edits a separate parameter, so the keyword's value is copied into it; a keyword
    // without a value gives an unset parameter.
    if (keywordParameter->IsSet())
      parameter->Valuate(static_cast<QAXIFepParm*>(keywordParameter));
    else
      parameter->Unset();
    if (keywordParameter->GetAuthorisedTexts().Size() > 0)
      parameter->SetAuthorisedValues(keywordParameter->GetAuthorisedTexts());
    if (keywordParameter->GetAuthorisedReals().Size() > 0)
      parameter->SetAuthorisedValues(keywordParameter->GetAuthorisedReals());
    // The parameter and family name are given before Build, and the label is asked for only
    // afterwards.
    row->SetParameter(parameter);
    row->SetFamilyName(family);
    row->Build();
    if (QAXDialog* label = row->GetDlgLabel())
      label->SetGridConstraints(_rowCount, 0, 1, 1, kLabelGridFlags);
    row->SetGridConstraints(_rowCount, 1, 1, 1, kRowGridFlags);
    ++_rowCount;
  }
}

void QAXJomFrameBasicQuery::ShowRows(bool iAny) {
  if (!_noKeywordFrame || !_keywordsContainer)
    QAXFatalError("AssertionFailed:_NoKwdFrame != NULL && _KwdContainer != NULL", __FILE__,
                  __LINE__);
  // Old attachments are cleared first because the two areas take turns at filling this frame.
  _keywordsContainer->ResetAttachments();
  _noKeywordFrame->ResetAttachments();
  ResetAttachments();
  if (!iAny) {
    _keywordsContainer->SetVisibility(QAXDlgHide);
    Attach4Sides(_noKeywordFrame);
    _noKeywordFrame->SetVisibility(QAXDlgShow);
    return;
  }
  _noKeywordFrame->SetVisibility(QAXDlgHide);
  Attach4Sides(_keywordsContainer);
  // The rows frame exists here, since iAny is true only after MakeRows has counted a row.
  _rowsFrame->SetGridColumnResizable(1, 1);
  // Ten rows still pass -1 as the height; from the eleventh on it is fixed at 270.
  _keywordsContainer->SetRectangle(1, 1, -1,
                                   _rowCount > kRowsBeforeScrolling ? kScrolledHeight : -1);
  _keywordsContainer->SetVisibility(QAXDlgShow);
}

QAXUnicodeString QAXJomFrameBasicQuery::GetFilter() {
  QAXUnicodeString text;
  // Each row adds its part to the same text, in row order; without rows the text stays empty.
  for (QAXJomFrameKeywordValue* row : _rows)
    row->AddExpression(text);
  return text;
}

QAXUnicodeString QAXJomFrameBasicQuery::QuickFill(const QAXUnicodeString& iSearch) {
  QAXUnicodeString text;
  for (QAXJomFrameKeywordValue* row : _rows)
    row->AddQuickExpression(iSearch, text);
  return text;
}

int QAXJomFrameBasicQuery::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomFrameBasicQuery") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
