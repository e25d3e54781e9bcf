// A type made by the dictionary (CreateType): a name, a shown name, an optional super type and
// attribute descriptions, copied at creation; of two attributes of the same name the first is
// kept. Its values are knowledge instances.
#pragma once

#include <memory>
#include <vector>

#include "QAXAttributeInfos.h"
#include "QAXFepTypeBase.h"

class QAXFepObjectType final : public QAXFepTypeBase {
  QAXDeclareClass;

public:
  // One reference for the caller. iAttributes may be null.
  static QAXFepObjectType* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iShownName,
                                  QAXIType* iSuper,
                                  const QAXListVal<QAXAttributeInfos*>* iAttributes);

  void List(QAXListVal<QAXAttributeInfos*>& oAttributes) override;
  HRESULT FindByName(const QAXUnicodeString& iName, QAXAttributeInfos*& oAttribute) override;
  QAXIType* GetSuperType() override;

private:
  QAXFepObjectType(const QAXUnicodeString& iName, const QAXUnicodeString& iShownName);
  ~QAXFepObjectType() override;

  QAXIType_var _super;
  std::vector<std::unique_ptr<QAXAttributeInfos>> _attributes;
};
