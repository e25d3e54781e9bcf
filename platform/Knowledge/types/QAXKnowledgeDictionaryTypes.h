// The engine's view of the type dictionary: type names for signatures, and the mapping between
// the engine's types and the dictionary's type objects.
#pragma once

#include "QAXKnowledgeTypeResolver.h"

class QAXBaseUnknown;
class QAXIFepType;

namespace qax::knowledge {

// Finds the basic types, the magnitudes and the object types of the dictionary at the time of
// the call.
class DictionaryTypes final : public TypeResolver {
public:
  bool FindType(const QAXUnicodeString& iName, Type& oType) const override;
  static const DictionaryTypes& Get();
};

namespace TypeObjects {
// The type object of an engine type, without reference; null for an object type no longer in the
// dictionary.
QAXIFepType* For(const Type& iType);
// The engine type of a type object (any interface pointer of it): true with oType; false for a
// null object or one that is no type of the dictionary.
bool ToType(QAXBaseUnknown* iTypeObject, Type& oType);
} // namespace TypeObjects

} // namespace qax::knowledge
