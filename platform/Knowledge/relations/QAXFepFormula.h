// A formula of the volatile factory (late type "QAXFormula"), in no document. It also answers
// QAXIParmValuator and LifeCycleObject (removal: it detaches and becomes dead).
#pragma once

#include "QAXFepFormulaBase.h"

class QAXFepFormula final : public QAXFepFormulaBase {
  QAXDeclareClass;

public:
  // One reference for the caller; null as QAXIFepRelationFactory::CreateFormula says.
  static QAXFepFormula* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iComment1,
                               const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                               const QAXListValQAXBaseUnknown_var* iInputs,
                               const QAXUnicodeString& iBody, QAXFep::Boolean iActive);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

  // LifeCycleObject
  HRESULT remove(int iMode);

  const QAXUnicodeString& GetName() const { return _name; }

private:
  QAXFepFormula() = default;
  ~QAXFepFormula() override;

  QAXUnicodeString _name, _comment1, _comment2;
};
