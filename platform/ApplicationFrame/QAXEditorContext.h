// The knowledge tools' view of the current editor: the root publisher of the edited document's
// parameters.
#pragma once

class QAXFrmEditor;
class QAXIParmPublisher;

class QAXEditorContext {
public:
  // The context of the current editor, without ownership; null while no editor is current.
  static QAXEditorContext* GetCurrent();

  // The document's root publisher, one reference for the caller: the first of the document's
  // roots (QAXIDocRoots) that publishes parameters, else the publisher of its root container's
  // literals root; null when none.
  QAXIParmPublisher* GetRoot();

  QAXFrmEditor* GetEditor() const { return _editor; }

private:
  QAXFrmEditor* _editor = nullptr;
};
