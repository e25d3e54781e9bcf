// A catalog keyword: a knowledge parameter seen through the catalog. Its name is that of the
// parameter's feature; its display name is the one under which chapters show and find it.
//
// GetType and GetUnit hand out one reference, or null when there is none; the unit of a
// magnitude keyword is the one its parameter is kept in. IsHidden and GetParameterFlag answer 1
// when the flag is the knowledge value True, else 0; their setters take any non-zero as True.
// GetValuator is a null handle when no relation computes the parameter. The display name is the
// parameter's own name while it has one, else the feature name.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepType;
class QAXIFepUnit;
class QAXIParmValuator;
typedef QAX_var<QAXIParmValuator> QAXIParmValuator_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogKeyword;

class ExportedByQAXKelvory QAXICatalogKeyword : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetName() = 0;
  virtual QAXIFepType* GetType() = 0;
  virtual QAXIFepUnit* GetUnit() = 0;
  virtual unsigned char IsHidden() = 0;
  virtual void SetHidden(unsigned char iHidden) = 0;
  virtual unsigned char GetParameterFlag() = 0;
  virtual void SetParameterFlag(unsigned char iFlag) = 0;
  virtual QAXIParmValuator_var GetValuator() = 0;
  virtual QAXUnicodeString GetDisplayName() = 0;

protected:
  ~QAXICatalogKeyword() override = default;
};

typedef QAX_var<QAXICatalogKeyword> QAXICatalogKeyword_var;
