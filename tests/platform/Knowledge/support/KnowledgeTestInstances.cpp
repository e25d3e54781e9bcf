/*
 * Supplies sample instances held in plain maps, a type resolver for queries, and two functions
 * that turn results into short strings. Tests can so evaluate expressions against known data and
 * compare errors and values as text.
 */
#include "KnowledgeTestInstances.h"

#include "QAXKnowledgeValueText.h"

using namespace qax::knowledge;

namespace kelvory::test {

Catalog::Catalog() {
  bolt.Set("Size", Value::OfInteger(10));
  bolt.Set("Diameter", Value::OfReal(0.01));
  bolt.Set("Length", Value::OfReal(0.05));
  bolt.Set("Material", Value::OfString("Steel"));
  bolt.Set("Name", Value::OfString("Bolt M10"));
  bolt.Set("Active", Value::OfBoolean(true));
  bolt.Set("D", Value::OfInteger(12));
  bolt.Set("L", Value::OfInteger(4));

  nut.Set("Name", Value::OfString("Nut M8"));
  nut.Set("Material", Value::OfString("Brass"));
  nut.Set("Size", Value::OfInteger(8));
  // Set to an empty value, so the attribute exists but has no content; in the instance named empty
  // the attribute is missing altogether.
  nut.Set("Diameter", Value());
  nut.Set("Active", Value::OfBoolean(false));
}

bool QueryTypes::FindType(const QAXUnicodeString& iName, Type& oType) const {
  if (iName == QAXUnicodeString("QAXCatalogChapter")) {
    oType = Type::OfObject(iName);
    return true;
  }
  // Names other than the chapter type fall through to the basic resolver, whose answer is returned
  // unchanged.
  return TypeResolver::Basic().FindType(iName, oType);
}

// Two evaluation errors followed by an unset error give "EEU". The reset at the end makes the next
// call start from nothing.
std::string TakeErrors() {
  QAXLifErrorManager* m = QAXLifErrorManager::Instance();
  m->CloseAllScopes(0);
  std::string out;
  for (const QAXLifErrorRecord& r : m->Reported())
    out += r.errorClass == "QAXLifEvaluationError"  ? 'E'
           : r.errorClass == "QAXLifEvalUnsetError" ? 'U'
                                                    : '?';
  m->Reset();
  return out;
}

std::string Describe(const Value& v) {
  switch (v.GetKind()) {
  case ValueKind::Unknown:
    return "Unknown";
  case ValueKind::Integer:
    return "Integer " + std::to_string(v.GetInteger());
  case ValueKind::Real:
    // Shown through ValueText rather than std::to_string, which would write 0.01 as 0.010000.
    return std::string("Real ") + ValueText::Show(Type::Real(), v).ToUTF8();
  case ValueKind::Boolean:
    return v.GetBoolean() ? "Boolean true" : "Boolean false";
  case ValueKind::String:
    return "String \"" + v.GetString().ToUTF8() + "\"";
  case ValueKind::Instance:
    return "Instance";
  }
  // Reached for a kind outside the cases above; the switch has no default.
  return "?";
}

} // namespace kelvory::test
