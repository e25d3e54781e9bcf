/*
 * Finds the root parameter publisher of the document in the current editor. GetCurrent points one
 * shared context at that editor; GetRoot then tries the document's roots and falls back to its
 * root container's literals root.
 */
#include "QAXEditorContext.h"

#include <memory>

#include "QAXDocument.h"
#include "QAXFrmEditor.h"
#include "QAXIDocRoots.h"
#include "QAXILiteralsRoot.h"
#include "QAXIParmPublisher.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace {

QAXIParmPublisher* PublisherOf(QAXBaseUnknown* iObject) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(IID_QAXIParmPublisher, &found)))
    return nullptr;
  return static_cast<QAXIParmPublisher*>(found);
}

} // namespace

QAXEditorContext* QAXEditorContext::GetCurrent() {
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  if (!editor)
    return nullptr;
  // One context serves whichever editor is current.
  static QAXEditorContext context;
  // Rebound on each call, so a context pointer kept from earlier follows the change of editor.
  context._editor = editor;
  return &context;
}

QAXIParmPublisher* QAXEditorContext::GetRoot() {
  QAXDocument* document = _editor ? _editor->GetDocument() : nullptr;
  if (!document)
    return nullptr;
  QAXIDocRoots_var roots(document);
  if (!!roots) {
    std::unique_ptr<QAXListValQAXBaseUnknown_var> list(roots->GetDocRoots());
    // The list counts from 1, and the first root that publishes parameters wins.
    for (int i = 1; list && i <= list->Size(); ++i)
      if (QAXIParmPublisher* publisher = PublisherOf((*list)[i]))
        return publisher;
  }
  QAXInit_var init(document);
  QAXBaseUnknown* container = !!init ? init->GetRootContainer("QAXIContainer") : nullptr;
  if (!container)
    return nullptr;
  QAXILiteralsRoot_var literals(container);
  container->Release();
  if (!literals)
    return nullptr;
  QAXIParmPublisher_var publisher = literals->GetParmPublisher();
  if (!publisher)
    return nullptr;
  QAXIParmPublisher* answer = publisher;
  // The caller gets a reference of its own, which outlives the local handle.
  answer->AddRef();
  return answer;
}
