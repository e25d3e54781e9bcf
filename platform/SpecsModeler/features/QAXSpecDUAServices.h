// The instantiation chain of a feature.
#pragma once

#include "QAXISpecObject.h"

class QAXSpecDUAServices {
public:
  // The feature it was instantiated from (one reference), or null.
  static QAXISpecObject* GetReference(QAXISpecObject* iFeature);
  // The origin of its instantiation chain: the start-up every feature of the chain was made
  // from (one reference); null for a null or dead feature.
  static QAXISpecObject* GetRootReference(QAXISpecObject* iFeature);
};
