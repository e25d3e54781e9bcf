// The platform's link types: "Reference" (a link that only points) and "IsComposedOf" (a link to
// a component of a product). Two distinct constants, alive for the process.
#pragma once

#include "QAXLinkType.h"

class QAXLinkTypeServices {
public:
  static const QAXLinkType* GetReference();
  static const QAXLinkType* GetIsComposedOf();
};
