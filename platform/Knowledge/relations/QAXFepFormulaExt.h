// A document formula: a feature of start-up "QAXFormula" of "Literals.feat" whose QAXIFepRelation
// is this BOA extension (with QAXIParmValuator through a TIE adapter). "Body", "Comment1",
// "Comment2", "Output", "Inputs" and "Active" hold it: read on first use (which links the
// formula to its parameters, without computing), "Active" written back at every change. The
// formula goes with its feature.
#pragma once

#include "QAXFepFormulaBase.h"

class QAXFepFormulaExt final : public QAXFepFormulaBase {
  QAXDeclareClass;

public:
  QAXFepFormulaExt();

  // A new formula feature in the container; one reference for the caller. Null as
  // QAXIFepRelationFactory::CreateFormula says, and when a parameter is none of the container's
  // document.
  static QAXIFepRelation* Create(QAXBaseUnknown* iContainer, const QAXUnicodeString& iName,
                                 const QAXUnicodeString& iComment1,
                                 const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                 const QAXListValQAXBaseUnknown_var* iInputs,
                                 const QAXUnicodeString& iBody, QAXFep::Boolean iActive);

protected:
  void Load() override;
  void ActiveChanged() override;

private:
  ~QAXFepFormulaExt() override;
};
