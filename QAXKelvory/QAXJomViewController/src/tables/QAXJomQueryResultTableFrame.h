// The query-result table of the catalog window: one line per description of a query result, a
// first column with the description's position in the result and one column per keyword holding
// the description's values as the knowledge platform writes them. The frame keeps the user's sort
// column and scroll position across refreshes, tells its father of selection and activation,
// feeds the editor's selection sets and offers a contextual menu whose actions go through the
// run commands (QAXJomRunCmd) on the description of the line under the mouse.
//
// Lines are told apart by their position cell, never by their line number: after the user has
// sorted the list, a line's description is the one whose position it shows.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXKelvoryExport.h"

class QAXCSO;
class QAXDlgContextualMenu;
class QAXDlgMultiList;
class QAXHSO;
class QAXJomActivateRepTableNotification;
class QAXJomSelectRepTableNotification;
class QAXPSO;

class ExportedByQAXKelvory QAXJomQueryResultTableFrame : public QAXDlgFrame {
  QAXDeclareClass;

public:
  // iEdit nonzero: hidden keywords get a column titled with "*", the menu has its editing items
  // and a double click starts the description editor.
  QAXJomQueryResultTableFrame(QAXDialog* iFather, const QAXString& iName, int iEdit,
                              unsigned long long iStyle);

  // The editor's sets, kept with a reference (the previous one released).
  void AttachToCSO(QAXCSO* iCSO);
  void AttachToPSO(QAXPSO* iPSO);
  void AttachToHSO(QAXHSO* iHSO);

  // Empties the sets, rebuilds the list and shows the result (null: an empty list). Mode 0 takes
  // the columns from the result's chapter, any other mode from every chapter of the descriptions.
  void SetQueryResult(const QAXICatalogQueryResult* iResult, unsigned char iMode);
  // Fills the list again from the result held, then sorts and scrolls as the user had it.
  void Update(unsigned char iMode);
  // iAll nonzero releases the sets, zero empties the list; the result goes in both cases.
  void CleanUp(int iAll);

  // The description at the current index; null without one.
  QAXICatalogDescription_var GetSelectedDescription();
  // Selects the line of the description and scrolls it into view; iNotify goes to the toolkit.
  void SetSelectedDescription(const QAXICatalogDescription_var& iDescription, int iNotify);
  // Forgets the sort column, its count and the scroll position.
  void ResetColumnScroll();

  // Sent to the father when a line is selected, and when one is activated; made on the first
  // call and kept (no reference for the caller). Before that call nothing is sent.
  QAXNotification* GetSelectDescNotification();
  QAXNotification* GetActivateDescNotification();

  const char* IsA() const override { return "QAXJomQueryResultTableFrame"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomQueryResultTableFrame() override;

private:
  void BuildPanel();
  void Fill(unsigned char iMode);
  void ComputeCurrentIndex();
  int IndexOfLine(int iLine) const;
  int LineOfIndex(int iIndex) const;
  QAXICatalogDescription* DescriptionAtCurrentIndex() const;

  void OnSelect(QAXCommand*, QAXNotification*, void*);
  void OnActivate(QAXCommand*, QAXNotification*, void*);
  void OnColumnClick(QAXCommand*, QAXNotification*, void*);
  void OnResize(QAXCommand*, QAXNotification*, void*);
  void OnMenuVisibility(QAXCommand*, QAXNotification*, void*);
  void FillMenu(QAXICatalogDescription* iDescription);

  void OnCopy(QAXCommand*, QAXNotification*, void*);
  void OnResolve(QAXCommand*, QAXNotification*, void*);
  void OnRemove(QAXCommand*, QAXNotification*, void*);
  void OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*);
  void OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*);
  void OnEditKeywords(QAXCommand*, QAXNotification*, void*);
  void OnPublish(QAXCommand*, QAXNotification*, void*);
  void OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode);
  void OnInstantiate(QAXCommand*, QAXNotification*, void*);
  void OnInstantiateAsCopy(QAXCommand*, QAXNotification*, void*);
  HRESULT Instantiate(int iLinkMode);

  QAXICatalogQueryResult* _result = nullptr; // one reference each
  QAXCSO* _cso = nullptr;
  QAXPSO* _pso = nullptr;
  QAXHSO* _hso = nullptr;
  QAXDlgContextualMenu* _menu = nullptr;
  QAXDlgMultiList* _list = nullptr;
  int _currentIndex = 0;
  int _edit = 0;
  QAXJomSelectRepTableNotification* _selectNotification = nullptr; // one reference each
  QAXJomActivateRepTableNotification* _activateNotification = nullptr;
  int _sortColumn = 0;
  int _sortCount = 0;
  int _firstLine = 0;
};
