// How the frame opens a document for editing: answered by the document's type. The frame calls
// NotifyOpen when it opens the document for editing, CreateDefaultWindow with the document's
// editor, then GetActivePath for the path it makes UI-active, and NotifyClose once the editor has
// closed.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXPathElement.h"
#include "QAX_var.h"

class QAXFrmEditor;
class QAXFrmWindow;

extern const IID IID_QAXIDocumentEdit;

class QAXIDocumentEdit : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void NotifyOpen() = 0;
  virtual void NotifyClose() = 0;
  // The document's window on that editor, or null; whoever makes it hands it to the current
  // layout, which owns it from then on.
  virtual QAXFrmWindow* CreateDefaultWindow(QAXFrmEditor* iEditor) = 0;
  // Whatever the document type keeps for its edition; null when nothing.
  virtual void* GetEditContext() = 0;
  // The path the document's window makes UI-active (empty: none).
  virtual QAXPathElement GetActivePath() = 0;

protected:
  ~QAXIDocumentEdit() override;
};

typedef QAX_var<QAXIDocumentEdit> QAXIDocumentEdit_var;
