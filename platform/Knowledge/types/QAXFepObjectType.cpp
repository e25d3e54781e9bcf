/*
 * Builds the object types of the dictionary and answers attribute lookups along their chain of
 * super types. Create copies the descriptions into the new type; List and FindByName then hand out
 * plain pointers to those copies, so such a pointer must not outlive its type. Both look at the
 * type's own attributes first and then ask _super, which does the same in turn, so an own
 * attribute hides an inherited one of the same name.
 */
#include "QAXFepObjectType.h"

#include <unordered_set>

QAXImplementClassWithoutCreation(QAXFepObjectType, QAXMetaClass::Implementation, QAXFepTypeBase,
                                 nullptr, "Knowledge");

QAXFepObjectType::QAXFepObjectType(const QAXUnicodeString& iName,
                                   const QAXUnicodeString& iShownName)
    : QAXFepTypeBase(qax::knowledge::Type::OfObject(iName), iShownName) {}

QAXFepObjectType::~QAXFepObjectType() = default;

QAXFepObjectType* QAXFepObjectType::Create(const QAXUnicodeString& iName,
                                           const QAXUnicodeString& iShownName, QAXIType* iSuper,
                                           const QAXListVal<QAXAttributeInfos*>* iAttributes) {
  auto* type = new QAXFepObjectType(iName, iShownName);
  type->_super = iSuper;
  if (iAttributes) {
    std::unordered_set<QAXUnicodeString> names;
    // insert reports false for a name already seen, and null entries are skipped: from A, null, B,
    // A the type gets copies of A and B, in that order.
    for (const QAXAttributeInfos* a : *iAttributes)
      if (a && names.insert(a->GetName()).second)
        type->_attributes.push_back(std::make_unique<QAXAttributeInfos>(*a));
  }
  return type;
}

void QAXFepObjectType::List(QAXListVal<QAXAttributeInfos*>& oAttributes) {
  std::unordered_set<QAXUnicodeString> names;
  for (const auto& a : _attributes) {
    names.insert(a->GetName());
    oAttributes.Append(a.get());
  }
  if (!_super)
    return;
  // The super type appends without knowing the names above, so its answer goes to a list of its
  // own and is filtered here: own A, B and inherited B, C append A, B, C. What the caller already
  // had in oAttributes is left alone.
  QAXListVal<QAXAttributeInfos*> inherited;
  _super->List(inherited);
  for (QAXAttributeInfos* a : inherited)
    if (a && names.insert(a->GetName()).second)
      oAttributes.Append(a);
}

HRESULT QAXFepObjectType::FindByName(const QAXUnicodeString& iName,
                                     QAXAttributeInfos*& oAttribute) {
  for (const auto& a : _attributes)
    if (a->GetName() == iName) {
      oAttribute = a.get();
      return S_OK;
    }
  return _super ? _super->FindByName(iName, oAttribute) : E_FAIL;
}

QAXIType* QAXFepObjectType::GetSuperType() {
  QAXIType* super = _super;
  if (super)
    super->AddRef();
  return super;
}
