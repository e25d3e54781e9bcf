/*
 * Exercises functions compiled from a signature and a text body, mostly boolean queries over the
 * attributes of an instance. The volatile factory makes the function, IsValid() tells whether it
 * compiled, and Evaluate() takes a list of arguments, writes to a result parameter and records
 * errors in the shared manager. The fixture creates the type named by the query signature before a
 * function is made, and fills two of its three instances with attributes. Further tests compare
 * QAXFepFunctionCall with Evaluate(), and check instance literals and the default answers of the
 * instance adapter.
 */
#include <gtest/gtest.h>

#include <string>

#include "KnowledgeTestComponents.h"
#include "KnowledgeTestInstance.h"
#include "QAXFepEvalContextImpl.h"
#include "QAXFepFunctionCall.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXIFepExpression.h"
#include "QAXIFepFunction.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSignature.h"
#include "QAXIInstanceAttributes.h"
#include "QAXKnowledgeMapInstance.h"
#include "QAXLifErrorManager.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

// One input argument x of the type that SetUp() creates, and a boolean result. The odd blanks and
// the final line break are part of the data: GetText() must return them unchanged.
const char* kQuerySignature = "(x : #In QAXCatalogChapter ) : BooleanType \n";

QAXIFepRelationFactory_var VolatileRelations() {
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  return relations;
}

QAXIFepFunction_var Function(const char* iBody, const char* iSignature = kQuerySignature) {
  // Unlike a formula, a function with a faulty body or signature still gives an object. Callers
  // therefore have to ask IsValid() and not just test for null.
  QAXBaseUnknown* made = VolatileRelations()->CreateFunction("Exp", "Exp", iSignature, iBody);
  QAXIFepFunction_var function(made);
  if (made)
    made->Release();
  return function;
}

// Classes of the errors recorded since the last call: "U" unset attribute, "E" evaluation
// error, "S" syntax error.
std::string Errors() {
  QAXLifErrorManager* m = QAXLifErrorManager::Instance();
  m->CloseAllScopes(0);
  std::string out;
  // Classes are compared by exact name, so an unset attribute shows as U and is not merged into E.
  for (const QAXLifErrorRecord& r : m->Reported())
    out += r.errorClass == "QAXLifEvalUnsetError"    ? "U"
           : r.errorClass == "QAXLifEvaluationError" ? "E"
           : r.errorClass == "QAXLifSyntaxError"     ? "S"
                                                     : "?";
  m->Reset();
  return out;
}

// A function of another implementation than the platform's: it hands every call on to a
// function of the platform and counts the calls.
class ForwardingFunction : public QAXIFepFunction {
public:
  // The handle keeps the target alive as long as the forwarder. The counter is public so that a
  // test can read it through the raw pointer.
  explicit ForwardingFunction(QAXIFepFunction* iTo) : _to(iTo) {}
  QAXFep::Boolean IsValid() override { return _to->IsValid(); }
  HRESULT Evaluate(QAXListValQAXBaseUnknown_var& iArguments, QAXIFepParm* ioResult,
                   QAXFepEvalContextImpl* iContext) override {
    ++calls;
    return _to->Evaluate(iArguments, ioResult, iContext);
  }
  int calls = 0;

private:
  QAXIFepFunction_var _to;
};

