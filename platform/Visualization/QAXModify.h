// The model event of an object modified: which interface's view of it changed (IID_QAXBaseUnknown
// for any) and a flag the sender chooses.
#pragma once

#include "QAXModelEntityNotification.h"

class QAXModify : public QAXModelEntityNotification {
public:
  QAXModify(QAXBaseUnknown* iObject, const IID& iIID, int iFlag = 0);

  const IID& GetIID() const { return _iid; }
  int GetFlag() const { return _flag; }

  const char* IsA() const override { return "QAXModify"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXModify() override;

private:
  IID _iid;
  int _flag;
};
