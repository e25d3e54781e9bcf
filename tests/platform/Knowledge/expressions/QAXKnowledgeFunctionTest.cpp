/*
 * Checks what is built on top of expressions: signatures parsed from text, functions that join a
 * signature to a body, and formulas that compute a typed output from named inputs. A signature
 * supplies the parameter names the body may use and the return type; evaluation binds arguments by
 * position and then fits the value to that type. Two kinds of failure are kept apart throughout: a
 * function that didn't compile leaves the caller's result as it was and records no error, while an
 * evaluation that yields no fitting value unsets it.
 */
#include <gtest/gtest.h>

#include "KnowledgeTestInstances.h"
#include "QAXKnowledgeFormula.h"
#include "QAXKnowledgeFunction.h"
#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeSignature.h"

using namespace qax::knowledge;
using kelvory::test::TakeErrors;

namespace {
// The trailing blank and line break are part of the text: the parser has to accept them and
// GetText has to return them unchanged.
const char* kQuerySignature = "(x : #In QAXCatalogChapter ) : BooleanType \n";

class QAXKnowledgeFunction : public ::testing::Test {
protected:
  void SetUp() override { QAXLifErrorManager::Instance()->Reset(); }
  void TearDown() override { QAXLifErrorManager::Instance()->Reset(); }
  // Resolves the object type named in kQuerySignature, which the basic resolver doesn't know.
  kelvory::test::QueryTypes types;
  kelvory::test::Catalog catalog;
};

Type Area() {
  return Type::OfMagnitude(*Magnitude::Find(QAXUnicodeString("Area")));
}
} // namespace

TEST_F(QAXKnowledgeFunction, SignaturesParse) {
  // One Signature object serves all the parses below, so the counts 1, 0 and 3 also show that a
  // parse replaces the earlier parameters instead of adding to them.
  Signature s;
  Diagnostic error;
  ASSERT_TRUE(Signature::Parse(kQuerySignature, types, s, error)) << error.text.ToUTF8();
  ASSERT_EQ(s.GetParameters().size(), 1u);
  EXPECT_EQ(s.GetParameters()[0].name, QAXUnicodeString("x"));
  EXPECT_EQ(s.GetParameters()[0].direction, Signature::Direction::In);
  EXPECT_EQ(s.GetParameters()[0].type, Type::OfObject("QAXCatalogChapter"));
  EXPECT_EQ(s.GetReturnType(), Type::Boolean());
  EXPECT_EQ(s.GetText(), QAXUnicodeString(kQuerySignature));

  ASSERT_TRUE(Signature::Parse("() : IntegerType", types, s, error));
  EXPECT_TRUE(s.GetParameters().empty());
  // Blanks around names, colons and commas are optional, the direction mark may be left out, and a
  // magnitude name such as Length serves as a type.
  ASSERT_TRUE(Signature::Parse("(a:RealType,b:#Out Length,c : #InOut StringType):RealType", types,
                               s, error));
  ASSERT_EQ(s.GetParameters().size(), 3u);
  EXPECT_EQ(s.GetParameters()[1].direction, Signature::Direction::Out);
  EXPECT_EQ(s.GetParameters()[1].type.GetKind(), TypeKind::Magnitude);
  EXPECT_EQ(s.GetParameters()[2].direction, Signature::Direction::InOut);
}