// The query chapter's type, for the signature; removed with the fixture.
class QAXFepFunctionTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXLifErrorManager::Instance()->Reset();
    QAXIType* type = nullptr;
    // The signature names this type, so it has to exist before a query is made; a signature with
    // an unknown type gives an invalid function.
    ASSERT_EQ(QAXGlobalFunctions::GetTypeDictionary()->CreateType(
                  "QAXCatalogChapter", "QAXCatalogChapter", nullptr, nullptr, type),
              S_OK);
    _type = type;
    // _type now holds its own reference, so the one returned by CreateType() is given back.
    // TearDown() needs _type to take the type out of the shared dictionary.
    type->Release();
    Bolt();
    Nut();
  }
  void TearDown() override {
    QAXGlobalFunctions::GetTypeDictionary()->RemoveType(_type);
    QAXLifErrorManager::Instance()->Reset();
  }

  // The values are chosen to contrast with the nut: 10 against 8, Steel against Brass, active
  // against inactive. 10mm also equals 1cm and 0.01, which the queries use.
  void Bolt() {
    KnowledgeTestInstanceExt& a = Attributes(bolt);
    a.Set("Size", Integer(10));
    QAXIFepParm_var diameter = OfMagnitude("Length");
    diameter->Valuate(QAXUnicodeString("10mm"));
    a.Set("Diameter", diameter);
    a.Set("Material", String("Steel"));
    a.Set("Name", String("Bolt M10"));
    a.Set("Active", Boolean(QAXFep::True));
  }
  void Nut() {
    KnowledgeTestInstanceExt& a = Attributes(nut);
    a.Set("Size", Integer(8));
    a.Set("Diameter", OfMagnitude("Length")); // present, without value
    a.Set("Material", String("Brass"));
    a.Set("Name", String("Nut M8"));
    a.Set("Active", Boolean(QAXFep::False));
  }

  // "T", "F" or "-" (E_FAIL and the result unset) for one evaluation over the instance literal.
  static std::string Run(QAXIFepFunction* iFunction, QAXIInstance* iInstance,
                         QAXIFepParm* ioResult) {
    // A new literal is made for each run and passed as the one argument. The creation reference is
    // dropped at once, leaving the handle as owner.
    QAXIFepParm_var x(VolatileParms()->CreateInstanceLiteral("x", iInstance));
    static_cast<QAXIFepParm*>(x)->Release();
    QAXListValQAXBaseUnknown_var arguments;
    arguments.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(x)));
    QAXFepEvalContextImpl context(nullptr, 0);
    const HRESULT hr = iFunction->Evaluate(arguments, ioResult, &context);
    // A failure normally unsets the result and gives a dash. The question mark means that the call
    // failed but the old value is still there, as happens with an invalid function.
    if (FAILED(hr))
      return ioResult->IsSet() ? "?" : "-";
    return ioResult->ValueAsBoolean() == QAXFep::True ? "T" : "F";
  }

  // Made before SetUp() runs, which fills bolt and nut. The third gets no attributes, so each
  // attribute read from it finds nothing.
  QAXIInstance_var bolt = MakeInstance(), nut = MakeInstance(), empty = MakeInstance();
  QAXIType_var _type;
};

} // namespace

TEST_F(QAXFepFunctionTest, QueriesOverInstances) {
  // The errors column joins the three evaluations in order. A Size query gives one U, from the
  // empty instance; a Diameter query gives two, since the nut has the attribute without a value.
  // Comparing with NULL still answers true or false, yet the U is recorded. Adding 1 to Size
  // compiles, but its result is no boolean, so bolt and nut each give E.
  const struct {
    const char* body;
    const char* outcomes; // bolt, nut, empty
    const char* errors;
  } rows[] = {
      {"(x.\"Size\"==10)", "TF-", "U"},
      {"(x.\"Size\"<>10)", "FT-", "U"},
      {"(x.\"Diameter\"==10mm)", "T--", "UU"},
      {"(x.\"Diameter\"==1cm)", "T--", "UU"},
      {"(x.\"Diameter\"==0.01)", "T--", "UU"},
      {"(x.\"Diameter\">=12.5mm)", "F--", "UU"},
      {"10mm == 1cm", "TTT", ""},
      {"(x.\"Material\"==\"Steel\")", "TF-", "U"},
      {"(x.\"Material\"==\"steel\")", "FF-", "U"},
      {"(x.\"Name\".Search(\"Bolt\")>=0)", "TF-", "U"},
      {"( ToString(x.\"Size\").Search(\"1\")>=0)", "TF-", "U"},
      {"x.\"Active\"", "TF-", "U"},
      {"NOT x.Active", "FT-", "U"},
      {"(x.\"Diameter\"==NULL)", "FTT", "UU"},
      {"(x.\"Size\"<>NULL)", "TTF", "U"},
      {"((x.\"Size\">9) AND (x.\"Material\"==\"Steel\"))", "TF-", "UU"},
      {"(x.\"Size\"==8) OR (x.\"Diameter\"==10mm)", "TT-", "UU"},
      {"x.\"Size\" > \"a\"", "---", "EEU"},
      {"x.\"Size\" + 1", "---", "EEU"},
  };
  QAXIFepParm_var result = Boolean(QAXFep::True, "");
  for (const auto& r : rows) {
    QAXIFepFunction_var f = Function(r.body);
    ASSERT_NE(f, NULL_var) << r.body;
    ASSERT_EQ(f->IsValid(), QAXFep::True) << r.body << ": " << Errors();
    std::string outcomes;
    for (QAXIInstance* x : {static_cast<QAXIInstance*>(bolt), static_cast<QAXIInstance*>(nut),
                            static_cast<QAXIInstance*>(empty)}) {
      // The result starts as true before each run, so an F or a dash proves that the evaluation
      // changed it and is not a leftover of the instance before.
      EXPECT_EQ(result->Valuate(QAXFep::True), S_OK);
      outcomes += Run(f, x, result);
    }
    EXPECT_EQ(outcomes, r.outcomes) << r.body;
    EXPECT_EQ(Errors(), r.errors) << r.body;
  }
}

