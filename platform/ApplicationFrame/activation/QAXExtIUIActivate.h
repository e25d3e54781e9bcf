// Adapter base of QAXIUIActivate: a data extension that answers every operation. Its workshop and
// default command ("" at first) are what a derived class sets, usually in its constructor. Every
// other operation answers S_OK or null, or leaves the path unchanged: the adapter keeps no
// document, drop source or drop target (the editor has its own).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"

class QAXCCPDropSource;
class QAXCCPDropTarget;
class QAXCmdAccess;
class QAXDocument;
class QAXPathElement;

class QAXExtIUIActivate : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtIUIActivate();

  virtual HRESULT UIActivate(QAXPathElement* iPath);
  virtual HRESULT UIDeactivate(QAXPathElement* iPath);
  virtual QAXString GetWorkshop();
  virtual QAXString GetDefaultCommand();
  virtual QAXCmdAccess* GetContextualMenu();
  virtual QAXBaseUnknown* GetGlobalUndo();
  virtual QAXDocument* GetDocument();
  virtual HRESULT SetDocument(QAXDocument* iDocument);
  virtual HRESULT SetDropSource(QAXCCPDropSource* iSource);
  virtual QAXCCPDropSource* GetDropSource();
  virtual HRESULT SetDropTarget(QAXCCPDropTarget* iTarget);
  virtual QAXCCPDropTarget* GetDropTarget();
  virtual HRESULT ChangePathToActivate(QAXPathElement& ioPath);
  virtual HRESULT ObjectEdition();

protected:
  ~QAXExtIUIActivate() override;

  QAXString _workshop;
  QAXString _defaultCommand;
};
