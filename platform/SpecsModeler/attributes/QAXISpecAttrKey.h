// The key of one attribute definition: its name, kind, element kind (lists) and quality. Keys are
// shared by every feature that has the definition; a key read on one feature may be used on
// another that has an attribute of that name.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXISpecAttrKey;

class QAXISpecAttrKey : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual const char* GetName() = 0;
  // A kind code (7 real, 8 boolean, 18 string, 24 link, 25 list, 26 feature, 28 integer).
  virtual int GetType() = 0;
  // The element kind of a list; 0 otherwise.
  virtual int GetListType() = 0;
  // 0 plain or aggregating (component), 1 pointing only (reference).
  virtual int GetQuality() = 0;

protected:
  ~QAXISpecAttrKey() override;
};

typedef QAX_var<QAXISpecAttrKey> QAXISpecAttrKey_var;
