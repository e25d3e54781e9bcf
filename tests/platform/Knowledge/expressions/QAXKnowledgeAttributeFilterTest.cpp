/*
 * Checks AttributeFilter, which answers simple Boolean queries by reading attributes directly
 * instead of running the compiled function. A query is compiled to a Function, AttributeFilter::Of
 * derives a filter from it, and the filter asks a callback for each attribute value by name index.
 * Its answer is True, False or Evaluate, the last leaving the instance to the full evaluation. The
 * tests cover which queries yield a valid filter, that a definite answer agrees with
 * Function::IsTrue, and that attributes are read in evaluation order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnowledgeTestInstances.h"
#include "QAXKnowledgeAttributeFilter.h"
#include "QAXKnowledgeFunction.h"

using namespace qax::knowledge;
using kelvory::test::TakeErrors;
using Answer = AttributeFilter::Answer;

namespace {
const char* kQuerySignature = "(x : #In QAXCatalogChapter ) : BooleanType \n";

// Gives each test the types for compiling, a catalog of sample instances, and an extra instance
// whose values sit at the edges of comparisons.
class QAXKnowledgeAttributeFilter : public ::testing::Test {
protected:
  void SetUp() override {
    // The error manager is one object for the whole process, so it is reset before and after each
    // test; otherwise errors left by one test would show up in the next.
    QAXLifErrorManager::Instance()->Reset();
    // Values at the edges of the comparisons: within the tolerance, a prefix, a longer text.
    near.Set("Diameter", Value::OfReal(0.004 * (1 - 1e-13)));
    near.Set("Material", Value::OfString("Stee"));
    near.Set("Size", Value::OfReal(10.0));
    // Active is an Integer here, so comparing it with TRUE meets operands of different kinds.
    near.Set("Active", Value::OfInteger(1));
    // The trailing blank makes this text one character longer than "Bolt M10", so a comparison
    // that stopped at the shorter length would wrongly call them equal.
    near.Set("Name", Value::OfString("Bolt M10 "));
    near.Set("Grade", Value::OfString("A2"));
  }
  void TearDown() override { QAXLifErrorManager::Instance()->Reset(); }

  Function Compile(const char* iBody) { return Function::Compile(kQuerySignature, iBody, types); }

  // The filter's answer over iInstance; oRead: the names it asked for, in order.
  static Answer Test(const AttributeFilter& iFilter, InstanceAccess& iInstance,
                     std::vector<std::string>* oRead = nullptr) {
    // Declared outside the callback so that it lasts for the whole filter run: a result that
    // refers to it does not dangle once the callback returns. Each read uses it again.
    Value scratch;
    return iFilter.Test([&](int iName) {
      const AttributeName& name = iFilter.GetName(iName);
      if (oRead)
        oRead->push_back(name.GetText().ToUTF8());
      return iInstance.FindAttribute(name, scratch);
    });
  }

  kelvory::test::QueryTypes types;
  kelvory::test::Catalog catalog;
  MapInstance near;
};
} // namespace

TEST_F(QAXKnowledgeAttributeFilter, OnlyComparisonsOfAttributesWithLiteralsAreFilters) {
  // A filter needs one parameter, a Boolean result and conditions that set an attribute against a
  // literal, on either side, or use the attribute bare. A signed number such as -10 still counts
  // as a literal, while NULL, arithmetic, calls, a second attribute or an attribute of an
  // attribute rule the filter out. A body that does not compile gives an invalid filter too.
  struct Row {
    const char* signature;
    const char* body;
    bool filter;
  } rows[] = {
      {kQuerySignature, "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")", true},
      {kQuerySignature, "\"Steel\" == x.\"Material\" OR NOT (x.\"Size\" < 3)", true},
      {kQuerySignature, "x.\"Active\" AND x.Size <> 1.5", true},
      {kQuerySignature, "x.\"Active\"", true},
      {kQuerySignature, "x.\"Diameter\" == NULL", false},
      {kQuerySignature, "x.\"Size\" == x.\"D\"", false},
      {kQuerySignature, "x.\"Size\" + 1 == 11", false},
      {kQuerySignature, "x.\"Size\" == -10", true},
      {kQuerySignature, "abs(x.\"Size\") == 10", false},
      {kQuerySignature, "1 == 1", false},
      {kQuerySignature, "x.\"Size\".\"Size\" == 1", false},
      {"(x : QAXCatalogChapter) : IntegerType", "x.\"Size\"", false},
      {"(x : QAXCatalogChapter, k : RealType) : BooleanType", "x.\"Size\" == 10", false},
      {kQuerySignature, "(x.\"Size\"==", false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(AttributeFilter::Of(Function::Compile(r.signature, r.body, types)).IsValid(),
              r.filter)
        << r.body;
  // Each name once, whatever the number of reads.
  const AttributeFilter twice = AttributeFilter::Of(Compile("x.Size > 1 AND x.Size < 20"));
  ASSERT_TRUE(twice.IsValid());
  EXPECT_EQ(twice.GetNameCount(), 1);
}

TEST_F(QAXKnowledgeAttributeFilter, AnswersAsTheEvaluationOrLeavesItToIt) {
  // Where the filter answers, IsTrue gives the same answer and records nothing; every case that
  // records an error (a missing value, operands that do not compare) is left to the evaluation.
  const char* bodies[] = {
      "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")",
      "x.\"Diameter\" <= 4mm OR x.\"Material\" > \"Brass\"",
      "4mm < x.\"Diameter\"",
      "x.\"Material\" == \"Brass\" OR x.\"Name\" <> \"Nut M8\"",
      "NOT (x.\"Size\" == 10) AND x.\"Missing\" == 1",
      "x.\"Missing\" == 1 OR x.\"Size\" == 10",
      "x.\"Size\" >= 10.0 AND x.\"Size\" < 11",
      "x.\"Active\" == TRUE",
      "x.\"Active\" < TRUE",
      "x.\"Active\" OR x.\"Size\" == 8",
      "x.\"Material\" == 1",
      "x.\"Name\" >= \"Bolt M10\"",
      // Texts equal or not by their units: in the first word, the last, the one they share,
      // shorter than a word.
      "x.\"Name\" == \"Bolt M10\"",
      "x.\"Name\" == \"Bolt M1O\"",
      "x.\"Name\" <> \"Bolt_M10\"",
      "x.\"Name\" == \"Bolt M10 \" OR x.\"Name\" == \"Nut M9\"",
      "x.\"Name\" == \"Bolt M10  \"",
      "\"Stee\" <> x.\"Material\"",
      "x.\"Grade\" == \"A2\" OR x.\"Grade\" == \"A\"",
      "x.\"Grade\" <> \"A4\"",
      "x.\"Material\" < \"Steel\" OR x.\"Material\" > \"Brasss\"",
      // Reals with a real literal on either side, at the tolerance; with an integer literal.
      "4mm <= x.\"Diameter\" AND 4mm == x.\"Diameter\"",
      "x.\"Diameter\" > 4mm OR 10mm > x.\"Diameter\"",
      "x.\"Diameter\" <> 0.01",
      "x.\"Diameter\" > 0 AND x.\"Size\" >= 10",
  };
  // Both outcomes must occur at least once. Without this check the test would also pass for a
  // filter that leaves everything to the evaluation.
  bool answered = false, left = false;
  for (const char* body : bodies) {
    const Function f = Compile(body);
    const AttributeFilter filter = AttributeFilter::Of(f);
    ASSERT_TRUE(filter.IsValid()) << body;
    for (InstanceAccess* instance : {(InstanceAccess*)&catalog.bolt, (InstanceAccess*)&catalog.nut,
                                     (InstanceAccess*)&catalog.empty, (InstanceAccess*)&near}) {
      const Value x[] = {Value::OfInstance(instance)};
      const bool selected = f.IsTrue(x);
      // Taken before the filter runs and before the branch that skips to the next instance, so the
      // errors belong to this evaluation alone and none carry over to a later one.
      const std::string errors = TakeErrors();
      const Answer answer = Test(filter, *instance);
      if (answer == Answer::Evaluate) {
        left = true;
        continue;
      }
      answered = true;
      EXPECT_EQ(answer == Answer::True, selected) << body;
      EXPECT_EQ(errors, "") << body;
    }
  }
  EXPECT_TRUE(answered && left);
}

TEST_F(QAXKnowledgeAttributeFilter, ReadsWhatTheEvaluationReadsInItsOrder) {
  // Bolt has Size 10, so "Size == 10 OR ..." is settled after one read and Missing is not asked
  // for. With Missing first the answer is Evaluate at once, although Size would make the condition
  // true: the evaluation would record an error there, and the filter must not hide it. In the
  // fourth row the NOT gives false, L passes and D fails, hence three reads and False.
  struct Row {
    const char* body;
    Answer answer;
    std::vector<std::string> read;
  } rows[] = {
      {"x.\"Size\" == 10 OR x.\"Missing\" == 1", Answer::True, {"Size"}},
      {"x.\"Size\" == 8 AND x.\"Missing\" == 1", Answer::False, {"Size"}},
      {"x.\"Missing\" == 1 OR x.\"Size\" == 10", Answer::Evaluate, {"Missing"}},
      {"NOT (x.\"Material\" == \"Steel\") OR (x.L < 5 AND x.D > 12)",
       Answer::False,
       {"Material", "L", "D"}},
      {"x.\"Material\" == 1 AND x.Size == 10", Answer::Evaluate, {"Material"}},
  };
  for (const Row& r : rows) {
    const AttributeFilter filter = AttributeFilter::Of(Compile(r.body));
    ASSERT_TRUE(filter.IsValid()) << r.body;
    std::vector<std::string> read;
    EXPECT_EQ(Test(filter, catalog.bolt, &read), r.answer) << r.body;
    EXPECT_EQ(read, r.read) << r.body;
  }
}
