/*
 * Compiles expression texts and evaluates them against sample instances, checking the returned
 * status, the result and the recorded errors together. One table holds the plain cases, and a
 * single loop compiles a row, binds x to the chosen instance, evaluates, and compares all three
 * outcomes. The tests after it take what a row can't express: where an error is positioned, one
 * compiled expression reused over several instances, attributes computed on reading, missing
 * arguments and an absent error manager. The error manager is one object shared by the process, so
 * errors have to be taken after an evaluation before the next one is judged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "KnowledgeTestInstances.h"
#include "QAXKnowledgeExpression.h"

using namespace qax::knowledge;
using kelvory::test::Describe;
using kelvory::test::TakeErrors;

namespace {

// Nothing still passes an argument for x, but one that wraps a null instance. Reading x."Size"
// then gives no value and records "U", which differs from passing no argument at all.
enum class On { Bolt, Nut, Empty, Nothing };

// The outcome is coded in two fields. The error flag is looked at first, and only when it is false
// does an unknown expected value mean "no value": "1 / 0" has U with true and must end in Error,
// "NULL + 1" has U with false and must end in Unknown.
struct Row {
  const char* body;
  On on;
  Value expected; // Unknown with error false: no value
  bool error;     // an evaluation error
  // One letter for each recorded error, in the order of recording: U for an unset value, E for an
  // evaluation error. x."Active" > x."Missing" expects "UE", because the missing attribute is read
  // before the comparison fails.
  const char* errors;
};

Value I(int v) {
  return Value::OfInteger(v);
}
Value R(double v) {
  return Value::OfReal(v);
}
Value B(bool v) {
  return Value::OfBoolean(v);
}
Value S(const char* v) {
  return Value::OfString(v);
}
// Stands for an empty result in both Unknown and Error rows, since an evaluation that fails must
// also clear its result.
const Value U{};

// Number rules fixed here: "/" gives a real even when it divides evenly (6 / 3 is R(2)), and
// integer overflow is an error, not a wrap-around or a switch to real. An unset operand doesn't
// settle a logical expression by itself. On the nut, whose Diameter is unset, (Diameter == 10mm)
// AND (Size == 99) is false because the right side decides it, though "U" is still recorded; with
// Size == 8 on the right it stays unknown. A left side that decides keeps the right side from
// being evaluated, so (x."Size" == 10) OR (1/0 == 1) records nothing on the bolt.
const Row kRows[] = {
    // Arithmetic
    {"1 + 2", On::Nothing, I(3), false, ""},
    {"7 / 2", On::Nothing, R(3.5), false, ""},
    {"6 / 3", On::Nothing, R(2), false, ""},
    {"2 * 3.5", On::Nothing, R(7), false, ""},
    {"1 - 5", On::Nothing, I(-4), false, ""},
    {"2 + 3 * 4", On::Nothing, I(14), false, ""},
    {"(2 + 3) * 4", On::Nothing, I(20), false, ""},
    {"10 - 2 - 3", On::Nothing, I(5), false, ""},
    {"8 / 2 / 2", On::Nothing, R(2), false, ""},
    {"-3 + 1", On::Nothing, I(-2), false, ""},
    {"+3", On::Nothing, I(3), false, ""},
    {"-2147483648", On::Nothing, I(INT_MIN), false, ""},
    {"- (3 - 1)", On::Nothing, I(-2), false, ""},
    {"2147483647 + 1", On::Nothing, U, true, "E"},
    {"-2147483647 - 2", On::Nothing, U, true, "E"},
    {"65536 * 65536", On::Nothing, U, true, "E"},
    {"1 / 0", On::Nothing, U, true, "E"},
    {"1.5 / 0", On::Nothing, U, true, "E"},
    {"1e300 * 1e300", On::Nothing, U, true, "E"},
    {"\"ab\" + \"cd\"", On::Nothing, S("abcd"), false, ""},
    {"NULL + 1", On::Nothing, U, false, ""},
    // Magnitude literals are reals in the storage unit
    {"10mm == 1cm", On::Nothing, B(true), false, ""},
    {"10 mm + 1cm", On::Nothing, R(0.02), false, ""},
    {"1in == 25.4mm", On::Nothing, B(true), false, ""},
    {"3m2 == 3000000 mm2", On::Nothing, B(true), false, ""},
    {"12.5mm", On::Nothing, R(0.0125), false, ""},
    {"2 min", On::Nothing, R(120), false, ""},
    {"-5degC", On::Nothing, R(268.15), false, ""},
    {"180deg == 200grad", On::Nothing, B(true), false, ""},
    // Comparisons
    {"0.1 + 0.2 == 0.3", On::Nothing, B(true), false, ""},
    {"1 == 1.0000000000001", On::Nothing, B(true), false, ""},
    {"1 == 1.000001", On::Nothing, B(false), false, ""},
    {"0.3 >= 0.1 + 0.2", On::Nothing, B(true), false, ""},
    {"0.1 + 0.2 > 0.3", On::Nothing, B(false), false, ""},
    {"1 <> 2", On::Nothing, B(true), false, ""},
    {"1 < 2", On::Nothing, B(true), false, ""},
    {"2 <= 2", On::Nothing, B(true), false, ""},
    {"3 > 4", On::Nothing, B(false), false, ""},
    {"\"abc\" < \"abd\"", On::Nothing, B(true), false, ""},
    {"\"B\" < \"a\"", On::Nothing, B(true), false, ""},
    {"\"abc\" == \"ABC\"", On::Nothing, B(false), false, ""},
    // Texts equal or not: lengths, a shared prefix, empty and long (out-of-line) texts
    {"\"Steel\" == \"Steel\"", On::Nothing, B(true), false, ""},
    {"\"Steel\" == \"Steels\"", On::Nothing, B(false), false, ""},
    {"\"Steels\" <> \"Steel\"", On::Nothing, B(true), false, ""},
    {"\"Steel\" <> \"Steel\"", On::Nothing, B(false), false, ""},
    {"\"\" == \"\"", On::Nothing, B(true), false, ""},
    {"\"\" <> \"a\"", On::Nothing, B(true), false, ""},
    {"\"Stainless steel 316\" == \"Stainless steel 316\"", On::Nothing, B(true), false, ""},
    {"\"Stainless steel 316\" == \"Stainless steel 304\"", On::Nothing, B(false), false, ""},
    {"\"Stainless steel 316\" <> \"Stainless steel 31\"", On::Nothing, B(true), false, ""},
    {"TRUE == TRUE", On::Nothing, B(true), false, ""},
    {"TRUE <> FALSE", On::Nothing, B(true), false, ""},
    {"NULL == NULL", On::Nothing, B(true), false, ""},
    {"(NULL) <> NULL", On::Nothing, B(false), false, ""},
    {"1 == NULL", On::Nothing, B(false), false, ""},
    // Logic
    {"NOT TRUE", On::Nothing, B(false), false, ""},
    {"NOT (1 > 2)", On::Nothing, B(true), false, ""},
    {"NOT 1 > 2", On::Nothing, B(true), false, ""},
    {"TRUE AND FALSE", On::Nothing, B(false), false, ""},
    {"FALSE OR TRUE", On::Nothing, B(true), false, ""},
    {"true and not false", On::Nothing, B(true), false, ""},
    {"FALSE AND TRUE OR TRUE", On::Nothing, B(true), false, ""},
    {"TRUE OR FALSE AND FALSE", On::Nothing, B(true), false, ""},
    {"NOT NULL", On::Nothing, U, false, ""},
    // Functions and methods
    {"ToString(12)", On::Nothing, S("12"), false, ""},
    {"ToString(2.5)", On::Nothing, S("2.5"), false, ""},
    {"ToString(1e20)", On::Nothing, S("1e+20"), false, ""},
    {"ToString(TRUE)", On::Nothing, S("true"), false, ""},
    {"ToString(\"s\")", On::Nothing, S("s"), false, ""},
    {"ToString(NULL)", On::Nothing, U, false, ""},
    {"abs(-3)", On::Nothing, I(3), false, ""},
    {"abs(-2.5)", On::Nothing, R(2.5), false, ""},
    {"abs(-2147483647 - 1)", On::Nothing, U, true, "E"},
    {"sqrt(16)", On::Nothing, R(4), false, ""},
    {"sqrt(-1)", On::Nothing, U, true, "E"},
    {"min(3, 2)", On::Nothing, I(2), false, ""},
    {"max(2, 3.5)", On::Nothing, R(3.5), false, ""},
    {"min(NULL, 2)", On::Nothing, U, false, ""},
    {"floor(2.7)", On::Nothing, R(2), false, ""},
    {"ceil(2.1)", On::Nothing, R(3), false, ""},
    {"round(2.5)", On::Nothing, R(3), false, ""},
    {"round(-2.5)", On::Nothing, R(-3), false, ""},
    {"floor(3)", On::Nothing, I(3), false, ""},
    {"\"Bolt M10\".Search(\"M1\")", On::Nothing, I(5), false, ""},
    {"\"abc\".Search(\"x\")", On::Nothing, I(-1), false, ""},
    {"\"abc\".Search(\"\")", On::Nothing, I(0), false, ""},
    {"\"abc\".Search(\"A\")", On::Nothing, I(-1), false, ""},
    {"\"abc\".Length()", On::Nothing, I(3), false, ""},
    {"\"\".Length()", On::Nothing, I(0), false, ""},
    {"ToString(12).Length() + 1", On::Nothing, I(3), false, ""},
    // Attributes of x
    {"x.\"Size\"", On::Bolt, I(10), false, ""},
    {"x.Size", On::Bolt, I(10), false, ""},
    {"x.Active", On::Bolt, B(true), false, ""},
    {"x.Length", On::Bolt, R(0.05), false, ""},
    {"x.Length()", On::Bolt, U, true, "E"},
    {"(x.\"Size\"==10)", On::Bolt, B(true), false, ""},
    {"(x.\"Size\"==10)", On::Nut, B(false), false, ""},
    {"(x.\"Material\"==\"Steel\")", On::Bolt, B(true), false, ""},
    {"(x.\"Material\"==\"Steel\")", On::Nut, B(false), false, ""},
    {"x.\"Material\"==\"steel\"", On::Bolt, B(false), false, ""},
    {"(x.\"Diameter\">=12.5mm)", On::Bolt, B(false), false, ""},
    {"(x.\"Diameter\">=10mm)", On::Bolt, B(true), false, ""},
    {"x.\"Diameter\"==1cm", On::Bolt, B(true), false, ""},
    {"(x.\"Name\".Search(\"Bolt\")>=0)", On::Bolt, B(true), false, ""},
    {"(x.\"Name\".Search(\"Bolt\")>=0)", On::Nut, B(false), false, ""},
    {" ( ToString(x.\"Size\").Search(\"1\")>=0)", On::Bolt, B(true), false, ""},
    {" ( ToString(x.\"Size\").Search(\"1\")>=0)", On::Nut, B(false), false, ""},
    {"((x.\"D\">10) AND (x.\"L\"<5))", On::Bolt, B(true), false, ""},
    // Either side computed or read: a left side built in the answer's room, a right side that
    // is no constant
    {"x.\"Size\" * 2 == 20", On::Bolt, B(true), false, ""},
    {"ToString(x.\"Size\") == \"10\"", On::Bolt, B(true), false, ""},
    {"ToString(x.\"Size\") <> \"10\"", On::Bolt, B(false), false, ""},
    {"10 == x.\"Size\"", On::Bolt, B(true), false, ""},
    {"x.\"Size\" + 1 > x.\"Size\"", On::Bolt, B(true), false, ""},
    {"x.\"Material\" == x.\"Material\"", On::Bolt, B(true), false, ""},
    {"\"Steel\" == x.\"Material\"", On::Nut, B(false), false, ""},
    {"x.\"Size\" + x.\"Diameter\"", On::Bolt, R(10.01), false, ""},
    {"x.\"Name\" + \" (\" + x.\"Material\" + \")\"", On::Bolt, S("Bolt M10 (Steel)"), false, ""},
    {"x.\"Size\" * 2 / 4", On::Bolt, R(5), false, ""},
    {"-x.\"Size\"", On::Bolt, I(-10), false, ""},
    {"x.\"Name\".Length()", On::Nut, I(6), false, ""},
    // Unset values and NULL tests
    {"x.\"Diameter\"", On::Nut, U, false, "U"},
    {"(x.\"Size\"==NULL)", On::Bolt, B(false), false, ""},
    {"x.\"Diameter\"==NULL", On::Nut, B(true), false, "U"},
    {"x.\"Diameter\"<>NULL", On::Nut, B(false), false, "U"},
    {"NULL == x.\"Diameter\"", On::Nut, B(true), false, "U"},
    {"x.\"Size\"==NULL", On::Empty, B(true), false, "U"},
    {"x.\"Size\"", On::Nothing, U, false, "U"},
    {"x.\"Missing\"", On::Bolt, U, false, "U"},
    {"x.\"Diameter\" == 10mm", On::Nut, U, false, "U"},
    {"x.\"Diameter\" < 10mm", On::Nut, U, false, "U"},
    {"x.\"Diameter\" + 1", On::Nut, U, false, "U"},
    {"(x.\"Diameter\" == 10mm) AND (x.\"Size\" == 99)", On::Nut, B(false), false, "U"},
    {"(x.\"Diameter\" == 10mm) AND (x.\"Size\" == 8)", On::Nut, U, false, "U"},
    {"(x.\"Diameter\" == 10mm) OR (x.\"Size\" == 8)", On::Nut, B(true), false, "U"},
    {"(x.\"Diameter\" == 10mm) OR (x.\"Size\" == 9)", On::Nut, U, false, "U"},
    {"(x.\"Size\" == 8) OR (x.\"Diameter\" == 10mm)", On::Nut, B(true), false, ""},
    {"(x.\"Size\" == 10) AND (x.\"Diameter\" == 10mm)", On::Nut, B(false), false, ""},
    {"(x.\"Diameter\" == 1mm) AND (x.\"Length\" == 1mm)", On::Nut, U, false, "UU"},
    {"NOT (x.\"Diameter\" == 1mm)", On::Nut, U, false, "U"},
    {"ToString(x.\"Missing\")", On::Bolt, U, false, "U"},
    {"x.\"Name\".Search(x.\"Missing\")", On::Bolt, U, false, "U"},
    {"x.\"Missing\".Search(\"a\")", On::Bolt, U, false, "U"},
    {"x.\"Missing\".Length()", On::Bolt, U, false, "U"},
    // Evaluation errors
    {"x.\"Material\" == 10", On::Bolt, U, true, "E"},
    {"x.\"Active\" < TRUE", On::Bolt, U, true, "E"},
    {"x.\"Active\" > x.\"Missing\"", On::Bolt, U, true, "UE"},
    {"x.\"Size\" < NULL", On::Bolt, U, true, "E"},
    {"x.\"Material\" + 1", On::Bolt, U, true, "E"},
    {"x.\"Material\" - \"a\"", On::Bolt, U, true, "E"},
    {"x.\"Size\".Search(\"1\")", On::Bolt, U, true, "E"},
    {"x.\"Name\".Search(x.\"Size\")", On::Bolt, U, true, "E"},
    {"x.\"Size\".\"K\"", On::Bolt, U, true, "E"},
    {"x.\"Size\" / 0", On::Bolt, U, true, "E"},
    {"NOT x.\"Size\"", On::Bolt, U, true, "E"},
    {"x.\"Size\" AND TRUE", On::Bolt, U, true, "E"},
    {"FALSE OR x.\"Name\"", On::Bolt, U, true, "E"},
    {"-x.\"Name\"", On::Bolt, U, true, "E"},
    {"abs(x.\"Name\")", On::Bolt, U, true, "E"},
    {"max(x.\"Name\", 1)", On::Bolt, U, true, "E"},
    {"ToString(x)", On::Bolt, U, true, "E"},
    {"x + 1", On::Bolt, U, true, "E"},
    {"(x.\"Size\" == 1) OR (1/0 == 1)", On::Bolt, U, true, "E"},
    {"(x.\"Size\" == 10) OR (1/0 == 1)", On::Bolt, B(true), false, ""},
};

class QAXKnowledgeEvaluation : public ::testing::Test {
protected:
  // The manager outlives a test, so it is emptied on both sides: before, to drop what earlier
  // tests left, and after, to leave nothing to later ones.
  void SetUp() override { QAXLifErrorManager::Instance()->Reset(); }
  void TearDown() override { QAXLifErrorManager::Instance()->Reset(); }
};

} // namespace

TEST_F(QAXKnowledgeEvaluation, TableOfExpressions) {
  kelvory::test::Catalog catalog;
  NameScope scope;
  // Arguments are matched to names by position, so the one name added here corresponds to args[0]
  // below.
  scope.Add("x");
  for (const Row& r : kRows) {
    Expression e = Expression::Compile(r.body, scope);
    // An assertion that returns from the test: a body that doesn't compile ends the whole table at
    // that row. The checks further down are expectations, so a wrong result in one row still lets
    // the remaining rows run.
    ASSERT_TRUE(e.IsValid()) << r.body << ": " << e.GetError().text.ToUTF8();
    // The null pointer chosen for Nothing is passed on wrapped in an instance value, so the
    // argument count stays right and the body is really evaluated.
    InstanceAccess* x = r.on == On::Bolt    ? &catalog.bolt
                        : r.on == On::Nut   ? &catalog.nut
                        : r.on == On::Empty ? &catalog.empty
                                            : nullptr;
    const Value args[] = {Value::OfInstance(x)};
    // Starts with a text that no row expects, so an evaluation that returns Unknown or Error
    // without clearing the result is caught by the comparison with U.
    Value result = S("before");
    const EvalStatus status = e.Evaluate(args, result);
    // The error flag has to be tested before IsUnknown, because rows that fail carry an unknown
    // expected value too and would otherwise be taken for Unknown.
    const EvalStatus expected = r.error                  ? EvalStatus::Error
                                : r.expected.IsUnknown() ? EvalStatus::Unknown
                                                         : EvalStatus::Value;
    EXPECT_EQ(status, expected) << r.body << " gave " << Describe(result);
    // Two reals are compared within 1e-9, since sums of converted magnitudes such as 10 mm + 1cm
    // need not hit 0.02 exactly. When either side is not a real, the descriptions are compared, so
    // a result of another kind ends up there instead of in GetReal.
    if (r.expected.GetKind() == ValueKind::Real && result.GetKind() == ValueKind::Real)
      EXPECT_NEAR(result.GetReal(), r.expected.GetReal(), 1e-9) << r.body;
    else
      EXPECT_EQ(Describe(result), Describe(r.expected)) << r.body;
    // Taken in each pass, also where "" is expected: the call empties the record, and errors left
    // behind would be charged to the next row.
    EXPECT_EQ(TakeErrors(), r.errors) << r.body;
  }
}

// Checks the content of the recorded entries, which TakeErrors reduces to letters.
TEST_F(QAXKnowledgeEvaluation, ErrorsCarryClassLevelAndPosition) {
  kelvory::test::Catalog catalog;
  NameScope scope;
  scope.Add("x");
  const Value args[] = {Value::OfInstance(&catalog.nut)};
  Value result;
  QAXLifErrorManager* m = QAXLifErrorManager::Instance();

  // Positions count from 0 in the body text. In 1 + x."Diameter" the x is at 4, the dot at 5 and
  // the opening quote at 6, so the error points at the attribute name and not at x.
  Expression unset = Expression::Compile("1 + x.\"Diameter\"", scope);
  // The evaluation runs between opening and closing a scope, and the entries are read from
  // Reported once the scope is closed.
  m->OpenScope();
  EXPECT_EQ(unset.Evaluate(args, result), EvalStatus::Unknown);
  m->CloseScope(0);
  // Must be an assertion, because the lines below index entry 0 and would read past the end of an
  // empty list.
  ASSERT_EQ(m->Reported().size(), 1u);
  EXPECT_EQ(m->Reported()[0].errorClass, "QAXLifEvalUnsetError");
  EXPECT_EQ(m->Reported()[0].level, 2);
  EXPECT_EQ(m->Reported()[0].position, 6);
  EXPECT_NE(m->Reported()[0].text.ToUTF8().find("Diameter"), std::string::npos);
  // Clears the first error, otherwise the second half would find two entries where it requires
  // one.
  m->Reset();

  // The error points at the operator, not at the zero: x."Size" fills 0 to 7, a blank follows, and
  // "/" is at 9.
  Expression failing = Expression::Compile("x.\"Size\" / 0", scope);
  m->OpenScope();
  EXPECT_EQ(failing.Evaluate(args, result), EvalStatus::Error);
  m->CloseScope(0);
  ASSERT_EQ(m->Reported().size(), 1u);
  EXPECT_EQ(m->Reported()[0].errorClass, "QAXLifEvaluationError");
  EXPECT_EQ(m->Reported()[0].level, 2);
  EXPECT_EQ(m->Reported()[0].position, 9);
  EXPECT_EQ(m->Reported()[0].text.ToUTF8(), "division by zero");
}

TEST_F(QAXKnowledgeEvaluation, OneCompiledExpressionOverInstancesOfDifferentLayout) {
  // The slot hint learnt on one instance must not mislead the read on another.
  MapInstance a, b, c;
  // The two names are given to a and b in opposite order, while c has Size after an unrelated name
  // and no Material. A read that trusted the place found on the previous instance would pick up
  // the wrong attribute.
  a.Set("Size", Value::OfInteger(1));
  a.Set("Material", Value::OfString("Steel"));
  b.Set("Material", Value::OfString("Brass"));
  b.Set("Size", Value::OfInteger(2));
  c.Set("Other", Value::OfInteger(3));
  // Size exists here but holds no value, so ToString has nothing to convert and the sum is
  // Unknown.
  c.Set("Size", Value());
  NameScope scope;
  scope.Add("x");
  Expression e = Expression::Compile("ToString(x.Size) + x.Material", scope);
  ASSERT_TRUE(e.IsValid());
  // The second round adds the step from c back to a, so the expression also meets a full instance
  // right after one that lacked values.
  for (int round = 0; round < 2; ++round) {
    Value r;
    const Value aa[] = {Value::OfInstance(&a)}, ba[] = {Value::OfInstance(&b)},
                ca[] = {Value::OfInstance(&c)};
    EXPECT_EQ(e.Evaluate(aa, r), EvalStatus::Value);
    EXPECT_EQ(r, Value::OfString("1Steel"));
    EXPECT_EQ(e.Evaluate(ba, r), EvalStatus::Value);
    EXPECT_EQ(r, Value::OfString("2Brass"));
    EXPECT_EQ(e.Evaluate(ca, r), EvalStatus::Unknown);
  }
  // Drains what the two evaluations on c recorded. The letters are not compared, as this test is
  // about values and statuses.
  TakeErrors();
}

namespace {
// An instance that computes its values: the default FindAttribute path.
class ComputedInstance : public InstanceAccess {
public:
  // Counts the calls of GetAttribute and also feeds the value of Twice, so two reads of the same
  // attribute give different answers and a skipped or repeated read shows in the result.
  int reads = 0;
  // Three answers are possible: true with a value, true with an unknown value for an attribute
  // that exists but is unset, and false for a name the instance doesn't have. The counter goes up
  // in all three cases.
  bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) override {
    ++reads;
    if (iName == QAXUnicodeString("Twice")) {
      // The counter was already raised, so a fresh instance answers 2 at the first read and 4 at
      // the second.
      oValue.SetInteger(2 * reads);
      return true;
    }
    if (iName == QAXUnicodeString("Blank")) {
      oValue.SetUnknown();
      return true;
    }
    return false;
  }
};
} // namespace

TEST_F(QAXKnowledgeEvaluation, InstancesThatComputeTheirValues) {
  ComputedInstance x;
  NameScope scope;
  scope.Add("x");
  const Value args[] = {Value::OfInstance(&x)};
  Value r;
  // Each mention of x.Twice must cause its own read: 2 + 4 = 6. Reusing the first answer would
  // give 4.
  EXPECT_EQ(Expression::Compile("x.Twice + x.Twice", scope).Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(r, Value::OfInteger(6));
  // The NULL test answers true for the unset attribute, yet reading it still records the "U"
  // checked below.
  EXPECT_EQ(Expression::Compile("x.Blank == NULL", scope).Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(r, Value::OfBoolean(true));
  EXPECT_EQ(TakeErrors(), "U");
}

TEST_F(QAXKnowledgeEvaluation, MissingArgumentsAndInvalidExpressions) {
  NameScope scope;
  scope.Add("x");
  // Seeded so that the two failures can be told apart: a failed evaluation clears the result, an
  // expression that never compiled leaves it alone.
  Value r = Value::OfInteger(7);
  // The body doesn't use x, but the scope declares it, so an empty argument list is refused all
  // the same.
  EXPECT_EQ(Expression::Compile("1", scope).Evaluate({}, r), EvalStatus::Error);
  EXPECT_TRUE(r.IsUnknown());
  EXPECT_EQ(TakeErrors(), "E");
  r = Value::OfInteger(7);
  // Evaluating an invalid expression returns Error without touching the result and without
  // recording anything; what went wrong was already available from GetError after compiling.
  EXPECT_EQ(Expression::Compile("1 +", scope).Evaluate({}, r), EvalStatus::Error);
  EXPECT_EQ(r, Value::OfInteger(7));
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(QAXKnowledgeEvaluation, WithoutErrorManagerEvaluationStillAnswers) {
  kelvory::test::Catalog catalog;
  NameScope scope;
  scope.Add("x");
  const Value args[] = {Value::OfInstance(&catalog.nut)};
  // From here on Instance's callers must cope without a manager. Both evaluations below would
  // otherwise record an error, "U" for the unset Diameter and "E" for the division.
  QAXLifErrorManager::SetMissingForTests(true);
  Value r;
  EXPECT_EQ(Expression::Compile("x.Diameter == NULL", scope).Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(Expression::Compile("1/0", scope).Evaluate(args, r), EvalStatus::Error);
  // Switched back before TakeErrors and before the fixture's TearDown, which calls Reset through
  // Instance. The checks above are expectations and not assertions, so a failed one can't leave
  // the test before this line.
  QAXLifErrorManager::SetMissingForTests(false);
  EXPECT_EQ(TakeErrors(), "");
}
