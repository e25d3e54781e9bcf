// A knowledge relation: a formula, a function or a design table. Inputs and outputs are
// parameters, in order; lists receive them appended, each with its reference.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIFepRelation;

class QAXIFepRelation : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A formula: its inputs; a design table: its associated parameters in column order; a
  // function: none.
  virtual void GetInputs(QAXListValQAXBaseUnknown_var& oInputs) = 0;
  virtual QAXUnicodeString GetBody() = 0;
  // A formula: its output; others: none.
  virtual void GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs) = 0;
  virtual QAXFep::Boolean IsActive() = 0;
  // A formula that would close a cycle, or whose output another relation computes, stays
  // inactive: E_FAIL. Activating a formula computes its output at once.
  virtual HRESULT Activate() = 0;
  // The outputs keep their values and may be valuated by hand again.
  virtual HRESULT Deactivate() = 0;

protected:
  ~QAXIFepRelation() override;
};

typedef QAX_var<QAXIFepRelation> QAXIFepRelation_var;
