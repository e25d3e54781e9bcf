// A model event about one object (GetObject, inherited: one reference for the caller). Made with
// new, handed to QAXIModelEvents::Dispatch, then released by its maker.
#pragma once

#include "QAXNotification.h"

class QAXModelEntityNotification : public QAXNotification {
public:
  explicit QAXModelEntityNotification(QAXBaseUnknown* iObject);

  const char* IsA() const override { return "QAXModelEntityNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXModelEntityNotification() override;
};
