// How a signature finds its type names: the type dictionary answers through this interface.
#pragma once

#include "QAXKnowledgeType.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class TypeResolver {
public:
  virtual ~TypeResolver() = default;
  // True with oType when a type of that name exists; false, oType unchanged, otherwise.
  virtual bool FindType(const QAXUnicodeString& iName, Type& oType) const = 0;

  // Knows "VoidType", "IntegerType", "RealType", "BooleanType", "StringType" and the names of
  // the magnitudes; lives for the whole process.
  static const TypeResolver& Basic();
};

} // namespace qax::knowledge
