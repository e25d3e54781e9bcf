// A stored query kept in step with the chapter it searches (late type
// "QAXCatalogPersistentQuery"): a BOA extension without data answering QAXISynchronize.
//
// The local stamp is the query's "LocalStamp" (its own modification time while that holds no
// value); the pointed stamp the searched chapter's modification time, read without loading.
// IsSynchronized answers as a description does: 1 only when both stamps read and agree, and the
// result of the last read made. Synchronize runs the query with storing, then stamps the searched
// chapter's time; E_FAIL, results and stamp kept, when the query cannot run.
#pragma once

#include "QAXISynchronize.h"

class QAXPevQuerySynchronizeExt : public QAXISynchronize {
  QAXDeclareClass;

public:
  QAXPevQuerySynchronizeExt() = default;

  HRESULT IsSynchronized(int& oSynchronized) override;
  HRESULT Synchronize() override;
  HRESULT GetLocalStamp(QAXTime& oTime) override;
  HRESULT GetPointedStamp(QAXTime& oTime) override;

protected:
  ~QAXPevQuerySynchronizeExt() override = default;
};
