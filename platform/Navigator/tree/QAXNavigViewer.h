// The widget that shows a navigation tree: a viewer of the dialog tree whose snapshot rows are the
// tree's nodes (QAXGraph::Describe). It holds its tree's container while it lives.
#pragma once

#include "QAXViewer.h"

class QAXGraph;
class QAXNavigContainer;

class QAXNavigViewer : public QAXViewer {
public:
  // Shows the graph of iContainer (one reference kept; null shows nothing).
  QAXNavigViewer(QAXDialog* iFather, const QAXString& iName, int iWidth, int iHeight,
                 QAXNavigContainer* iContainer);

  // Null when the viewer shows no tree.
  QAXGraph* GetGraph() const;
  QAXNavigContainer* GetContainer() const { return _container; }

  // The first tree viewer at or below iDialog, depth first; null when none.
  static QAXNavigViewer* FindIn(QAXDialog* iDialog);

  const char* IsA() const override { return "QAXNavigViewer"; }
  int IsAKindOf(const char* iName) const override;
  void DescribeRows(std::vector<std::string>& oLines) const override;

protected:
  ~QAXNavigViewer() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXNavigContainer* _container; // one reference
};
