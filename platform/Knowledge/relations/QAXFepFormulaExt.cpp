/*
 * Stores a formula in a feature and restores it from there. Create checks that the container and
 * the parameters share one document, compiles the body, and adds the feature only after that,
 * filling its attributes before linking. A formula reopened later starts unloaded; its first use
 * reads the attributes, compiles again and links without computing. From then on, each switch
 * between active and inactive is written to the feature.
 */
#include "QAXFepFormulaExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXIParmValuator.h"
#include "QAXKnowledgeDocumentParts.h"
#include "QAXKnowledgeFeatureRecord.h"
#include "QAXOsmSUHandler.h"
#include "TIE_QAXIParmValuator.h"

using namespace qax::knowledge;

QAXImplementClass(QAXFepFormulaExt, QAXMetaClass::BOAExtension, QAXFepFormulaBase, "QAXFormula",
                  "Knowledge");
QAXImplementBOA(QAXIFepRelation, QAXFepFormulaExt);
QAXImplementTIE(QAXIParmValuator, QAXFepFormulaExt, 7);
QAXDictionaryRow(QAXFepFormulaExt, QAXIFepRelation, BOA, nullptr);
QAXDictionaryRow(QAXFepFormulaExt, QAXIParmValuator, TIE, nullptr);

namespace {
// The parameter of a feature (the QAXIFepParm of it); null for anything else.
QAXFepParmBase* ParameterOf(QAXISpecObject* iFeature) {
  QAXIFepParm_var parm(static_cast<QAXBaseUnknown*>(iFeature));
  return QAXFepParmBase::From(parm);
}
} // namespace

QAXFepFormulaExt::QAXFepFormulaExt() {
  SetUnloaded();
}

QAXFepFormulaExt::~QAXFepFormulaExt() = default;

QAXIFepRelation* QAXFepFormulaExt::Create(QAXBaseUnknown* iContainer, const QAXUnicodeString& iName,
                                          const QAXUnicodeString& iComment1,
                                          const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                          const QAXListValQAXBaseUnknown_var* iInputs,
                                          const QAXUnicodeString& iBody, QAXFep::Boolean iActive) {
  QAXFepParmBase* output = nullptr;
  std::vector<QAXFepParmBase*> inputs;
  if (!FindParameters(iOutput, iInputs, output, inputs))
    return nullptr;
  QAXDocument* document = DocumentParts::DocumentOf(iContainer);
  std::vector<QAXISpecObject*> inputFeatures;
  for (QAXFepParmBase* input : inputs) {
    if (!document || DocumentParts::DocumentOf(input) != document)
      return nullptr;
    inputFeatures.push_back(QAXISpecObject_var(input->GetImpl()));
  }
  QAXISpecObject_var outputFeature(output->GetImpl());
  // The document is tested again because the loop above does not run when there are no inputs.
  if (!document || DocumentParts::DocumentOf(output) != document || !outputFeature)
    return nullptr;
  Formula compiled = Compile(iName, iBody, *output, inputs);
  if (!compiled.IsValid())
    return nullptr;

  QAXOsmSUHandler handler("QAXFormula", "", "Literals.feat", 1);
  QAXISpecObject_var feature;
  if (FAILED(handler.Instanciate(feature, iContainer, iName)) || !feature)
    return nullptr;
  FeatureRecord record(feature);
  record.SetString("Body", iBody);
  record.SetString("Comment1", iComment1);
  record.SetString("Comment2", iComment2);
  record.SetFeature("Output", outputFeature);
  record.SetFeatures("Inputs", inputFeatures);
  // Stored as inactive first; if Link manages to activate the formula, ActiveChanged writes true,
  // so after a refused cycle the stored flag still matches.
  record.SetBoolean("Active", false);
  QAXIFepRelation_var relation(static_cast<QAXBaseUnknown*>(feature));
  auto* formula = dynamic_cast<QAXFepFormulaExt*>(static_cast<QAXIFepRelation*>(relation));
  if (!formula)
    return nullptr;
  // This must precede Link: Activate calls Sync, which on an unloaded formula would run Load and
  // link the same parameters a second time.
  formula->MarkLoaded();
  formula->Link(std::move(compiled), output, inputs, iActive != QAXFep::False);
  // This reference is the caller's; the smart pointer above gives up its own on return.
  formula->AddRef();
  return formula;
}

void QAXFepFormulaExt::Load() {
  FeatureRecord record(GetImpl());
  QAXISpecObject_var outputFeature = record.GetFeature("Output");
  QAXFepParmBase* output = ParameterOf(outputFeature);
  if (!output)
    return; // its output went: nothing to compute
  std::vector<QAXFepParmBase*> inputs;
  for (const QAXISpecObject_var& feature : record.GetFeatures("Inputs")) {
    QAXFepParmBase* input = ParameterOf(feature);
    // One missing input stops the load with nothing linked. Sync has already set the loaded flag,
    // so the load is not tried again, and Activate then fails for want of an output.
    if (!input)
      return;
    inputs.push_back(input);
  }
  QAXISpecObject_var self(GetImpl());
  Formula compiled = Compile(self ? self->GetName() : QAXUnicodeString(), record.GetString("Body"),
                             *output, inputs, false);
  if (!compiled.IsValid())
    return;
  // Linked without activation, and the flag is then assigned directly: going through Activate
  // would compute the output and write "Active" back while the formula is only being read.
  Link(std::move(compiled), output, inputs, false);
  // The stored output already follows the stored inputs.
  _active = record.GetBoolean("Active");
}

void QAXFepFormulaExt::ActiveChanged() {
  FeatureRecord(GetImpl()).SetBoolean("Active", _active);
}
