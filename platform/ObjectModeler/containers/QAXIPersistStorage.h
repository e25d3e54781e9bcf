// The persistence state of a container, read from the document that holds it. Each operation is
// a test without argument answering 1 or 0; a container whose document is gone answers 0 to the
// first seven and 1 to IsUnloaded.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIPersistStorage;

class QAXIPersistStorage : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual int IsDirty() = 0;    // changed since its last save or load
  virtual int IsReadOnly() = 0; // never: the stand-in writes every document
  virtual int IsNew() = 0;      // never saved
  virtual int IsSaved() = 0;    // has a file
  virtual int IsLoaded() = 0;   // its content is in the session
  virtual int IsLocked() = 0;   // its document is locked
  virtual int IsOpen() = 0;     // its document has an editor
  virtual int IsUnloaded() = 0; // its content is gone from the session

protected:
  ~QAXIPersistStorage() override;
};

typedef QAX_var<QAXIPersistStorage> QAXIPersistStorage_var;
