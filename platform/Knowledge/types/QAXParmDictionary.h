// The process-wide type dictionary (QAXGlobalFunctions::GetTypeDictionary and
// QAXFepGlobalFunctions::GetParmDictionary answer it, without reference): the basic types, the
// magnitudes and their units, the object types made by CreateType, and the volatile factory.
// Everything it hands out carries one reference for the caller unless said otherwise.
#pragma once

#include "QAXIFepType.h"
#include "QAXListVal.h"
#include "QAXUnicodeString.h"

class QAXAttributeInfos;
class QAXIFepMagnitude;
class QAXIFepUnit;

class QAXParmDictionary {
public:
  // Process-lifetime singletons, compared by identity; no reference is to be released on them.
  static QAXIFepType* IntegerType;
  static QAXIFepType* RealType;
  static QAXIFepType* BooleanType;
  static QAXIFepType* StringType;
  static QAXIFepType* VoidType;
  static QAXIFepType* FeatureType;
  static QAXIFepType* LawType;
  static QAXIFepType* EnumType;

  // A basic type, a magnitude or a type of the dictionary by name (exact): S_OK with oType;
  // E_FAIL with oType null when there is none.
  HRESULT FindType(const QAXUnicodeString& iName, QAXIType*& oType);
  // A new object type, findable at once. iSuper and iAttributes may be null; the attribute
  // descriptions are copied (the caller keeps its own), the first of equal names kept. E_FAIL,
  // oType null, for an empty name or one a type already bears.
  HRESULT CreateType(const QAXUnicodeString& iName, const QAXUnicodeString& iShownName,
                     QAXIType* iSuper, const QAXListVal<QAXAttributeInfos*>* iAttributes,
                     QAXIType*& oType);
  // Makes the type findable (a type made by CreateType already is). S_OK; E_FAIL for a null
  // type, one that is no type object, or a name another type bears.
  HRESULT RegisterType(QAXIType* iType, const char* iPackage, int iFlag);
  // Takes the type out of the dictionary: its name can be created again. S_OK; E_FAIL for a null
  // type, a basic type or a magnitude. Removing a type not (or no longer) in the dictionary is
  // S_OK. Holders of the type keep a working object.
  HRESULT RemoveType(QAXIType* iType);

  // By magnitude name; null when none.
  QAXIFepMagnitude* FindMagnitude(const QAXUnicodeString& iName);
  // By unit name, which is its symbol; null when none.
  QAXIFepUnit* FindUnit(const QAXUnicodeString& iNameOrSymbol);

  // The one object answering QAXIFepParmFactory and QAXIFepRelationFactory whose products belong
  // to no document and die at their last release.
  QAXBaseUnknown* GetVolatileFactory();

  // The dictionary itself, without running the knowledge-library hook (the getters of
  // QAXGlobalFunctions and QAXFepGlobalFunctions run it); null while a test made it missing.
  static QAXParmDictionary* Get();
  static void SetMissingForTests(bool iMissing);

  // The object type of that name in the dictionary, without reference; null when none.
  QAXIType* FindObjectType(const QAXUnicodeString& iName) const;

private:
  QAXParmDictionary();
  ~QAXParmDictionary();
  QAXParmDictionary(const QAXParmDictionary&) = delete;
  QAXParmDictionary& operator=(const QAXParmDictionary&) = delete;

  struct Types;
  Types* _types;
};
