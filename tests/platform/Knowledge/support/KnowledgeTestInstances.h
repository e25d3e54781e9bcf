// Instances and helpers shared by the knowledge tests.
#pragma once

#include <string>
#include <vector>

#include "QAXKnowledgeExpression.h"
#include "QAXKnowledgeMapInstance.h"
#include "QAXKnowledgeTypeResolver.h"
#include "QAXLifErrorManager.h"

namespace kelvory::test {

// A bolt, a nut with no diameter, and an instance without attributes.
struct Catalog {
  qax::knowledge::MapInstance bolt, nut, empty;
  Catalog();
};

// The type dictionary of a query: the basic types and "QAXCatalogChapter".
class QueryTypes : public qax::knowledge::TypeResolver {
public:
  bool FindType(const QAXUnicodeString& iName, qax::knowledge::Type& oType) const override;
};

// Classes of the errors recorded since the last call, in order: "E" for QAXLifEvaluationError,
// "U" for QAXLifEvalUnsetError, "?" for anything else. Empties the manager.
std::string TakeErrors();

// A readable form of a value for messages and comparisons.
std::string Describe(const qax::knowledge::Value& iValue);

} // namespace kelvory::test