TEST_F(QAXKnowledgeFunction, BadSignatures) {
  struct Row {
    const char* text;
    const char* message;
    // Offset from 0 of the token that was refused, or the text's length when it ends too early. In
    // "(x : RealType, x : RealType) : RealType" the second x is at 15; "(x : RealType" has 13
    // characters and reports 13.
    int position;
  } rows[] = {
      {"(x : Unknown) : BooleanType", "unknown type \"Unknown\"", 5},
      {"(x : RealType) : NoSuchType", "unknown type \"NoSuchType\"", 17},
      {"(x : RealType, x : RealType) : RealType", "parameter declared twice", 15},
      {"(x : RealType", "\",\" or \")\" expected", 13},
      {"(x RealType) : BooleanType", "\":\" expected", 3},
      {"(x : RealType) : BooleanType extra", "end of signature expected", 29},
      {"(x : #Bad RealType) : BooleanType", "unknown mark \"#Bad\"", 5},
      {"(x : RealType)", "\":\" and the return type expected", 14},
      {"x : RealType", "\"(\" expected", 0},
      {"", "\"(\" expected", 0},
      {"(1 : RealType) : RealType", "parameter name expected", 1},
  };
  for (const Row& r : rows) {
    Signature s;
    Diagnostic error;
    EXPECT_FALSE(Signature::Parse(r.text, types, s, error)) << r.text;
    // Looks for the expected words anywhere in the message, so a row needs to give only the part
    // that matters.
    EXPECT_NE(error.text.ToUTF8().find(r.message), std::string::npos)
        << r.text << " gave: " << error.text.ToUTF8();
    EXPECT_EQ(error.position, r.position) << r.text;
    EXPECT_TRUE(error.inSignature) << r.text;
  }
  Signature s;
  Diagnostic error;
  // The same text parsed above with the query types. Only the resolver differs, so the refusal
  // comes from the object type.
  EXPECT_FALSE(Signature::Parse(kQuerySignature, TypeResolver::Basic(), s, error));
}

TEST_F(QAXKnowledgeFunction, QueryFunctionSelects) {
  const Function f = Function::Compile(kQuerySignature, "(x.\"Size\"==10)", types);
  ASSERT_TRUE(f.IsValid()) << f.GetError().text.ToUTF8();
  EXPECT_EQ(f.GetBody(), QAXUnicodeString("(x.\"Size\"==10)"));
  Value result = Value::OfBoolean(true);
  const Value bolt[] = {Value::OfInstance(&catalog.bolt)};
  const Value nut[] = {Value::OfInstance(&catalog.nut)};
  const Value empty[] = {Value::OfInstance(&catalog.empty)};
  // The returned flag says whether there is a value, not what it is. The nut returns true with a
  // result of False, so a caller must look at both.
  EXPECT_TRUE(f.Evaluate(bolt, result));
  EXPECT_EQ(result, Value::OfBoolean(true));
  EXPECT_TRUE(f.Evaluate(nut, result));
  EXPECT_EQ(result, Value::OfBoolean(false));
  // No value: the result is unset whatever it held.
  result = Value::OfBoolean(true);
  EXPECT_FALSE(f.Evaluate(empty, result));
  EXPECT_TRUE(result.IsUnknown());
  EXPECT_EQ(TakeErrors(), "U");
}

TEST_F(QAXKnowledgeFunction, ResultsOutsideTheReturnTypeUnsetTheResult) {
  const Value bolt[] = {Value::OfInstance(&catalog.bolt)};
  Value result = Value::OfBoolean(true);
  // The body compiles because the type of an attribute isn't known until it is read; the integer
  // 10 is refused as a Boolean only at evaluation.
  EXPECT_FALSE(Function::Compile(kQuerySignature, "x.\"Size\"", types).Evaluate(bolt, result));
  EXPECT_TRUE(result.IsUnknown());
  EXPECT_EQ(TakeErrors(), "E");

  // Division gives a real, which is then fitted to IntegerType: 6 / 2 is 3.0 and becomes the
  // integer 3, whereas 7 / 2 is 3.5 and is refused rather than rounded.
  const Function half = Function::Compile("() : IntegerType", "7 / 2", types);
  const Function whole = Function::Compile("() : IntegerType", "6 / 2", types);
  EXPECT_FALSE(half.Evaluate({}, result));
  EXPECT_TRUE(whole.Evaluate({}, result));
  EXPECT_EQ(result, Value::OfInteger(3));
  EXPECT_EQ(TakeErrors(), "E");

  // Arguments follow the order of the signature, x then k, giving 10 * 0.5 = 5.
  const Function size = Function::Compile("(x : QAXCatalogChapter, k : RealType) : RealType",
                                          "x.\"Size\" * k", types);
  const Value args[] = {Value::OfInstance(&catalog.bolt), Value::OfReal(0.5)};
  EXPECT_TRUE(size.Evaluate(args, result));
  EXPECT_EQ(result, Value::OfReal(5));
  EXPECT_FALSE(size.Evaluate(bolt, result)) << "one argument short";
  EXPECT_EQ(TakeErrors(), "E");
}

