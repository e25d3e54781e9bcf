/*
 * Stores the description of an attribute as given and hands out its type with a reference that the
 * caller must release.
 */
#include "QAXAttributeInfos.h"

QAXAttributeInfos::QAXAttributeInfos(QAXIType* iType, const QAXUnicodeString& iName,
                                     const QAXUnicodeString& iShownName, bool iFlag1, bool iFlag2,
                                     bool iVisible, const QAXUnicodeString& iComment)
    : _type(iType), _name(iName), _shownName(iShownName), _flag1(iFlag1), _flag2(iFlag2),
      _visible(iVisible), _comment(iComment) {}

QAXIType* QAXAttributeInfos::GetType() const {
  QAXIType* type = _type;
  // Null is passed on without AddRef.
  if (type)
    type->AddRef();
  return type;
}
