// The container of a navigation tree: a component that holds the tree (QAXGraph) and answers
// QAXImplViewer with it, so that the object owning a tree node leads to the tree's viewer. Clean
// removes every root and node; Refresh rebuilds the nodes to the controller's depth.
#pragma once

#include <memory>

#include "QAXImplViewer.h"

class QAXListValQAXBaseUnknown_var;

class QAXNavigContainer : public QAXImplViewer {
public:
  QAXNavigContainer();

  QAXGraph* GetGraph() override { return _graph.get(); }

  void AddRoot(QAXBaseUnknown* iObject);
  void GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots);
  void Clean();
  void Refresh();
  // How often Clean was called (tests).
  int GetCleanCount() const { return _cleans; }

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  using QAXBaseUnknown::QueryInterface;
  const char* IsA() const override { return "QAXNavigContainer"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXNavigContainer() override;

private:
  std::unique_ptr<QAXGraph> _graph;
  int _cleans = 0;
};
