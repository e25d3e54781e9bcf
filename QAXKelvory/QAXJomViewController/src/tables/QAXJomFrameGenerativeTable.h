// The generative page of the catalog window. Its upper half lists the persistent (generative)
// queries of the chapter the window shows (name, date of the last stored run, readable query
// text, resolved or not), then the chapter's part families; its lower half, an embedded
// query-result table in edit mode, shows the stored results of the selected query or the members
// of the selected family. The list's menu removes, resolves, resets and edits the default values
// of the selected queries through QAXJomRunQueryCmd; a double click starts the editor of a query
// or of a family.
//
// A line is told by its index cell: indices 1 to Q are the Q persistent queries in the chapter's
// order, the next ones its families in their order.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"

class QAXCSO;
class QAXDlgContextualMenu;
class QAXDlgMultiList;
class QAXHSO;
class QAXJomActivateGenerativeTableNotification;
class QAXJomQueryResultTableFrame;
class QAXJomSelectGenerativeTableNotification;
class QAXListValQAXBaseUnknown_var;
class QAXPSO;

class ExportedByQAXKelvory QAXJomFrameGenerativeTable : public QAXDlgFrame {
  QAXDeclareClass;

public:
  // iEditFlag 0: the menu offers nothing and a double click on a query does nothing.
  QAXJomFrameGenerativeTable(QAXDialog* iFather, const QAXString& iName, int iEditFlag,
                             unsigned long long iStyle);

  // The editor's sets, each kept with a reference and handed to the result table.
  void AttachToCSO(QAXCSO* iCSO);
  void AttachToPSO(QAXPSO* iPSO);
  void AttachToHSO(QAXHSO* iHSO);

  // A new list for the chapter of iResult (may be null: the list stays empty).
  void SetQueryResult(const QAXICatalogQueryResult* iResult);
  // Fills the list and the result table again from the result held.
  void Update();

  // The persistent query of the first selected line; null when none.
  QAXICatalogPersistentQuery_var GetSelectedQuery();
  // The persistent queries of the selected lines, in line order; the caller deletes the list.
  QAXListValQAXICatalogPersistentQuery_var* GetMultiSelectedQuery();
  // The family of the first selected line; null when none.
  QAXICatalogDescription_var GetSelectedFamily();
  // Selects the line at the description's position in the result held.
  void SetSelectedQuery(const QAXICatalogDescription_var iDescription, int iNotify);

  // Nonzero: lets the three sets go; zero: empties the list's lines when a result is held. The
  // result is let go in both cases.
  void CleanUp(int iAll);

  QAXNotification* GetSelectDescNotification();
  QAXNotification* GetActivateDescNotification();

  const char* IsA() const override { return "QAXJomFrameGenerativeTable"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomFrameGenerativeTable() override;

private:
  void SelectQuery(QAXCommand*, QAXNotification*, void*);
  void ActivateQuery(QAXCommand*, QAXNotification*, void*);
  void ContextQuery(QAXCommand*, QAXNotification*, void* iData);
  void BuildFixFrame();
  void BuildFrame();

  // The index shown on the line; 0 when it holds none.
  int IndexOfLine(int iLine) const;
  // The chapter's persistent queries (a new list, possibly null) and families (the same).
  QAXListValQAXICatalogPersistentQuery_var* ListQueries();
  QAXListValQAXBaseUnknown_var* ListFamilies();
  // The stored results of the query in the result table, or the table emptied.
  void ShowStoredResults(const QAXICatalogPersistentQuery_var& iQuery);
  void ClearMenu();

  int _built = 0;
  QAXICatalogQueryResult* _result = nullptr; // one reference
  QAXCSO* _cso = nullptr;                    // one reference each
  QAXPSO* _pso = nullptr;
  QAXHSO* _hso = nullptr;
  QAXDlgContextualMenu* _menu = nullptr;
  QAXDlgMultiList* _list = nullptr;
  QAXJomQueryResultTableFrame* _resultTable = nullptr;
  int _editFlag = 0;
  QAXJomSelectGenerativeTableNotification* _selectNotification = nullptr; // one reference each
  QAXJomActivateGenerativeTableNotification* _activateNotification = nullptr;
  QAXDlgFrame* _queryFrame = nullptr;
};