TEST_F(QAXKnowledgeFunction, IsTrueAnswersAsEvaluateDoes) {
  // IsTrue is Evaluate followed by "the result is True": same answer, same errors recorded.
  struct Row {
    const char* signature;
    const char* body;
  } rows[] = {
      {kQuerySignature, "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")"},
      {kQuerySignature, "x.\"Material\" == \"Brass\" OR x.\"Name\" <> \"Nut M8\""},
      {kQuerySignature, "\"Steel\" == x.\"Material\""},
      {kQuerySignature, "x.\"Diameter\" == NULL"},
      {kQuerySignature, "x.\"Active\""},
      {kQuerySignature, "NOT x.\"Active\" AND x.\"Missing\" == 1"},
      {kQuerySignature, "x.\"Missing\" == 1 OR x.\"Size\" == 10"},
      {kQuerySignature, "x.\"Active\" < TRUE"},
      {kQuerySignature, "x.\"Material\" == 1"},
      {kQuerySignature, "x.\"Size\""},
      {kQuerySignature, "x.\"Size\".\"Size\" == 1"},
      {"(x : QAXCatalogChapter) : IntegerType", "x.\"Size\""},
      {"() : BooleanType", "1 == 1"},
      {kQuerySignature, "(x.\"Size\"=="},
  };
  for (const Row& r : rows) {
    // Validity is not asserted, because the last row doesn't compile on purpose: there too both
    // calls must agree, on false and on recording nothing.
    const Function f = Function::Compile(r.signature, r.body, types);
    // A braced list in a range-for needs one element type, which the casts provide whatever the
    // members' own types are.
    for (InstanceAccess* instance : {(InstanceAccess*)&catalog.bolt, (InstanceAccess*)&catalog.nut,
                                     (InstanceAccess*)&catalog.empty}) {
      const Value x[] = {Value::OfInstance(instance)};
      Value result;
      // A value that isn't a Boolean counts as not true, so the IntegerType row gives false
      // although Evaluate succeeds.
      const bool evaluated =
          f.Evaluate(x, result) && result.GetKind() == ValueKind::Boolean && result.GetBoolean();
      // Has to be taken before IsTrue runs, otherwise the errors of both calls would be mixed and
      // couldn't be compared.
      const std::string evaluateErrors = TakeErrors();
      EXPECT_EQ(f.IsTrue(x), evaluated) << r.body;
      EXPECT_EQ(TakeErrors(), evaluateErrors) << r.body;
    }
  }
}

