// A function of the volatile factory (late type "QAXFunction"): a signature and a body compiled
// once at creation against the types of the dictionary, then evaluated over arguments. It also
// answers QAXIFepExpression (its texts) and QAXIFepRelation (no inputs or outputs, always
// active).
#pragma once

#include "QAXIFepFunction.h"
#include "QAXKnowledgeFunction.h"
#include "QAXUnicodeString.h"

class QAXIFepSignature;

class QAXFepFunction final : public QAXIFepFunction {
  QAXDeclareClass;

public:
  // One reference for the caller. A text that does not compile makes an invalid function and
  // goes to the error manager.
  static QAXFepFunction* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iComment,
                                const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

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

  // LifeCycleObject: a removed function is dead.
  HRESULT remove(int iMode);

  const QAXUnicodeString& GetName() const { return _name; }
  const QAXUnicodeString& GetComment() const { return _comment; }
  const qax::knowledge::Function& GetCompiled() const { return _function; }

private:
  QAXFepFunction() = default;
  ~QAXFepFunction() override;

  QAXUnicodeString _name, _comment;
  qax::knowledge::Function _function;
};
