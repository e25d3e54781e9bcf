// The description of a workshop: the head of its tree of containers, starters and separators
// (its toolbars; its menu is the workbench's), and its current workbench. The frame keeps the
// descriptions of the workshops it made in one global chain, the last made first; the chain owns
// them until the frame stops.
#pragma once

#include "QAXCmdWorkbench.h"

class QAXCmdWorkshop : public QAXCmdWorkbench {
public:
  explicit QAXCmdWorkshop(const QAXString& iName) : QAXCmdWorkbench(iName) {}

  // The first description of the global chain, without ownership; null when none.
  static QAXCmdWorkshop* GetGlobal();
  // Puts the description at the head of the global chain, which takes ownership.
  static void AddToGlobal(QAXCmdWorkshop* iWorkshop);
  // Releases every description of the chain (the frame stopping).
  static void ReleaseGlobal();

  // Null unless one is set: a workshop has no workbench of its own.
  QAXCmdWorkbench* GetCurrentWorkbench() const { return _workbench; }
  // The current workbench's name; empty when none.
  QAXString GetCurrentWorkbenchName() const;
  // The description takes ownership; the one it held before is released; null drops it.
  void SetCurrentWorkbench(QAXCmdWorkbench* iWorkbench);

protected:
  ~QAXCmdWorkshop() override;

private:
  QAXCmdWorkbench* _workbench = nullptr;
};
