/*
 * Keeps the texts of a knowledge function in a document feature and compiles them in the extension
 * that sits on it. Create writes the texts and compiles them at once, while Load reads them back
 * from the feature first. Both end in the same Compile.
 */
#include "QAXFepFunctionExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXIFepExpression.h"
#include "QAXIFepRelation.h"
#include "QAXKnowledgeFeatureRecord.h"
#include "QAXOsmSUHandler.h"
#include "TIE_QAXIFepExpression.h"
#include "TIE_QAXIFepRelation.h"

using namespace qax::knowledge;

QAXImplementClass(QAXFepFunctionExt, QAXMetaClass::BOAExtension, QAXFepFunctionBase, "QAXFunction",
                  "Knowledge");
QAXImplementBOA(QAXIFepFunction, QAXFepFunctionExt);
QAXImplementTIE(QAXIFepExpression, QAXFepFunctionExt, 7);
QAXImplementTIE(QAXIFepRelation, QAXFepFunctionExt, 7);
QAXDictionaryRow(QAXFepFunctionExt, QAXIFepFunction, BOA, nullptr);
QAXDictionaryRow(QAXFepFunctionExt, QAXIFepExpression, TIE, nullptr);
QAXDictionaryRow(QAXFepFunctionExt, QAXIFepRelation, TIE, nullptr);

QAXFepFunctionExt::QAXFepFunctionExt() {
  // Every extension starts as unloaded, so its texts are still to be fetched by Load; Create lifts
  // this with MarkLoaded.
  SetUnloaded();
}

QAXFepFunctionExt::~QAXFepFunctionExt() = default;

QAXBaseUnknown* QAXFepFunctionExt::Create(QAXBaseUnknown* iContainer, const QAXUnicodeString& iName,
                                          const QAXUnicodeString& iComment,
                                          const QAXUnicodeString& iSignature,
                                          const QAXUnicodeString& iBody) {
  QAXOsmSUHandler handler("QAXFunction", "", "Literals.feat", 1);
  QAXISpecObject_var feature;
  if (FAILED(handler.Instanciate(feature, iContainer, iName)) || !feature)
    return nullptr;
  FeatureRecord record(feature);
  record.SetString("Body", iBody);
  record.SetString("Signature", iSignature);
  record.SetString("Comment", iComment);
  QAXIFepFunction_var function(static_cast<QAXBaseUnknown*>(feature));
  // A BOA extension is itself the interface object, so the pointer can be cast down to the class;
  // null means no such extension answered.
  auto* made = dynamic_cast<QAXFepFunctionExt*>(static_cast<QAXIFepFunction*>(function));
  if (!made)
    return nullptr;
  // The texts are already at hand, so Load need not read them back from the feature.
  made->MarkLoaded();
  made->Compile(iSignature, iBody,
                QAXUnicodeString("function \"") + iName + QAXUnicodeString("\""));
  // The local handles give up their references on return; this one is the caller's.
  made->AddRef();
  return static_cast<QAXIFepFunction*>(made);
}

void QAXFepFunctionExt::Load() {
  FeatureRecord record(GetImpl());
  Compile(record.GetString("Signature"), record.GetString("Body"), QAXUnicodeString());
}
