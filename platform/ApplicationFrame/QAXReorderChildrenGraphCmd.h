// The reorder command of the tree ("QAXReorderChildrenGraphCmd" of "QAXIAApplicationFrame", an
// external class the frame registers when it starts): on the current editor's UI-active object,
// a dialog "ReorderDialog" listing its children's labels ("Children"), with "Up", "Down", "Sort"
// and the sort criteria ("SortCriteria"). A move asks CanMove first and goes on only when it
// answers S_OK; after a move or a sort the list is refilled from the children the operation
// handed back. Closing or cancelling the dialog ends the command.
#pragma once

#include "QAXDlgDialog.h"
#include "QAXSysTypes.h"

class QAXDlgCombo;
class QAXDlgMultiList;
class QAXINavigateObject;
class QAXINavigateObjectMove;
class QAXListValQAXBaseUnknown_var;

class QAXReorderChildrenGraphCmd : public QAXDlgDialog {
public:
  static const char* const ClassName;
  static const char* const LibraryName;
  // The factory the frame registers: iArgument is a QAXReorderGraphArg, or null for
  // QAXINavigateObject and QAXINavigateObjectMove. Null when there is no UI-active object or it
  // lacks either interface.
  static QAXBaseUnknown* Make(void* iArgument);

  const char* IsA() const override { return "QAXReorderChildrenGraphCmd"; }

protected:
  ~QAXReorderChildrenGraphCmd() override;

private:
  QAXReorderChildrenGraphCmd(QAXINavigateObject* iNavigate, QAXINavigateObjectMove* iReorder);
  void Fill(QAXListValQAXBaseUnknown_var* iChildren);
  void MoveSelected(int iBy);
  void OnUp(QAXCommand*, QAXNotification*, void*);
  void OnDown(QAXCommand*, QAXNotification*, void*);
  void OnSort(QAXCommand*, QAXNotification*, void*);
  void OnClose(QAXCommand*, QAXNotification*, void*);

  QAXINavigateObject* _navigate;    // one reference
  QAXINavigateObjectMove* _reorder; // one reference
  QAXDlgMultiList* _list = nullptr;
  QAXDlgCombo* _criteria = nullptr;
  bool _ended = false;
};
