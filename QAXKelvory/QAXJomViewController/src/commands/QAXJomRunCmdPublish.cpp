#include "QAXDocIdServices.h"
#include "QAXDocument.h"
#include "QAXFrmEditor.h"
#include "QAXIAlias.h"
#include "QAXIDocId.h"
#include "QAXJomPanelPublishingPath.h"
#include "QAXJomRunCmd.h"
#include "QAXPathElement.h"

namespace {

// The identifier of the edited document as text, else its storage name; false when the editor
// has no document with an identifier.
bool DocumentPart(QAXFrmEditor* iEditor, QAXUnicodeString& oText) {
  QAXDocument* document = iEditor->GetDocument();
  QAXIDocId* docId = nullptr;
  if (!document || FAILED(document->GetDocId(docId)) || !docId)
    return false;
  if (FAILED(QAXDocIdServices::StreamDocId(docId, oText)))
    oText = document->StorageName();
  docId->Release();
  return true;
}

// The aliases of the UI-active path from its third element down, joined by "/", up to the first
// element without alias; "" when the third element has none.
QAXUnicodeString PathPart(QAXFrmEditor* iEditor) {
  QAXPathElement* path = iEditor->GetUIActiveObject();
  if (!path)
    return QAXUnicodeString();
  QAXUnicodeString text;
  path->InitToTopElement();
  QAXBaseUnknown* element = nullptr;
  for (int step = 0; step < 3; ++step)
    element = path->NextChildElement();
  for (bool first = true; element; element = path->NextChildElement(), first = false) {
    QAXIAlias_var alias(element);
    if (!alias)
      break;
    if (!first)
      text += "/";
    text += alias->GetAlias();
  }
  path->Release();
  return text;
}

QAXUnicodeString PointedPart(QAXICatalogDescription* iDescription) {
  QAXBaseUnknown* object = nullptr;
  if (FAILED(iDescription->GetObject(object)) || !object)
    return QAXUnicodeString();
  QAXIAlias_var alias(object);
  object->Release();
  return alias ? alias->GetAlias() : QAXUnicodeString();
}

} // namespace

// Each part starts from an empty text: a part that finds nothing adds nothing of another part.
HRESULT QAXJomRunCmd::RunPublishCatalogObject(const QAXICatalogDescription_var& iDescription) {
  if (!iDescription)
    return S_OK;
  QAXUnicodeString text;
  if (QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor()) {
    QAXUnicodeString document;
    if (DocumentPart(editor, document))
      text += document + "|";
    text += PathPart(editor) + "|";
  }
  text += PointedPart(iDescription);
  QAXJomPanelPublishingPath* panel = new QAXJomPanelPublishingPath(text);
  panel->SetVisibility(QAXDlgShow);
  return S_OK;
}