TEST_F(QAXKnowledgeFunction, InvalidFunctionsLeaveTheResultUntouched) {
  struct Row {
    const char* signature;
    const char* body;
    // Tells which of the two texts was refused, the signature or the body. The body "a" + 1 fails
    // at compilation because both operands are constants of known type; x."Material" + 1 would
    // compile and fail at evaluation.
    bool inSignature;
  } rows[] = {
      {kQuerySignature, "(x.\"Size\"==", false},
      {kQuerySignature, "y.\"Size\"==1", false},
      {kQuerySignature, "\"a\" + 1 == 2", false},
      {"(x : Nothing) : BooleanType", "TRUE", true},
      {"(x : QAXCatalogChapter) BooleanType", "TRUE", true},
  };
  const Value bolt[] = {Value::OfInstance(&catalog.bolt)};
  for (const Row& r : rows) {
    const Function f = Function::Compile(r.signature, r.body, types);
    EXPECT_FALSE(f.IsValid()) << r.body;
    EXPECT_EQ(f.GetError().inSignature, r.inSignature) << r.body;
    // Both texts are kept even when compilation fails, so they can still be read back from the
    // invalid function.
    EXPECT_EQ(f.GetBody(), QAXUnicodeString(r.body));
    EXPECT_EQ(f.GetSignatureText(), QAXUnicodeString(r.signature));
    Value result = Value::OfBoolean(true);
    EXPECT_FALSE(f.Evaluate(bolt, result));
    EXPECT_EQ(result, Value::OfBoolean(true)) << r.body;
  }
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(QAXKnowledgeFunction, FormulaComputesItsOutput) {
  // An input is a name followed by an optional second name, and the body may use either. Keyword.2
  // contains a dot, so it has to be written in backquotes to be read as one name.
  const Formula::Input inputs[] = {{"Length", ""}, {"Keyword.2", "Width"}};
  const Formula area = Formula::Compile("Length*Width", inputs, Area());
  ASSERT_TRUE(area.IsValid()) << area.GetError().text.ToUTF8();
  Value out;
  const Value values[] = {Value::OfReal(0.1), Value::OfReal(0.2)};
  EXPECT_TRUE(area.Evaluate(values, out));
  EXPECT_NEAR(out.GetReal(), 0.02, 1e-15);

  // An unset input gives no value.
  const Value unset[] = {Value(), Value::OfReal(0.2)};
  out = Value::OfReal(9);
  EXPECT_FALSE(area.Evaluate(unset, out));
  EXPECT_TRUE(out.IsUnknown());

  EXPECT_TRUE(Formula::Compile("`Keyword.2` * 2", inputs, Area()).Evaluate(values, out));
  EXPECT_NEAR(out.GetReal(), 0.4, 1e-15);
  EXPECT_TRUE(Formula::Compile("`Width` + Length", inputs, Area()).IsValid());
  const Formula unknown = Formula::Compile("Length*Height", inputs, Area());
  EXPECT_FALSE(unknown.IsValid());
  EXPECT_EQ(unknown.GetError().text.ToUTF8(), "unknown name \"Height\"");
  // Length takes 0 to 5 and "*" is at 6, so 7 is the start of the unknown name.
  EXPECT_EQ(unknown.GetError().position, 7);
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(QAXKnowledgeFunction, FormulaNamesBeforeOwnNames) {
  // B is both the second name of the first input and the first name of the second. The first name
  // wins, so the formula reads 2 and not 1.
  const Formula::Input inputs[] = {{"A", "B"}, {"B", ""}};
  const Value values[] = {Value::OfInteger(1), Value::OfInteger(2)};
  Value out;
  EXPECT_TRUE(Formula::Compile("B", inputs, Type::Integer()).Evaluate(values, out));
  EXPECT_EQ(out, Value::OfInteger(2));
  const Formula::Input aliased[] = {{"A", "C"}, {"B", ""}};
  // Without a clash the second name works: C stands for A, so 1 * 10 + 2 = 12.
  EXPECT_TRUE(Formula::Compile("C * 10 + B", aliased, Type::Integer()).Evaluate(values, out));
  EXPECT_EQ(out, Value::OfInteger(12));
}

TEST_F(QAXKnowledgeFunction, FormulaOutputConversion) {
  const Formula::Input inputs[] = {{"L", ""}};
  const Formula twice = Formula::Compile("L*2", inputs, Type::Integer());
  Value out;
  // Doubling gives 3.0, which fits the integer output, and 2.5, which doesn't and unsets it.
  const Value integral[] = {Value::OfReal(1.5)}, fractional[] = {Value::OfReal(1.25)};
  EXPECT_TRUE(twice.Evaluate(integral, out));
  EXPECT_EQ(out, Value::OfInteger(3));
  EXPECT_FALSE(twice.Evaluate(fractional, out));
  EXPECT_TRUE(out.IsUnknown());
  // A real is not turned into text implicitly; the formula has to call ToString itself, as the
  // next one does.
  EXPECT_FALSE(Formula::Compile("L", inputs, Type::String()).Evaluate(integral, out));
  EXPECT_TRUE(
      Formula::Compile("ToString(L) + \"mm\"", inputs, Type::String()).Evaluate(integral, out));
  EXPECT_EQ(out, Value::OfString("1.5mm"));
  // One error from the fractional value and one from the refused text output.
  EXPECT_EQ(TakeErrors(), "EE");
}
