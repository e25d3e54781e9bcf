// The part feature of a part document: its product and the update of its formulas and design
// tables.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIPrtPart;

class QAXIPrtPart : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // 1 when nothing of the part needs recomputing, else 0.
  virtual int IsUpToDate() = 0;
  // Recomputes the formulas and re-applies the current configuration of the design tables.
  virtual HRESULT Update() = 0;
  // The part's product feature with one reference, or null.
  virtual QAXBaseUnknown* GetProduct() = 0;

protected:
  ~QAXIPrtPart() override;
};

typedef QAX_var<QAXIPrtPart> QAXIPrtPart_var;
