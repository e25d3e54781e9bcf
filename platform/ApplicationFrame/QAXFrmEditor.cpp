/*
 * Ties an editor's life to its document, the frame and the current layout. Construction references
 * and attaches to the document, then offers the editor to the frame; Shut undoes this in a fixed
 * order and publishes the closing. The current editor and the list of open ones are held without
 * references, so both are cleaned on closing and on destruction.
 */
#include "QAXFrmEditor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXDocument.h"
#include "QAXFrmLayout.h"
#include "QAXHSO.h"
#include "QAXNotification.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXUIActivation.h"

const char* const EDITOR_ACTIVATED = "EDITOR_ACTIVATED";
const char* const EDITOR_CLOSE_ENDED = "EDITOR_CLOSE_ENDED";
const char* const QAXFrmEditor::UIACTIVEOBJECT_CHANGED = "UIACTIVEOBJECT_CHANGED";

namespace {

QAXFrmEditor* gCurrent = nullptr;

// Editors not closed yet, in creation order.
std::vector<QAXFrmEditor*>& OpenEditors() {
  static std::vector<QAXFrmEditor*> editors;
  return editors;
}

void Forget(QAXFrmEditor* iEditor) {
  std::vector<QAXFrmEditor*>& editors = OpenEditors();
  editors.erase(std::remove(editors.begin(), editors.end(), iEditor), editors.end());
}

// Publishes iEvent on the current layout with a notification carrying the editor.
void PublishOnLayout(const char* iEvent, QAXFrmEditor* iEditor) {
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  if (!layout)
    return;
  QAXNotification* notification = new QAXNotification;
  notification->SetObject(iEditor);
  layout->GetCallbackManager()->Publish(iEvent, notification);
  notification->Release();
}

} // namespace

QAXFrmEditor::QAXFrmEditor(QAXDocument* iDocument)
    : _document(iDocument), _cso(new QAXCSO), _hso(new QAXHSO), _pso(new QAXPSO) {
  if (_document) {
    _document->AddRef();
    _document->AttachEditor();
  }
  OpenEditors().push_back(this);
  // Runs inside the base constructor: a derived editor is not built yet, so virtual calls made on
  // it here reach this class's versions.
  if (QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame())
    frame->AdoptEditor(this);
}

QAXFrmEditor::~QAXFrmEditor() {
  Forget(this);
  if (gCurrent == this)
    gCurrent = nullptr;
  if (_uiActive)
    _uiActive->Release();
  _cso->Release();
  _hso->Release();
  _pso->Release();
  if (_document) {
    // Shut has already detached a closed editor; a second detach would not match the single
    // attach.
    if (!_closed)
      _document->DetachEditor();
    _document->Release();
  }
}

QAXFrmEditor* QAXFrmEditor::FindOpenEditor(QAXDocument* iDocument) {
  for (QAXFrmEditor* editor : OpenEditors())
    if (iDocument && editor->GetDocument() == iDocument)
      return editor;
  return nullptr;
}

QAXFrmEditor* QAXFrmEditor::GetCurrentEditor() {
  return gCurrent;
}

void QAXFrmEditor::SetCurrentEditor(QAXFrmEditor* iEditor) {
  if (gCurrent == iEditor)
    return;
  // Set before publishing, so that subscribers already see the new current editor.
  gCurrent = iEditor;
  if (iEditor)
    PublishOnLayout(EDITOR_ACTIVATED, iEditor);
}

HRESULT QAXFrmEditor::Close() {
  if (_closed)
    return S_FALSE;
  if (_document && _document->IsDirty())
    return E_FAIL;
  Shut();
  return S_OK;
}

void QAXFrmEditor::Shut() {
  if (_closed)
    return;
  AddRef(); // the frame's reference may be the last one
  // Set first, so that a nested Close or Shut, from a window or a subscriber, returns at once.
  _closed = true;
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout())
    layout->CloseWindowsOf(this);
  Forget(this);
  if (_document)
    _document->DetachEditor();
  if (gCurrent == this)
    gCurrent = nullptr;
  // By now the editor is neither listed nor current, but the reference taken above keeps it usable
  // for subscribers. The frame lets go only afterwards.
  PublishOnLayout(EDITOR_CLOSE_ENDED, this);
  if (QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame())
    frame->ReleaseEditor(this);
  Release();
}

QAXPathElement* QAXFrmEditor::GetUIActiveObject() const {
  return _uiActive ? new QAXPathElement(*_uiActive) : nullptr;
}

namespace {

bool SameObjects(const QAXPathElement* iFirst, const QAXPathElement* iSecond) {
  const int size = iFirst ? iFirst->GetSize() : 0;
  if (size != (iSecond ? iSecond->GetSize() : 0))
    return false;
  // Order counts and elements are compared by implementation: A, B differs from B, A. A null path
  // equals an empty one, both having size 0.
  for (int i = 1; i <= size; ++i)
    if ((*iFirst)[i]->GetImpl() != (*iSecond)[i]->GetImpl())
      return false;
  return true;
}

} // namespace

void QAXFrmEditor::SetUIActiveObject(QAXPathElement* iPath) {
  QAXPathElement* kept = iPath && iPath->GetSize() > 0 ? new QAXPathElement(*iPath) : nullptr;
  // Must be compared before the old path is released. A path with the same objects still replaces
  // the old copy, but runs no activation and publishes nothing.
  const bool changed = !SameObjects(kept, _uiActive);
  if (_uiActive)
    _uiActive->Release();
  _uiActive = kept;
  if (!changed)
    return;
  if (kept) {
    kept->AddRef(); // the activation may set another path
    QAXUIActivation::Run(this, kept);
    kept->Release();
  }
  // Also reached when the path is cleared, in which case no activation runs.
  PublishOnLayout(UIACTIVEOBJECT_CHANGED, this);
}

int QAXFrmEditor::IsAKindOf(const char* iName) const {
  return (iName && std::strcmp(iName, "QAXFrmEditor") == 0) || QAXBaseUnknown::IsAKindOf(iName);
}

QAXCSO* QAXFrmEditor::GetCSO() const {
  _cso->AddRef();
  return _cso;
}

QAXHSO* QAXFrmEditor::GetHSO() const {
  _hso->AddRef();
  return _hso;
}

QAXPSO* QAXFrmEditor::GetPSO() const {
  _pso->AddRef();
  return _pso;
}
