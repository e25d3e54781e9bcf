/*
 * Ties a compiled body to its parameters and keeps the output in step with the inputs. Link
 * registers the formula as reader of the inputs and valuator of the output; Activate then checks
 * for cycles and computes, and Recompute repeats the computation while the formula is driving.
 * Detach undoes the links, and the destructor calls it too. The interface operations reach Sync
 * first, so a formula whose state lives elsewhere is loaded before its fields are read.
 */
#include "QAXFepFormulaBase.h"

#include "QAXKnowledgeCompileErrors.h"
#include "QAXKnowledgeRelationNetwork.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepFormulaBase, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

QAXFepFormulaBase::~QAXFepFormulaBase() {
  Detach();
}

bool QAXFepFormulaBase::FindParameters(QAXIFepParm* iOutput,
                                       const QAXListValQAXBaseUnknown_var* iInputs,
                                       QAXFepParmBase*& oOutput,
                                       std::vector<QAXFepParmBase*>& oInputs) {
  oOutput = QAXFepParmBase::From(iOutput);
  // An output has one valuator at a time: a parameter that already has one is refused, even if
  // that formula is inactive.
  if (!oOutput || oOutput->IsNull() || oOutput->GetValuatorRelation())
    return false;
  oInputs.clear();
  if (iInputs)
    for (const QAXBaseUnknown_var& element : *iInputs) {
      QAXFepParmBase* input = QAXFepParmBase::From(element);
      if (!input || input->IsNull())
        return false;
      oInputs.push_back(input);
    }
  return true;
}

Formula QAXFepFormulaBase::Compile(const QAXUnicodeString& iName, const QAXUnicodeString& iBody,
                                   QAXFepParmBase& iOutput,
                                   const std::vector<QAXFepParmBase*>& iInputs, bool iReport) {
  std::vector<Formula::Input> names;
  for (QAXFepParmBase* input : iInputs)
    names.push_back({input->GetName(), input->GetOwnName()});
  Formula compiled = Formula::Compile(iBody, names, iOutput.GetKnowledgeType());
  if (!compiled.IsValid() && iReport)
    CompileErrors::Record(QAXUnicodeString("formula \"") + iName + QAXUnicodeString("\""),
                          compiled.GetError());
  return compiled;
}

void QAXFepFormulaBase::Link(Formula iFormula, QAXFepParmBase* iOutput,
                             const std::vector<QAXFepParmBase*>& iInputs, bool iActivate) {
  _formula = std::move(iFormula);
  for (QAXFepParmBase* input : iInputs) {
    // Each list entry gets its own reference and AddReader call, even when a parameter is listed
    // twice; Detach undoes them entry by entry.
    input->AddRef();
    input->AddReader(this);
    _inputs.push_back(input);
  }
  iOutput->AddRef();
  iOutput->SetValuatorRelation(this);
  _output = iOutput;
  if (iActivate)
    Activate();
}

void QAXFepFormulaBase::GetInputs(QAXListValQAXBaseUnknown_var& oInputs) {
  Sync();
  for (QAXFepParmBase* input : _inputs)
    oInputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(input)));
}

QAXUnicodeString QAXFepFormulaBase::GetBody() {
  Sync();
  return _formula.GetBody();
}

void QAXFepFormulaBase::GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs) {
  Sync();
  if (_output)
    oOutputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(_output)));
}

QAXFep::Boolean QAXFepFormulaBase::IsActive() {
  Sync();
  return _active ? QAXFep::True : QAXFep::False;
}

HRESULT QAXFepFormulaBase::Activate() {
  Sync();
  if (_active)
    return S_OK;
  if (!_output || IsNull() || !_formula.IsValid())
    return E_FAIL;
  // A cycle: some input is the output or is computed from it.
  for (QAXFepParmBase* input : _inputs)
    if (RelationNetwork::DependsOn(*input, *_output))
      return E_FAIL;
  // The flag is set before ActiveChanged, because an override may store it, and before the output
  // is set, so that IsDriving already answers true during that call.
  _active = true;
  ActiveChanged();
  _output->SetComputedValue(Compute(), true);
  return S_OK;
}

HRESULT QAXFepFormulaBase::Deactivate() {
  Sync();
  if (_active) {
    _active = false;
    ActiveChanged();
  }
  return S_OK;
}

bool QAXFepFormulaBase::IsDriving() const {
  return _active && _output && !const_cast<QAXFepFormulaBase*>(this)->IsNull();
}

Value QAXFepFormulaBase::Compute() const {
  std::vector<Value> values;
  values.reserve(_inputs.size());
  for (QAXFepParmBase* input : _inputs) {
    const Value& v = input->GetKnowledgeValue();
    // One unset input settles the result: with values 2, unset and 5 the loop stops at the second
    // and the body is not evaluated.
    if (v.IsUnknown())
      return Value();
    values.push_back(v);
  }
  Value result;
  _formula.Evaluate(values, result);
  return result;
}

void QAXFepFormulaBase::Recompute() {
  if (IsDriving())
    _output->SetComputedValue(Compute(), false);
}

void QAXFepFormulaBase::GetDrivenOutputs(std::vector<QAXFepParmBase*>& oOutputs) const {
  if (_output)
    oOutputs.push_back(_output);
}

QAXUnicodeString QAXFepFormulaBase::Show() {
  return GetBody();
}

HRESULT QAXFepFormulaBase::AllowLinkRemoval(const QAXIFepParm_var& iParm) {
  Sync();
  return _output && QAXFepParmBase::From(iParm) == _output ? S_OK : E_FAIL;
}

HRESULT QAXFepFormulaBase::RemoveLink(const QAXIFepParm_var& iParm) {
  if (FAILED(AllowLinkRemoval(iParm)))
    return E_FAIL;
  // Deactivate runs while the output is still linked; once the pointer is cleared, a later
  // Activate fails. The inputs stay linked until Detach.
  Deactivate();
  ReleaseOutput();
  return S_OK;
}

void QAXFepFormulaBase::ReleaseOutput() {
  QAXFepParmBase* output = _output;
  _output = nullptr;
  if (!output)
    return;
  if (output->GetValuatorRelation() == this)
    output->SetValuatorRelation(nullptr);
  output->Release();
}

void QAXFepFormulaBase::Detach() {
  // Cleared directly, without ActiveChanged: the destructor calls this when the derived part is
  // already gone, so an override could not run.
  _active = false;
  ReleaseOutput();
  std::vector<QAXFepParmBase*> inputs;
  // The list is emptied before the references are released, so a second Detach finds nothing to
  // undo.
  inputs.swap(_inputs);
  for (QAXFepParmBase* input : inputs) {
    input->RemoveReader(this);
    input->Release();
  }
}
