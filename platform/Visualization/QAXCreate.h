// The model event of an object created under an owner (held with a reference).
#pragma once

#include "QAXModelEntityNotification.h"

class QAXCreate : public QAXModelEntityNotification {
public:
  QAXCreate(QAXBaseUnknown* iObject, QAXBaseUnknown* iOwner);

  // The owner with one reference for the caller, or null.
  QAXBaseUnknown* GetOwner() const;

  const char* IsA() const override { return "QAXCreate"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXCreate() override;

private:
  QAXBaseUnknown* _owner;
};
