// A function of the volatile factory (late type "QAXFunction"), in no document. It also answers
// LifeCycleObject (removal: it becomes dead).
#pragma once

#include "QAXFepFunctionBase.h"

class QAXFepFunction final : public QAXFepFunctionBase {
  QAXDeclareClass;

public:
  // One reference for the caller. A text that does not compile makes an invalid function and
  // goes to the error manager.
  static QAXFepFunction* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iComment,
                                const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

  // LifeCycleObject
  HRESULT remove(int iMode);

  const QAXUnicodeString& GetName() const { return _name; }
  const QAXUnicodeString& GetComment() const { return _comment; }

private:
  QAXFepFunction() = default;
  ~QAXFepFunction() override;

  QAXUnicodeString _name, _comment;
};
