/*
 * Binds one extension to three document types so that each answers QAXIEditor with its open
 * editor.
 */
#include "QAXFrmPartEditorExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXFrmEditor.h"
#include "QAXIEditor.h"
#include "TIE_QAXIEditor.h"

QAXImplementClass(QAXFrmPartEditorExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXPart",
                  "ApplicationFrame");
QAXExtensionOfRow(QAXFrmPartEditorExt, "QAXShape");
QAXExtensionOfRow(QAXFrmPartEditorExt, "QAXProduct");
QAXImplementTIE(QAXIEditor, QAXFrmPartEditorExt, 7);
QAXDictionaryRow(QAXFrmPartEditorExt, QAXIEditor, TIE, nullptr);

QAXFrmPartEditorExt::~QAXFrmPartEditorExt() = default;

QAXFrmEditor* QAXFrmPartEditorExt::GetEditor() {
  // An implementation that is not a QAXDocument gives null here, and FindOpenEditor matches no
  // editor to null.
  auto* document = dynamic_cast<QAXDocument*>(GetImpl());
  QAXFrmEditor* editor = QAXFrmEditor::FindOpenEditor(document);
  if (editor)
    editor->AddRef();
  return editor;
}
