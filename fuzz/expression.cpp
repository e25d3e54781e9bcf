// The expression language on hostile text: signature parsing, compiling as a query function and
// as a formula, and evaluating what compiles over fixed instances. Any input must end in a value
// or an error, never a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "QAXKnowledgeFormula.h"
#include "QAXKnowledgeFunction.h"
#include "QAXKnowledgeMapInstance.h"
#include "QAXKnowledgeSignature.h"
#include "QAXLifErrorManager.h"

using namespace qax::knowledge;

namespace {

// Adds the one object type that the query's signature names; every other name goes to the basic
// types.
class ChapterTypes : public TypeResolver {
public:
  bool FindType(const QAXUnicodeString& iName, Type& oType) const override {
    if (iName == QAXUnicodeString("QAXCatalogChapter")) {
      oType = Type::OfObject(iName);
      return true;
    }
    return Basic().FindType(iName, oType);
  }
};

// The same attribute names meet different contents: Diameter is a real in bolt and an integer in
// nut, Size is set in one and unset in the other, and empty has none of them.
struct Instances {
  MapInstance bolt, nut, empty;
  Instances() {
    bolt.Set("Size", Value::OfInteger(10));
    bolt.Set("Diameter", Value::OfReal(0.01));
    bolt.Set("Material", Value::OfString("Steel"));
    bolt.Set("Name", Value::OfString("Bolt M10 with a long name"));
    bolt.Set("Active", Value::OfBoolean(true));
    nut.Set("Material", Value::OfString("Brass"));
    nut.Set("Size", Value());
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // literal.
    nut.Set("Diameter", Value::OfInteger(-2147483647 - 1));
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  static Instances instances;
  static const ChapterTypes types;
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  // The error manager outlives a run, so it is reset here and again at the end to keep one input's
  // errors from the next.
  errors->Reset();

  const QAXUnicodeString text(qax::text::FromUTF8(reinterpret_cast<const char*>(iData), iSize));

  Signature signature;
  Diagnostic diagnostic;
  // The result is not looked at: a parsed signature and a refusal are both fine.
  Signature::Parse(text, types, signature, diagnostic);

  // The signature is fixed and the input is the body.
  const Function query =
      Function::Compile("(x : #In QAXCatalogChapter ) : BooleanType \n", text, types);
  if (query.IsValid()) {
    errors->OpenScope();
    Value result;
    // The casts give the list one element type; the last instance is null, so evaluation meets a
    // missing object too.
    for (InstanceAccess* x : {(InstanceAccess*)&instances.bolt, (InstanceAccess*)&instances.nut,
                              (InstanceAccess*)&instances.empty, (InstanceAccess*)nullptr}) {
      const Value args[] = {Value::OfInstance(x)};
      query.Evaluate(args, result);
      errors->HandleErrorClass("QAXLifEvalUnsetError", 2, nullptr);
    }
    errors->CloseScope(2);
  }

  const Formula::Input inputs[] = {{"Length", ""}, {"Keyword.2", "Width"}, {"Name", ""}};
  const Formula formula = Formula::Compile(text, inputs, Type::Real());
  if (formula.IsValid()) {
    // One value for each input above, in the same order; the second evaluation leaves all three
    // unset.
    const Value values[] = {Value::OfReal(0.5), Value::OfInteger(3), Value::OfString("n")};
    Value out;
    formula.Evaluate(values, out);
    const Value unset[] = {Value(), Value(), Value()};
    formula.Evaluate(unset, out);
  }
  errors->Reset();
  return 0;
}
