// A document parameter: a feature of start-up "Literal" of "Literals.feat" (late type
// "Literal"), whose QAXIFepParm is this BOA extension (with QAXIValue and QAXIAlias through TIE
// adapters). Its name is the feature's (fixed). The state is read from the feature's attributes
// on first use ("TypeName", "IntValue", "RealValue", "StrValue", "BoolValue", "Hidden",
// "UserFlag", "OwnName", "DisplayUnit", "AuthorisedTexts", "AuthorisedReals") and written back at
// every change, so the document saves it; the first use also brings up the formulas of the
// document that read or compute the parameter. Instance values are not kept in documents.
#pragma once

#include "QAXFepParmBase.h"

class QAXFepLiteralExt final : public QAXFepParmBase {
  QAXDeclareClass;

public:
  QAXFepLiteralExt();

  // A new parameter of that type in the feature container (a member of it), unset; one reference
  // for the caller. Null when the container cannot make "Literal" features or the type is none
  // of the dictionary's.
  static QAXIFepParm* Create(QAXBaseUnknown* iContainer, QAXIFepType* iType,
                             const QAXUnicodeString& iName);

  QAXUnicodeString GetName() override;
  // The feature's name is fixed: E_FAIL.
  HRESULT SetName(const QAXUnicodeString& iName) override;

protected:
  void Load() override;
  void Changed(Change iWhat) override;

private:
  ~QAXFepLiteralExt() override;

  // Brings up the formulas whose attribute iAttribute holds this parameter's feature.
  void LoadRelations(const char* iAttribute);
};
