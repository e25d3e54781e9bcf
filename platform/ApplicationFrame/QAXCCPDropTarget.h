// The drop target of an editor: made for it and kept by it. No drag is simulated.
#pragma once

class QAXFrmEditor;

class QAXCCPDropTarget {
public:
  explicit QAXCCPDropTarget(QAXFrmEditor* iEditor) : _editor(iEditor) {}
  QAXCCPDropTarget(const QAXCCPDropTarget&) = delete;
  QAXCCPDropTarget& operator=(const QAXCCPDropTarget&) = delete;

  // The editor it was made for, without a reference.
  QAXFrmEditor* GetEditor() const { return _editor; }

private:
  QAXFrmEditor* _editor;
};
