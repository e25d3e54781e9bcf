// Names the model object whose representation is wanted (QAXVisManager::BuildRep). A value that
// holds one reference on the object while it lives.
#pragma once

#include "QAXBaseUnknown.h"

class QAXModelIdentificator {
public:
  explicit QAXModelIdentificator(QAXBaseUnknown* iObject = nullptr);
  QAXModelIdentificator(const QAXModelIdentificator& iOther);
  QAXModelIdentificator& operator=(const QAXModelIdentificator& iOther);
  ~QAXModelIdentificator();

  // The object with one reference for the caller, or null.
  QAXBaseUnknown* GetObject() const;

private:
  QAXBaseUnknown* _object = nullptr;
};
