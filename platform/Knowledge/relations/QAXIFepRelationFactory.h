// Makes knowledge relations: the volatile factory's belong to no document and die at their last
// release; a container's are features of it. Each result carries one reference for the caller;
// null means nothing was made.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIDesignTable;
class QAXIFepParm;
class QAXIFepRelation;
class QAXIParmPublisher;

extern const IID IID_QAXIFepRelationFactory;

class QAXIFepRelationFactory : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A formula computing iOutput from iInputs (parameters, held by the formula; iInputs may be
  // null). The body is compiled with the inputs as its names (by name, then by own name). An
  // active formula computes its output at once and again whenever an input changes value or set
  // state; an unset input or an evaluation error unsets the output. The formula becomes the
  // output's valuator. A formula that would close a cycle is made inactive. Null for a null
  // output, an input that is no parameter, a body that does not compile (the error goes to the
  // error manager) or an output another relation computes already. iPublisher is accepted.
  virtual QAXIFepRelation*
  CreateFormula(const QAXUnicodeString& iName, const QAXUnicodeString& iComment1,
                const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                const QAXListValQAXBaseUnknown_var* iInputs, const QAXUnicodeString& iBody,
                QAXIParmPublisher* iPublisher, QAXFep::Boolean iActive) = 0;
  // A function answering QAXIFepFunction, QAXIFepExpression and QAXIFepRelation, compiled here
  // once; a signature or body that does not compile makes an invalid function (the error goes to
  // the error manager). Null only from a factory that can make nothing (a removed container).
  virtual QAXBaseUnknown* CreateFunction(const QAXUnicodeString& iName,
                                         const QAXUnicodeString& iComment,
                                         const QAXUnicodeString& iSignature,
                                         const QAXUnicodeString& iBody) = 0;
  // A design table on the file iSourcePath (kept as given), laid out by iSheetCode (0: as
  // written, 1: transposed). Null, with the reason as the last error, when the file cannot be
  // read or gives no usable sheet.
  virtual QAXIDesignTable* CreateDesignTable(const QAXUnicodeString& iName,
                                             const QAXUnicodeString& iComment,
                                             const QAXUnicodeString& iSourcePath, int iSheetCode,
                                             int iReserved) = 0;

protected:
  ~QAXIFepRelationFactory() override;
};

typedef QAX_var<QAXIFepRelationFactory> QAXIFepRelationFactory_var;
