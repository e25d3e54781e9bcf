// The model event of an object deleted.
#pragma once

#include "QAXModelEntityNotification.h"

class QAXDelete : public QAXModelEntityNotification {
public:
  explicit QAXDelete(QAXBaseUnknown* iObject);

  const char* IsA() const override { return "QAXDelete"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDelete() override;
};