TEST_F(QAXFepFunctionTest, AFunctionCallAnswersAsEvaluateWithATrueResult) {
  // The bodies cover true, false, unset and failing evaluations, and the last one does not compile
  // at all.
  const char* bodies[] = {"(x.\"Size\"==10)",
                          "(x.\"Diameter\">=12.5mm)",
                          "(x.\"Material\"==\"Steel\")",
                          "NOT x.Active",
                          "(x.\"Diameter\"==NULL)",
                          "((x.\"Size\">9) AND (x.\"Material\"==\"Steel\"))",
                          "x.\"Size\" > \"a\"",
                          "x.\"Size\" + 1",
                          "(x.\"Size\"===10)"};
  QAXIFepParm_var result = Boolean(QAXFep::True, "");
  for (const char* body : bodies) {
    QAXIFepFunction_var f = Function(body);
    ASSERT_NE(f, NULL_var) << body;
    // The body that does not compile has already recorded a syntax error. It is dropped here so
    // that the strings below hold evaluation errors alone.
    Errors();
    auto* forwarding = new ForwardingFunction(f);
    QAXIFepFunction_var other(static_cast<QAXIFepFunction*>(forwarding));
    // The handle other now owns the forwarder. The raw pointer stays usable for reading the
    // counter while that handle lives.
    forwarding->Release();
    for (QAXIInstance* x : {static_cast<QAXIInstance*>(bolt), static_cast<QAXIInstance*>(nut),
                            static_cast<QAXIInstance*>(empty)}) {
      EXPECT_EQ(result->Valuate(QAXFep::True), S_OK);
      // F, dash and question mark all count as not true. For the invalid body the result stays
      // true, so reading the result without the return code would give the wrong expectation.
      const bool expected = Run(f, x, result) == "T";
      const std::string errors = Errors();
      QAXFepFunctionCall direct(f, x);
      ASSERT_TRUE(direct.IsReady()) << body;
      // Twice: nothing of one answer stays for the next.
      EXPECT_EQ(direct.IsTrue(), expected) << body;
      EXPECT_EQ(direct.IsTrue(), expected) << body;
      // Two answers must record the same errors as two evaluations, so the expected string is the
      // single one doubled.
      EXPECT_EQ(Errors(), errors + errors) << body;
      QAXFepFunctionCall forwarded(other, x);
      ASSERT_TRUE(forwarded.IsReady()) << body;
      // Read after construction, so the check below counts the calls made by IsTrue() alone. A
      // function of a foreign implementation must be asked through Evaluate() exactly once per
      // answer.
      const int calls = forwarding->calls;
      EXPECT_EQ(forwarded.IsTrue(), expected) << body;
      EXPECT_EQ(forwarding->calls, calls + 1) << body;
      EXPECT_EQ(Errors(), errors) << body;
    }
  }
  EXPECT_FALSE(QAXFepFunctionCall(nullptr, bolt).IsReady());
  // The body is constantly true, so the false answer can come from the missing instance alone.
  EXPECT_FALSE(QAXFepFunctionCall(Function("TRUE"), nullptr).IsTrue());
}

