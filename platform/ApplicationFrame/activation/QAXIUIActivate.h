// What an object answers when it becomes an editor's UI-active object: the workshop to show while
// it is active and the default command, among the other answers of the activation protocol. The
// frame asks the first object of the UI-active path, going up from the leaf, that answers it
// (QAXUIActivation). Workshop and command are identifiers; an empty workshop keeps the current
// one.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAX_var.h"

class QAXCCPDropSource;
class QAXCCPDropTarget;
class QAXCmdAccess;
class QAXDocument;
class QAXPathElement;

extern const IID IID_QAXIUIActivate;

class QAXIUIActivate : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT UIActivate(QAXPathElement* iPath) = 0;
  virtual HRESULT UIDeactivate(QAXPathElement* iPath) = 0;
  virtual QAXString GetWorkshop() = 0;
  virtual QAXString GetDefaultCommand() = 0;
  // The object's own contextual menu, kept by the object; null for none.
  virtual QAXCmdAccess* GetContextualMenu() = 0;
  // The undo scope of the object, with one reference; null for the editor's own.
  virtual QAXBaseUnknown* GetGlobalUndo() = 0;
  // Without a reference (documents belong to the session); null when none is kept.
  virtual QAXDocument* GetDocument() = 0;
  virtual HRESULT SetDocument(QAXDocument* iDocument) = 0;
  // Without ownership: the editor keeps its drop source and target.
  virtual HRESULT SetDropSource(QAXCCPDropSource* iSource) = 0;
  virtual QAXCCPDropSource* GetDropSource() = 0;
  virtual HRESULT SetDropTarget(QAXCCPDropTarget* iTarget) = 0;
  virtual QAXCCPDropTarget* GetDropTarget() = 0;
  // May change, in place, the path that is about to become UI-active.
  virtual HRESULT ChangePathToActivate(QAXPathElement& ioPath) = 0;
  virtual HRESULT ObjectEdition() = 0;

protected:
  ~QAXIUIActivate() override;
};

typedef QAX_var<QAXIUIActivate> QAXIUIActivate_var;
