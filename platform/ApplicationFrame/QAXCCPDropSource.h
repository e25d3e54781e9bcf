// The drop source of an editor: made for it and kept by it. No drag is simulated.
#pragma once

class QAXFrmEditor;

class QAXCCPDropSource {
public:
  explicit QAXCCPDropSource(QAXFrmEditor* iEditor) : _editor(iEditor) {}
  QAXCCPDropSource(const QAXCCPDropSource&) = delete;
  QAXCCPDropSource& operator=(const QAXCCPDropSource&) = delete;

  // The editor it was made for, without a reference.
  QAXFrmEditor* GetEditor() const { return _editor; }

private:
  QAXFrmEditor* _editor;
};
