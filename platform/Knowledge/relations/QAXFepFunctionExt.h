// A document function: a feature of start-up "QAXFunction" of "Literals.feat" ("Body",
// "Signature", "Comment") whose QAXIFepFunction is this BOA extension (with QAXIFepExpression and
// QAXIFepRelation through TIE adapters). Compiled on first use.
#pragma once

#include "QAXFepFunctionBase.h"

class QAXFepFunctionExt final : public QAXFepFunctionBase {
  QAXDeclareClass;

public:
  QAXFepFunctionExt();

  // A new function feature in the container, compiled here (a text that does not compile goes to
  // the error manager); one reference for the caller. Null when the container makes no
  // "QAXFunction" feature.
  static QAXBaseUnknown* Create(QAXBaseUnknown* iContainer, const QAXUnicodeString& iName,
                                const QAXUnicodeString& iComment,
                                const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody);

protected:
  void Load() override;

private:
  ~QAXFepFunctionExt() override;
};
