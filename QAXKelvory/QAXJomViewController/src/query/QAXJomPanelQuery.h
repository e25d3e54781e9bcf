// The advanced query panel: a dialog with one tab container "Query" whose page "Basic" holds a
// QAXJomFrameBasicQuery, one keyword row per keyword of the current chapter (or of the chapter
// and its sub-chapters, or of a list given explicitly). On Apply and OK the query frame asks it
// for its filter: the items of its rows joined by " AND ". The panel keeps no query and runs
// nothing. OK and Apply are insensitive while the panel shows no row. Every update makes the
// rows again: values entered in them last until the next update.
#pragma once

#include "QAXDlgDialog.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXUnicodeString.h"

class QAXDlgTabContainer;
class QAXDlgTabPage;
class QAXJomFrameBasicQuery;

class ExportedByQAXKelvory QAXJomPanelQuery : public QAXDlgDialog {
  QAXDeclareClass;

public:
  // Keyword scopes: the option word's default, the chapter's own keywords, the chapter's and its
  // sub-chapters' keywords.
  enum Scope { ScopeDefault = 0, ScopeChapter = 1, ScopeWithSubChapters = 2 };

  // The dialog with iStyle plus 0x1400000; its default button with rows is OK (0x2000 in the
  // style) or else Cancel (0x400), without rows Apply (0x800) or none. Builds nothing.
  QAXJomPanelQuery(unsigned int iOptions, QAXDialog* iFather, const QAXString& iName,
                   unsigned long long iStyle);

  // Takes the chapter when given, makes the tab container and its page once, selects the page
  // remembered, updates.
  void Build(const QAXICatalogChapter* iChapter, int iScope);
  // The keywords to offer (null: nothing changes); shown at the next update.
  void SetCurrentChapter(const QAXICatalogChapter* iChapter, int iScope);
  // A copy of the list (an empty one leaves the panel without keywords; null changes nothing).
  void SetKeywordList(const QAXListValQAXICatalogKeyword_var* iKeywords);
  // Refreshes the selected page, the OK and Apply sensitivity and the default button; the number
  // of rows shown.
  int Update();
  // The rows' comparison items joined by " AND "; "" without rows.
  QAXUnicodeString GetFilter();
  // The rows' full-text items for iSearch joined by " OR ".
  QAXUnicodeString QuickFill(const QAXUnicodeString& iSearch);
  // Shown (2): the current default button first.
  void SetVisibility(unsigned int iState);

  QAXJomFrameBasicQuery* GetBasicFrame() const { return _basicFrame; }

  const char* IsA() const override { return "QAXJomPanelQuery"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomPanelQuery() override;

private:
  int UpdateBasicFrame();
  void MakeTabContainer();
  bool ShowsBasicPage() const;
  void OnPageChanged(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void DropLists();

  int _built = 0;
  unsigned int _options;
  unsigned int _defaultButton = 0;
  unsigned int _defaultWithRows;
  unsigned int _defaultWithoutRows;
  QAXDlgTabContainer* _tabs = nullptr;
  QAXDlgTabPage* _basicPage = nullptr;
  int _selectedPage = 0;
  QAXJomFrameBasicQuery* _basicFrame = nullptr;
  QAXListValQAXICatalogKeyword_var* _keywords = nullptr; // owned
  QAXListValQAXUnicodeString* _familyNames = nullptr;    // owned
};
