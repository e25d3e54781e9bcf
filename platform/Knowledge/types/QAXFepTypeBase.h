// What every type object of the dictionary shares: the engine's type it stands for and its shown
// name. A type object answers QAXIFepType and QAXIType as itself; basic types and magnitudes
// have no attributes, no super type and no related object.
#pragma once

#include "QAXIFepType.h"
#include "QAXKnowledgeType.h"

class QAXFepTypeBase : public QAXIFepType {
  QAXDeclareClass;

public:
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXUnicodeString GetName() override;
  QAXUnicodeString GetShownName() override;
  void List(QAXListVal<QAXAttributeInfos*>& oAttributes) override;
  HRESULT FindByName(const QAXUnicodeString& iName, QAXAttributeInfos*& oAttribute) override;
  QAXIType* GetRelatedObject() override;
  QAXIType* GetSuperType() override;

  const qax::knowledge::Type& GetKnowledgeType() const { return _type; }

  // The type object behind any interface pointer of it (no reference); null when the object is
  // no type of the dictionary.
  static QAXFepTypeBase* From(QAXBaseUnknown* iObject);

protected:
  QAXFepTypeBase(const qax::knowledge::Type& iType, const QAXUnicodeString& iShownName);
  ~QAXFepTypeBase() override;

private:
  qax::knowledge::Type _type;
  QAXUnicodeString _shownName;
};
