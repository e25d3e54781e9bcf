// The reference page of the catalog window: a query result as a table of four columns, the
// position of each description, its name, its type text and the name of the object it points to.
// It feeds the editor's selection sets, tells its father about selection and activation, keeps
// the user's sort column and scroll position across refreshes, and offers on a right-clicked
// line the menu of the description shown there (copy, resolve, edit, remove, instantiate, open,
// publish), whose actions end in the run commands.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXKelvoryExport.h"

class QAXCSO;
class QAXDlgContextualMenu;
class QAXDlgMultiList;
class QAXHSO;
class QAXJomActivateRefTableNotification;
class QAXJomSelectRefTableNotification;
class QAXPSO;

class ExportedByQAXKelvory QAXJomFrameReferenceTable : public QAXDlgFrame {
  QAXDeclareClass;

public:
  // iEditFlag nonzero: the menu offers the editing items and activation starts the editor of
  // the description.
  QAXJomFrameReferenceTable(QAXDialog* iFather, const QAXString& iName, int iEditFlag,
                            unsigned long long iStyle);

  // The editor's sets, each kept with a reference (the previous one released).
  void AttachToCSO(QAXCSO* iCSO);
  void AttachToPSO(QAXPSO* iPSO);
  void AttachToHSO(QAXHSO* iHSO);

  // A new list showing iResult (may be null: the list stays empty); the sets are emptied.
  void SetQueryResult(const QAXICatalogQueryResult* iResult);
  // Fills the list again from the result held, then replays the remembered sort and scroll.
  void Update();
  // Nonzero: lets the three sets go; zero: empties the list's lines when a result is held.
  // The result is let go in both cases.
  void CleanUp(int iAll);

  // The description at the current index; null when the index is not positive or there is no
  // result.
  QAXICatalogDescription_var GetSelectedDescription();
  // Selects the line of the description, scrolled into view; with iNotify the select
  // notification of the list follows.
  void SetSelectedDescription(QAXICatalogDescription_var iDescription, int iNotify);
  // Forgets the remembered sort column, sort count and first line.
  void ResetColumnScroll();

  // Made on the first request and kept until the frame goes.
  QAXNotification* GetSelectDescNotification();
  QAXNotification* GetActivateDescNotification();

  const char* IsA() const override { return "QAXJomFrameReferenceTable"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomFrameReferenceTable() override;

private:
  void BuildPanel();
  void Fill();
  void RestoreView();
  // The position in the result of the description on the first selected line; 0 when none.
  int ComputeCurrentIndex();
  // The position shown in the index cell of the line, else the line number plus one.
  int IndexOfLine(int iLine);
  QAXICatalogDescription_var DescriptionAtCurrentIndex();
  HRESULT FillMenu(const QAXICatalogDescription_var& iDescription, int iEditFlag);
  void ClearMenu();

  void OnSelect(QAXCommand*, QAXNotification*, void*);
  void OnActivate(QAXCommand*, QAXNotification*, void*);
  void OnColumnClick(QAXCommand*, QAXNotification*, void*);
  void OnMenuVisibility(QAXCommand*, QAXNotification*, void* iData);
  void OnCopy(QAXCommand*, QAXNotification*, void*);
  void OnResolve(QAXCommand*, QAXNotification*, void*);
  void OnEdit(QAXCommand*, QAXNotification*, void*);
  void OnRemove(QAXCommand*, QAXNotification*, void*);
  void OnEditReferencedChapter(QAXCommand*, QAXNotification*, void*);
  void OnInstantiate(QAXCommand*, QAXNotification*, void*);
  void OnOpen(QAXCommand*, QAXNotification*, void* iLoadMode);
  void OnEditCurrentChapter(QAXCommand*, QAXNotification*, void*);
  void OnEditKeywords(QAXCommand*, QAXNotification*, void*);
  void OnPublish(QAXCommand*, QAXNotification*, void*);

  int _built = 0;
  QAXICatalogQueryResult* _result = nullptr; // one reference
  QAXCSO* _cso = nullptr;                    // one reference each
  QAXPSO* _pso = nullptr;
  QAXHSO* _hso = nullptr;
  QAXDlgContextualMenu* _menu = nullptr; // child of the list
  QAXDlgMultiList* _list = nullptr;      // child of the frame
  int _currentIndex = -1;
  int _editFlag = 0;
  QAXJomSelectRefTableNotification* _selectNotification = nullptr; // one reference each
  QAXJomActivateRefTableNotification* _activateNotification = nullptr;
  int _sortColumn = 0;
  int _sortCount = 0;
  int _firstLine = 0;
};