TEST_F(QAXFepFunctionTest, InvalidFunctionsLeaveTheResultAndReport) {
  // The first five rows have a faulty body: unfinished, a wrong operator, an unknown function, an
  // unknown argument, and text plus number. The last two pair a valid body with a faulty
  // signature.
  const struct {
    const char* signature;
    const char* body;
  } rows[] = {
      {kQuerySignature, "(x.\"Size\"=="},
      {kQuerySignature, "(x.\"Size\"=10)"},
      {kQuerySignature, "foo(x)"},
      {kQuerySignature, "y.\"Size\" == 1"},
      {kQuerySignature, "\"a\" + 1"},
      {"(x : #In NoSuchType ) : BooleanType", "TRUE"},
      {"(x : #In QAXCatalogChapter", "TRUE"},
  };
  QAXIFepParm_var result = Boolean(QAXFep::True, "");
  for (const auto& r : rows) {
    QAXIFepFunction_var f = Function(r.body, r.signature);
    ASSERT_NE(f, NULL_var) << r.body;
    EXPECT_EQ(f->IsValid(), QAXFep::False) << r.body;
    // The fault is reported once, as a single syntax error. Evaluating afterwards fails without
    // recording anything more and without touching the result.
    EXPECT_EQ(Errors(), "S") << r.body;
    EXPECT_EQ(Run(f, bolt, result), "?") << r.body << ": the result stays as it was";
    EXPECT_EQ(result->ValueAsBoolean(), QAXFep::True) << r.body;
    EXPECT_EQ(Errors(), "") << r.body;
  }
}

TEST_F(QAXFepFunctionTest, AttributesAreReadAtEachEvaluation) {
  QAXIFepFunction_var f = Function("x.\"Size\" == 10");
  QAXIFepParm_var result = Boolean(QAXFep::False, "");
  EXPECT_EQ(Run(f, bolt, result), "T");
  // The count is taken after the first evaluation. The second must read once more and see 11,
  // which shows that no attribute value is kept between evaluations.
  const int reads = Attributes(bolt).GetReads();
  Attributes(bolt).Set("Size", Integer(11));
  EXPECT_EQ(Run(f, bolt, result), "F");
  EXPECT_EQ(Attributes(bolt).GetReads(), reads + 1);
  EXPECT_EQ(Errors(), "");
}

TEST_F(QAXFepFunctionTest, AnInstanceWithADirectReaderIsReadThroughIt) {
  // The reader answers otherwise than GetValue would, so the answers tell who was asked.
  qax::knowledge::MapInstance reader;
  // The instance itself has Size 10, Material Steel and a Name. The reader says 11, gives Material
  // no value and does not know Name at all.
  reader.Set("Size", qax::knowledge::Value::OfInteger(11));
  reader.Set("Material", qax::knowledge::Value()); // known, without value
  Attributes(bolt).SetDirectReader(&reader);
  QAXIFepParm_var result = Boolean(QAXFep::False, "");
  const struct {
    const char* body;
    const char* outcome;
    const char* errors;
  } rows[] = {
      {"x.\"Size\" == 11", "T", ""},
      {"x.\"Size\" == 10", "F", ""},
      {"x.\"Material\" == \"Steel\"", "-", "U"},
      {"x.\"Name\" == \"Bolt M10\"", "-", "U"},
  };
  // The first two rows show that the reader's 11 wins over 10. In the last two, a value missing
  // from the reader gives an unset error even though the instance has one, so there is no falling
  // back to GetValue().
  for (const auto& row : rows) {
    EXPECT_EQ(Run(Function(row.body), bolt, result), row.outcome) << row.body;
    EXPECT_EQ(Errors(), row.errors) << row.body;
  }
  EXPECT_EQ(Attributes(bolt).GetReads(), 0);
  // An instance literal made once the reader is gone asks GetValue again.
  Attributes(bolt).SetDirectReader(nullptr);
  EXPECT_EQ(Run(Function("x.\"Size\" == 10"), bolt, result), "T");
  EXPECT_EQ(Attributes(bolt).GetReads(), 1);
}

