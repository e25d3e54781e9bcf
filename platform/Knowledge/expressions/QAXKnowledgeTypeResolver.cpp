/*
 * Matches a type name against the five basic types first and then against the magnitudes, so a
 * basic type wins over a magnitude of the same name.
 */
#include "QAXKnowledgeTypeResolver.h"

#include "QAXKnowledgeMagnitude.h"

namespace qax::knowledge {

namespace {
class BasicResolver final : public TypeResolver {
public:
  bool FindType(const QAXUnicodeString& iName, Type& oType) const override {
    for (const Type& t :
         {Type::Void(), Type::Integer(), Type::Real(), Type::Boolean(), Type::String()})
      if (t.GetName() == iName) {
        oType = t;
        return true;
      }
    if (const Magnitude* m = Magnitude::Find(iName)) {
      oType = Type::OfMagnitude(*m);
      return true;
    }
    return false;
  }
};
} // namespace

const TypeResolver& TypeResolver::Basic() {
  // Built once, on the first call, even when several threads make that call together.
  static const BasicResolver resolver;
  return resolver;
}

} // namespace qax::knowledge
