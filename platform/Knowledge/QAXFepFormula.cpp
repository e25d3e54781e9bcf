/*
 * Links an output parameter to the inputs its body reads, in both directions: the inputs list the
 * formula as a reader and the output names it as its valuator. Create makes these links only after
 * every check has passed; activation then stores the first value, and later changes arrive through
 * Recompute. Whether the formula drives anything depends on _active and _output together. Detach
 * undoes all links for both remove and the destructor, so it has to be harmless when run a second
 * time.
 */
#include "QAXFepFormula.h"

#include "QAXIParmValuator.h"
#include "LifeCycleObject.h"
#include "QAXKnowledgeCompileErrors.h"
#include "QAXKnowledgeRelationNetwork.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIParmValuator.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepFormula, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXFormula" stays
// free for the entries of document formulas.
QAXImplementTIE(QAXIParmValuator, QAXFepFormula, 7);
QAXImplementTIE(LifeCycleObject, QAXFepFormula, 7);

QAXFepFormula* QAXFepFormula::Create(const QAXUnicodeString& iName,
                                     const QAXUnicodeString& iComment1,
                                     const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                     const QAXListValQAXBaseUnknown_var* iInputs,
                                     const QAXUnicodeString& iBody, QAXFep::Boolean iActive) {
  QAXFepParmBase* output = QAXFepParmBase::From(iOutput);
  // An output that already has a valuator is refused rather than taken over, so two formulas never
  // compete for one parameter.
  if (!output || output->IsNull() || output->GetValuatorRelation())
    return nullptr;
  std::vector<QAXFepParmBase*> inputs;
  std::vector<Formula::Input> names;
  if (iInputs)
    for (const QAXBaseUnknown_var& element : *iInputs) {
      QAXFepParmBase* input = QAXFepParmBase::From(element);
      if (!input || input->IsNull())
        return nullptr;
      // No reference is taken yet, so the early returns have nothing to give back.
      inputs.push_back(input);
      names.push_back({input->GetName(), input->GetOwnName()});
    }
  // The names are in the order of the inputs, and Compute hands over its values in that same
  // order: value i belongs to name i.
  Formula compiled = Formula::Compile(iBody, names, output->GetKnowledgeType());
  if (!compiled.IsValid()) {
    CompileErrors::Record(QAXUnicodeString("formula \"") + iName + QAXUnicodeString("\""),
                          compiled.GetError());
    return nullptr;
  }

  auto* formula = new QAXFepFormula;
  formula->_name = iName;
  formula->_comment1 = iComment1;
  formula->_comment2 = iComment2;
  formula->_formula = std::move(compiled);
  // An input listed twice is linked twice, with two references and two reader entries; Detach
  // walks the same list and undoes both.
  for (QAXFepParmBase* input : inputs) {
    input->AddRef();
    input->AddReader(formula);
    formula->_inputs.push_back(input);
  }
  output->AddRef();
  output->SetValuatorRelation(formula);
  formula->_output = output;
  // The result of Activate is not passed on. With a cycle the caller still gets a formula, linked
  // to its parameters but inactive.
  if (iActive != QAXFep::False)
    formula->Activate();
  return formula;
}

QAXFepFormula::~QAXFepFormula() {
  Detach();
}

HRESULT QAXFepFormula::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  // The class has two bases, so the cast selects the one asked for before the address becomes an
  // untyped pointer.
  if (iIID == IID_QAXIFepRelation) {
    AddRef();
    *oPtr = static_cast<QAXIFepRelation*>(this);
    return S_OK;
  }
  // The remaining interfaces are not bases of the class and are answered by an adapter object
  // instead.
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIParmValuator)
    adapter = CreateTIEQAXIParmValuatorQAXFepFormula(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepFormula(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepFormula::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXFormula");
}

void QAXFepFormula::GetInputs(QAXListValQAXBaseUnknown_var& oInputs) {
  for (QAXFepParmBase* input : _inputs)
    oInputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(input)));
}

