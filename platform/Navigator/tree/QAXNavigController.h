// The controller of a navigation tree: its depth (1 shows the roots only, n the roots and n - 1
// levels below them) and its extension mode (stored). Changing the depth rebuilds the tree to it.
#pragma once

class QAXGraph;

class QAXNavigController {
public:
  explicit QAXNavigController(QAXGraph* iGraph) : _graph(iGraph) {}
  QAXNavigController(const QAXNavigController&) = delete;
  QAXNavigController& operator=(const QAXNavigController&) = delete;

  // Values below 1 count as 1. The same depth again changes nothing.
  void SetDepth(int iDepth);
  int GetDepth() const { return _depth; }
  void SetExtensionMode(int iMode) { _extensionMode = iMode; }
  int GetExtensionMode() const { return _extensionMode; }

private:
  QAXGraph* _graph;
  int _depth = 1;
  int _extensionMode = 0;
};
