// What the platform's formulas share (volatile ones and the features of documents): a body over
// input parameters computing one output parameter, compiled once. While active the formula
// valuates its output at once and whenever an input changes (the relation network drives chains
// in dependency order); an unset input or an evaluation error unsets the output. It is its
// output's valuator and holds its parameters with one reference each. Detaching it (its removal,
// or its last release) leaves the output with its last value and no valuator.
#pragma once

#include <vector>

#include "QAXFepParmBase.h"
#include "QAXIFepRelation.h"
#include "QAXKnowledgeDrivenRelation.h"
#include "QAXKnowledgeFormula.h"

class QAXFepFormulaBase : public QAXIFepRelation, public qax::knowledge::DrivenRelation {
  QAXDeclareClass;

public:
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

  // DrivenRelation
  bool IsDriving() const override;
  void Recompute() override;
  void GetDrivenOutputs(std::vector<QAXFepParmBase*>& oOutputs) const override;
  QAXBaseUnknown* GetRelationObject() override { return GetImpl(); }

  // The parameters behind iOutput and the elements of iInputs, for a formula's making: false
  // when the output is missing or computed already, or an input is no parameter.
  static bool FindParameters(QAXIFepParm* iOutput, const QAXListValQAXBaseUnknown_var* iInputs,
                             QAXFepParmBase*& oOutput, std::vector<QAXFepParmBase*>& oInputs);
  // The body compiled over those parameters; iReport: an invalid one is reported to the error
  // manager (naming the formula iName).
  static qax::knowledge::Formula Compile(const QAXUnicodeString& iName,
                                         const QAXUnicodeString& iBody, QAXFepParmBase& iOutput,
                                         const std::vector<QAXFepParmBase*>& iInputs,
                                         bool iReport = true);

protected:
  QAXFepFormulaBase() = default;
  ~QAXFepFormulaBase() override;

  // Takes the compiled body and links the parameters: readers of the inputs, valuator of the
  // output. iActivate: activate (computing the output) unless a cycle forbids it.
  void Link(qax::knowledge::Formula iFormula, QAXFepParmBase* iOutput,
            const std::vector<QAXFepParmBase*>& iInputs, bool iActivate);
  // Unlinks every parameter and lets them go; inactive afterwards.
  void Detach();
  // Called when the formula became active or inactive.
  virtual void ActiveChanged() {}
  // Formulas whose state lives elsewhere start unloaded: the first use calls Load once.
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

  qax::knowledge::Formula _formula;
  std::vector<QAXFepParmBase*> _inputs; // one reference each
  QAXFepParmBase* _output = nullptr;    // one reference
  bool _active = false;

private:
  // The output's value from the inputs' current ones; Unknown when one is unset or the body
  // gives none.
  qax::knowledge::Value Compute() const;
  void ReleaseOutput();

  bool _loaded = true;
};
