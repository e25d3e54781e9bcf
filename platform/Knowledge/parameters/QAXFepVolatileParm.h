// A parameter of the volatile factory: late type "VolatileLiteral", in no document, gone at its
// last release. Its name can be set.
#pragma once

#include "QAXFepParmBase.h"

class QAXFepVolatileParm final : public QAXFepParmBase {
  QAXDeclareClass;

public:
  // One reference for the caller. A typed parameter, unset.
  static QAXFepVolatileParm* Create(const qax::knowledge::Type& iType, QAXIFepType* iTypeObject,
                                    const QAXUnicodeString& iName);
  // An instance literal holding iInstance (unset for null).
  static QAXFepVolatileParm* CreateInstanceLiteral(const QAXUnicodeString& iName,
                                                   QAXIInstance* iInstance);

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

private:
  using QAXFepParmBase::QAXFepParmBase;
  ~QAXFepVolatileParm() override;
};