TEST_F(QAXFepFunctionTest, ArgumentsAndResults) {
  QAXIFepFunction_var query = Function("x.\"Size\" == 10");
  QAXIFepParm_var result = Boolean(QAXFep::True, "");
  QAXFepEvalContextImpl context;

  QAXListValQAXBaseUnknown_var direct; // the instance itself, not an instance literal
  // Evaluate() accepts the bare instance as an argument as well as a literal wrapping it.
  direct.Append(QAXBaseUnknown_var(static_cast<QAXIInstance*>(bolt)));
  EXPECT_EQ(query->Evaluate(direct, result, &context), S_OK);
  EXPECT_EQ(result->ValueAsBoolean(), QAXFep::True);
  EXPECT_EQ(query->Evaluate(direct, nullptr, &context), S_OK) << "no result parameter";

  QAXListValQAXBaseUnknown_var none;
  // Too few arguments fail, unset the result and record an evaluation error. The context may be
  // null here.
  EXPECT_EQ(query->Evaluate(none, result, nullptr), E_FAIL);
  EXPECT_EQ(result->IsSet(), 0);
  EXPECT_EQ(Errors(), "E") << "missing arguments";

  QAXIFepParm_var integerResult = Integer(5);
  // The boolean is not turned into 0 or 1 for an integer result. The call fails and the 5 that was
  // there is unset.
  EXPECT_EQ(query->Evaluate(direct, integerResult, &context), E_FAIL) << "a boolean is no integer";
  EXPECT_EQ(integerResult->IsSet(), 0);

  QAXIFepFunction_var sum = Function("a + b * 2", "(a : IntegerType, b : RealType) : RealType");
  ASSERT_EQ(sum->IsValid(), QAXFep::True) << Errors();
  QAXListValQAXBaseUnknown_var numbers;
  // The list entry takes its own reference before the temporary parameter ends with this
  // statement.
  numbers.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Integer(1))));
  numbers.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Real(0.25))));
  QAXIFepParm_var real = Real(0);
  // Integer and real arguments mix, and the product binds first: 1 + 0.25 * 2 = 1.5.
  EXPECT_EQ(sum->Evaluate(numbers, real, &context), S_OK);
  EXPECT_EQ(real->ValueAsReal(), 1.5);
  // Argument lists count from 1, so this replaces b with a real that has no value. The sum fails
  // and its result is unset.
  numbers[2] = QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Literal(QAXParmDictionary::RealType)));
  EXPECT_EQ(sum->Evaluate(numbers, real, &context), E_FAIL) << "an unset argument: no value";
  EXPECT_EQ(real->IsSet(), 0);
  // Covers everything since the missing arguments: neither the unsuitable result type nor the
  // unset argument records an error, so the return code is the one sign of failure.
  EXPECT_EQ(Errors(), "");
}

TEST_F(QAXFepFunctionTest, TheFunctionsOtherViews) {
  QAXBaseUnknown* made =
      VolatileRelations()->CreateFunction("Exp", "Exp", kQuerySignature, "(x.\"Size\"==10)");
  ASSERT_NE(made, nullptr);
  // One object is seen through three interfaces: expression, relation and function. The handles
  // keep it alive once the creation reference is released.
  QAXIFepExpression_var expression(made);
  QAXIFepRelation_var relation(made);
  made->Release();
  ASSERT_NE(expression, NULL_var);
  ASSERT_NE(relation, NULL_var);
  EXPECT_STREQ(expression->GetImpl()->IsA(), "QAXFunction");
  EXPECT_EQ(expression->GetBody().ToUTF8(), "(x.\"Size\"==10)");
  EXPECT_EQ(relation->GetBody().ToUTF8(), "(x.\"Size\"==10)");
  QAXIFepSignature* signature = expression->GetSignature();
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(signature->GetText().ToUTF8(), kQuerySignature);
  signature->Release();
  QAXListValQAXBaseUnknown_var inputs;
  // The arguments belong to the signature and are supplied at each evaluation, so as a relation
  // the function has no inputs. It counts as active nevertheless.
  relation->GetInputs(inputs);
  EXPECT_EQ(inputs.Size(), 0);
  EXPECT_EQ(relation->IsActive(), QAXFep::True);
  QAXIFepFunction_var function(static_cast<QAXBaseUnknown*>(relation));
  EXPECT_EQ(function->GetImpl(), expression->GetImpl());
}

TEST_F(QAXFepFunctionTest, InstanceLiterals) {
  QAXIFepParm* x = VolatileParms()->CreateInstanceLiteral("x", bolt);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->IsSet(), 1);
  QAXIFepType* type = x->GetType();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetName().ToUTF8(), "QAXCatalogChapter");
  type->Release();
  // An instance literal takes its value from another instance literal. Text and numbers are
  // refused, and reading it as a string gives an empty one.
  EXPECT_EQ(x->Valuate(QAXUnicodeString("1")), E_FAIL);
  EXPECT_EQ(x->Valuate(1), E_FAIL);
  EXPECT_EQ(x->ValueAsString().ToUTF8(), "");
  QAXIFepParm* other = VolatileParms()->CreateInstanceLiteral("y", nullptr);
  EXPECT_EQ(other->IsSet(), 0);
  // Valuating from a literal carries over its set or unset state: the first copy sets other, and
  // the one made after x is unset clears it again with S_OK.
  EXPECT_EQ(other->Valuate(x), S_OK);
  EXPECT_EQ(other->IsSet(), 1);
  EXPECT_EQ(x->Unset(), S_OK);
  EXPECT_EQ(other->Valuate(x), S_OK);
  EXPECT_EQ(other->IsSet(), 0);
  EXPECT_EQ(other->Valuate(static_cast<QAXIFepParm*>(Integer(3))), E_FAIL);
  x->Release();
  other->Release();
}

