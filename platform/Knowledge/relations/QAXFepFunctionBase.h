// What the platform's functions share (volatile ones and the features of documents): a
// signature and a body compiled once against the types of the dictionary, then evaluated over
// arguments. A function also answers QAXIFepExpression (its texts) and QAXIFepRelation (no inputs
// or outputs, always active).
#pragma once

#include "QAXIFepFunction.h"
#include "QAXKnowledgeFunction.h"
#include "QAXUnicodeString.h"

class QAXIFepSignature;

class QAXFepFunctionBase : public QAXIFepFunction {
  QAXDeclareClass;

public:
  // QAXIFepFunction
  QAXFep::Boolean IsValid() override;
  HRESULT Evaluate(QAXListValQAXBaseUnknown_var& iArguments, QAXIFepParm* ioResult,
                   QAXFepEvalContextImpl* iContext) override;

  // QAXIFepExpression
  QAXUnicodeString GetBody();
  QAXIFepSignature* GetSignature();

  // QAXIFepRelation
  void GetInputs(QAXListValQAXBaseUnknown_var& oInputs);
  void GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs);
  QAXFep::Boolean IsActive();
  HRESULT Activate();
  HRESULT Deactivate();

  // What Evaluate with x = iInstance as only argument would leave in a Boolean result parameter:
  // true when the evaluation succeeds with True. Errors are recorded as by Evaluate.
  bool IsTrueOver(qax::knowledge::InstanceAccess& iInstance);

  const qax::knowledge::Function& GetCompiled() {
    Sync();
    return _function;
  }

protected:
  QAXFepFunctionBase() = default;
  ~QAXFepFunctionBase() override;

  // Compiles the texts; iReportAs not empty: a text that does not compile goes to the error
  // manager, naming the function so.
  void Compile(const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody,
               const QAXUnicodeString& iReportAs);
  // Functions whose texts live elsewhere start unloaded: the first use calls Load once.
  void SetUnloaded() { _loaded = false; }
  // For a new one made here: nothing to load.
  void MarkLoaded() { _loaded = true; }
  virtual void Load() {}
  void Sync() {
    if (!_loaded) {
      _loaded = true;
      Load();
    }
  }

private:
  qax::knowledge::Function _function;
  bool _loaded = true;
};
