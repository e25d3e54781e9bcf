// The keyword side of a document parameter (late type "Literal"): a BOA extension without data of
// its own (contract in QAXICatalogKeyword.h). Everything is read from and written to the
// parameter. An object that is not a knowledge parameter or a feature raises the null-handle
// error, except GetValuator, which answers a null handle.
//
// GetUnit: a magnitude keyword answers the parameter's display unit when one is set (a keyword
// kept in "mm"), else the unit of its magnitude; another type answers the dictionary's unit named
// after the knowledge object the type relates to, or null.
#pragma once

#include "QAXICatalogKeyword.h"

class QAXCatalogKeywordExt : public QAXICatalogKeyword {
  QAXDeclareClass;

public:
  QAXCatalogKeywordExt() = default;

  QAXUnicodeString GetName() override;
  QAXIFepType* GetType() override;
  QAXIFepUnit* GetUnit() override;
  unsigned char IsHidden() override;
  void SetHidden(unsigned char iHidden) override;
  unsigned char GetParameterFlag() override;
  void SetParameterFlag(unsigned char iFlag) override;
  QAXIParmValuator_var GetValuator() override;
  QAXUnicodeString GetDisplayName() override;

protected:
  ~QAXCatalogKeywordExt() override = default;
};