TEST_F(QAXFepFunctionTest, AdapterDefaults) {
  QAXIInstance_var i = MakeInstance();
  EXPECT_EQ(i->IsSupporting(nullptr), 0);
  QAXListValQAXBaseUnknown_var types;
  i->ListSupportedTypes(types);
  EXPECT_EQ(types.Size(), 0);
  // Listener and advise calls are accepted with S_OK even when given null, so callers need no
  // special case for an instance that does not implement them.
  EXPECT_EQ(i->AddInstanceListener(nullptr), S_OK);
  EXPECT_EQ(i->AdviseAttributeChanged("Size"), S_OK);
  EXPECT_EQ(i->AdviseDynamicAttributeRenamed("a", "b"), S_OK);
  EXPECT_EQ(i->AdviseSpecificEvent("e", nullptr), S_OK);
  EXPECT_EQ(i->GetOwner(), nullptr);
  EXPECT_EQ(i->GetValue("Size"), nullptr);

  // Attributes are reached through a separate interface of the same object. It can read what was
  // set, but refuses writing.
  QAXIInstanceAttributes_var attributes(static_cast<QAXBaseUnknown*>(i));
  ASSERT_NE(attributes, NULL_var);
  Attributes(i).Set("Size", Integer(4));
  QAXIValue* size = attributes->GetValue("Size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->AsInteger(), 4);
  size->Release();
  EXPECT_EQ(attributes->SetValue("Size", QAXIValue_var()), E_FAIL);
  EXPECT_EQ(attributes->GetOwner(), nullptr);

  QAXIAttributesDescription_var description(static_cast<QAXBaseUnknown*>(i));
  ASSERT_NE(description, NULL_var);
  QAXListVal<QAXAttributeInfos*> listed;
  // Size was set above, yet the description lists nothing and finds nothing by name. The failed
  // searches leave the output pointer null.
  description->List(listed);
  EXPECT_EQ(listed.Size(), 0);
  QAXAttributeInfos* info = nullptr;
  EXPECT_EQ(description->FindByName("Size", info), E_FAIL);
  EXPECT_EQ(description->FindByNLSName("Size", info), E_FAIL);
  EXPECT_EQ(info, nullptr);

  QAXIAllowUserInfo_var user(static_cast<QAXBaseUnknown*>(i));
  ASSERT_NE(user, NULL_var);
  EXPECT_EQ(user->GetComment().ToUTF8(), "");
  EXPECT_EQ(user->SetComment("checked"), S_OK);
  EXPECT_EQ(user->GetComment().ToUTF8(), "checked");
  EXPECT_EQ(user->SetURL("http://a", "A"), S_OK);
  EXPECT_EQ(user->SetURL("http://b", "B"), S_OK);
  // An address already present keeps its place and just changes its name, so the count stays at 2
  // and the new name is in position 1.
  EXPECT_EQ(user->SetURL("http://a", "A2"), S_OK) << "renames";
  QAXListValQAXUnicodeString urls, names;
  user->GetURLs(urls);
  user->GetNameOfURLs(names);
  ASSERT_EQ(urls.Size(), 2);
  EXPECT_EQ(urls[1].ToUTF8(), "http://a");
  EXPECT_EQ(names[1].ToUTF8(), "A2");
  EXPECT_EQ(user->GetURL(2).ToUTF8(), "http://b");
  // Positions run from 1 to 2 here, and one past the end gives an empty string instead of failing.
  EXPECT_EQ(user->GetNameOfURL(3).ToUTF8(), "");
  // Removing by name takes out the second entry, so removing its address afterwards fails. The
  // first entry then goes by position, and the same call on the empty list fails.
  EXPECT_EQ(user->RemoveURLByName("B"), S_OK);
  EXPECT_EQ(user->RemoveURL("http://b"), E_FAIL);
  EXPECT_EQ(user->RemoveURL(1), S_OK);
  EXPECT_EQ(user->RemoveURL(1), E_FAIL);
}
