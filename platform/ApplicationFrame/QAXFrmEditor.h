// An editor: what the frame keeps for a document opened for editing. A counted component; the
// frame owns it from its creation (AdoptEditor) and releases it once it has closed. Without a
// frame the creator keeps the creation reference. The document reports open (IsOpen) from the
// editor's creation until it closes.
//
// Events, published on the current layout's callback manager with a notification that carries
// the editor: EDITOR_ACTIVATED when the current editor changes to it, EDITOR_CLOSE_ENDED after it
// closed.
#pragma once

#include <memory>

#include "QAXBaseUnknown.h"
#include "QAXCCPDropSource.h"
#include "QAXCCPDropTarget.h"
#include "QAXDiaNoEngine.h"
#include "QAXString.h"

class QAXCSO;
class QAXDocument;
class QAXHSO;
class QAXPathElement;
class QAXPSO;

extern const char* const EDITOR_ACTIVATED;
extern const char* const EDITOR_CLOSE_ENDED;

class QAXFrmEditor : public QAXBaseUnknown {
public:
  // Published on the current layout, with a notification carrying the editor, when the editor's
  // UI-active path changes.
  static const char* const UIACTIVEOBJECT_CHANGED;

  // The first editor of iDocument that is not closed, without a reference; null when none.
  static QAXFrmEditor* FindOpenEditor(QAXDocument* iDocument);
  // The current editor, without a reference; null when none.
  static QAXFrmEditor* GetCurrentEditor();
  // Makes iEditor current (null: none); EDITOR_ACTIVATED when that changes the current editor.
  static void SetCurrentEditor(QAXFrmEditor* iEditor);
  void Activate() { SetCurrentEditor(this); }

  // The edited document, without a reference (the editor keeps it alive).
  QAXDocument* GetDocument() const { return _document; }

  void SetDefaultCommand(const QAXString& iCommand) { _defaultCommand = iCommand; }
  const QAXString& GetDefaultCommand() const { return _defaultCommand; }
  // The editor takes ownership and deletes the one it held before; null drops it.
  void SetDropSource(QAXCCPDropSource* iSource) { _dropSource.reset(iSource); }
  void SetDropTarget(QAXCCPDropTarget* iTarget) { _dropTarget.reset(iTarget); }
  // Without ownership; null until set.
  QAXCCPDropSource* GetDropSource() const { return _dropSource.get(); }
  QAXCCPDropTarget* GetDropTarget() const { return _dropTarget.get(); }

  // The editor's selection sets, one reference each for the caller; always present.
  QAXCSO* GetCSO() const;
  QAXHSO* GetHSO() const;
  QAXPSO* GetPSO() const;

  // A copy of the UI-active path with one reference for the caller; null while none is set.
  QAXPathElement* GetUIActiveObject() const;
  // Keeps a copy of iPath (null or empty: none). When that changes which objects the path holds,
  // the frame's UI activation runs on the new path (QAXUIActivation), then UIACTIVEOBJECT_CHANGED.
  void SetUIActiveObject(QAXPathElement* iPath);

  // The editor's transaction lock, kept by the editor; null only after DropNoEngineForTests.
  QAXDiaNoEngine* GetNoEngine() const { return _noEngine.get(); }
  // Test hook: the editor has no transaction lock from then on.
  void DropNoEngineForTests() { _noEngine.reset(); }

  // E_FAIL, nothing done, while the document holds unsaved work. Otherwise the document no
  // longer reports open, EDITOR_CLOSE_ENDED is published and the frame lets the editor go: S_OK.
  // S_FALSE for an editor already closed.
  HRESULT Close();
  // The same without the unsaved-work check (the frame stopping).
  void Shut();
  int IsClosed() const { return _closed ? 1 : 0; }

  const char* IsA() const override { return "QAXFrmEditor"; }
  int IsAKindOf(const char* iName) const override;

protected:
  explicit QAXFrmEditor(QAXDocument* iDocument);
  ~QAXFrmEditor() override;

private:
  QAXDocument* _document;
  QAXString _defaultCommand;
  std::unique_ptr<QAXCCPDropSource> _dropSource;
  std::unique_ptr<QAXCCPDropTarget> _dropTarget;
  std::unique_ptr<QAXDiaNoEngine> _noEngine = std::make_unique<QAXDiaNoEngine>();
  bool _closed = false;
  QAXPathElement* _uiActive = nullptr; // one reference
  QAXCSO* _cso;                        // one reference each
  QAXHSO* _hso;
  QAXPSO* _pso;
};
