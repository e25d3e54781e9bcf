// The persistence state of every container (late type "QAXContainer"): a code extension answering
// QAXIPersistStorage from the document that holds the container.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXDocument;

class QAXContainerPersistStorageExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  int IsDirty();
  int IsReadOnly() { return 0; }
  int IsNew();
  int IsSaved();
  int IsLoaded();
  int IsLocked();
  int IsOpen();
  int IsUnloaded() { return IsLoaded() ? 0 : 1; }

protected:
  ~QAXContainerPersistStorageExt() override;

private:
  // The live document of the container, else null.
  QAXDocument* Document();
};
