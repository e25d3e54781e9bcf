// A formula of the volatile factory (late type "QAXFormula"): a body over input parameters that
// computes one output parameter, compiled once. While active it valuates the output at once and
// whenever an input changes (the relation network drives chains in dependency order); an unset
// input or an evaluation error unsets the output. It is its output's valuator and holds its
// parameters with one reference each. Removing it (LifeCycleObject, or its last release) leaves
// the output with its last value and no valuator.
#pragma once

#include <vector>

#include "QAXFepParmBase.h"
#include "QAXIFepRelation.h"
#include "QAXKnowledgeDrivenRelation.h"
#include "QAXKnowledgeFormula.h"

class QAXFepFormula final : public QAXIFepRelation, public qax::knowledge::DrivenRelation {
  QAXDeclareClass;

public:
  // One reference for the caller; null as QAXIFepRelationFactory::CreateFormula says.
  static QAXFepFormula* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iComment1,
                               const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                               const QAXListValQAXBaseUnknown_var* iInputs,
                               const QAXUnicodeString& iBody, QAXFep::Boolean iActive);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

  // QAXIFepRelation
  void GetInputs(QAXListValQAXBaseUnknown_var& oInputs) override;
  QAXUnicodeString GetBody() override;
  void GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs) override;
  QAXFep::Boolean IsActive() override;
  HRESULT Activate() override;
  HRESULT Deactivate() override;

  // QAXIParmValuator
  QAXUnicodeString Show();
  HRESULT AllowLinkRemoval(const QAXIFepParm_var& iParm);
  HRESULT RemoveLink(const QAXIFepParm_var& iParm);

  // LifeCycleObject
  HRESULT remove(int iMode);

  // DrivenRelation
  bool IsDriving() const override { return _active && _output; }
  void Recompute() override;
  void GetDrivenOutputs(std::vector<QAXFepParmBase*>& oOutputs) const override;
  QAXBaseUnknown* GetRelationObject() override { return static_cast<QAXIFepRelation*>(this); }

  const QAXUnicodeString& GetName() const { return _name; }

private:
  QAXFepFormula() = default;
  ~QAXFepFormula() override;

  // The output's value from the inputs' current ones; Unknown when one is unset or the body
  // gives none.
  qax::knowledge::Value Compute() const;
  void ReleaseOutput();
  void Detach();

  QAXUnicodeString _name, _comment1, _comment2;
  qax::knowledge::Formula _formula;
  std::vector<QAXFepParmBase*> _inputs; // one reference each
  QAXFepParmBase* _output = nullptr;    // one reference
  bool _active = false;
};