QAXUnicodeString QAXFepFormula::GetBody() {
  return _formula.GetBody();
}

void QAXFepFormula::GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs) {
  if (_output)
    oOutputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(_output)));
}

QAXFep::Boolean QAXFepFormula::IsActive() {
  return _active ? QAXFep::True : QAXFep::False;
}

HRESULT QAXFepFormula::Activate() {
  if (_active)
    return S_OK;
  // RemoveLink and remove clear _output and nothing sets it again, so a formula that lost its
  // output cannot be activated any more.
  if (!_output || IsNull())
    return E_FAIL;
  // A cycle: some input is the output or is computed from it.
  for (QAXFepParmBase* input : _inputs)
    if (RelationNetwork::DependsOn(*input, *_output))
      return E_FAIL;
  // Set before the value goes out, so that IsDriving already holds while the output takes it.
  _active = true;
  _output->SetComputedValue(Compute(), true);
  return S_OK;
}

HRESULT QAXFepFormula::Deactivate() {
  // Only the driving stops: the output keeps its value, and the formula remains its valuator until
  // the link is removed.
  _active = false;
  return S_OK;
}

Value QAXFepFormula::Compute() const {
  std::vector<Value> values;
  values.reserve(_inputs.size());
  for (QAXFepParmBase* input : _inputs) {
    // One unset input decides the result without evaluating the body: inputs 2, unset, 5 give
    // Unknown, even if the body could do without the second.
    if (input->GetKnowledgeValue().IsUnknown())
      return Value();
    values.push_back(input->GetKnowledgeValue());
  }
  Value result;
  // The result starts as Unknown, and that is what the caller gets if the evaluation writes
  // nothing.
  _formula.Evaluate(values, result);
  return result;
}

void QAXFepFormula::Recompute() {
  if (IsDriving())
    _output->SetComputedValue(Compute(), false);
}

void QAXFepFormula::GetDrivenOutputs(std::vector<QAXFepParmBase*>& oOutputs) const {
  if (_output)
    oOutputs.push_back(_output);
}

QAXUnicodeString QAXFepFormula::Show() {
  return _formula.GetBody();
}

HRESULT QAXFepFormula::AllowLinkRemoval(const QAXIFepParm_var& iParm) {
  // _output is tested first because From can give null, which would otherwise match a missing
  // output.
  return _output && QAXFepParmBase::From(iParm) == _output ? S_OK : E_FAIL;
}

HRESULT QAXFepFormula::RemoveLink(const QAXIFepParm_var& iParm) {
  if (FAILED(AllowLinkRemoval(iParm)))
    return E_FAIL;
  // The inputs stay linked and referenced until Detach; with no output left, their changes no
  // longer have an effect.
  _active = false;
  ReleaseOutput();
  return S_OK;
}

HRESULT QAXFepFormula::remove(int) {
  if (IsNull())
    return E_FAIL;
  Detach();
  QAXSetComponentDead(this);
  return S_OK;
}

void QAXFepFormula::ReleaseOutput() {
  QAXFepParmBase* output = _output;
  // Cleared before the calls below, so anything that reaches this formula from them finds no
  // output, and a second call returns early.
  _output = nullptr;
  if (!output)
    return;
  // The link is cleared only if it still points here, so a valuator set by someone else survives.
  if (output->GetValuatorRelation() == this)
    output->SetValuatorRelation(nullptr);
  // Comes last, since this may be the final reference to the output.
  output->Release();
}

void QAXFepFormula::Detach() {
  _active = false;
  ReleaseOutput();
  std::vector<QAXFepParmBase*> inputs;
  // The member list is emptied before any input is called, so a repeated Detach cannot release an
  // input twice.
  inputs.swap(_inputs);
  for (QAXFepParmBase* input : inputs) {
    input->RemoveReader(this);
    input->Release();
  }
}
