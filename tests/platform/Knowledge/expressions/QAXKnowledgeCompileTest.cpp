/*
 * Checks how expression text is compiled: which texts are refused, with what message and position,
 * and which are accepted and evaluated. Most tests go through a helper that compiles a body with
 * the single name x in scope; the last one builds its own scope to test quoted and non-ASCII
 * names. Errors are stored in the Expression, so a test asks IsValid first and then reads the text
 * and position from GetError. Several tests feed very deep or very long input to show that the
 * parser stays within its limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "KnowledgeTestInstances.h"
#include "QAXKnowledgeExpression.h"
#include "QAXKnowledgeParser.h"

using namespace qax::knowledge;

namespace {
// x is only a name here, with no type attached, so the compiler cannot judge its attributes and
// leaves them to the evaluation.
Expression CompileOverX(const std::string& iBody) {
  NameScope scope;
  scope.Add("x");
  return Expression::Compile(QAXUnicodeString(iBody.c_str()), scope);
}

std::string Repeat(const std::string& iPiece, int iCount) {
  std::string s;
  for (int i = 0; i < iCount; ++i)
    s += iPiece;
  return s;
}
} // namespace

TEST(QAXKnowledgeCompile, InvalidTextsTellWhatAndWhere) {
  // Positions count characters from 0. A text that ends too early is reported at its end ("1 +" at
  // 3), an unclosed bracket or quote where it opens ("min(1, 2" at 3), and a type error at the
  // operator or the called name. Function, method and parameter names respect case. A unit may
  // follow its number after a blank, so in "10 mm mm" only the second mm, at 6, is refused. The
  // range check also covers the unit: 1e308 is a valid number, 1e308km is not.
  struct Row {
    const char* body;
    const char* message; // a piece of the message
    int position;
  } rows[] = {
      {"", "empty expression", 0},
      {"   ", "empty expression", 3},
      {"1 +", "unexpected end of text", 3},
      {"(1 + 2", "unbalanced \"(\"", 0},
      {"min(1, 2", "unbalanced \"(\"", 3},
      {"1 + 2)", "unexpected \")\"", 5},
      {"\"abc", "unclosed string", 0},
      {"x.\"Name\" == \"Bolt", "unclosed string", 12},
      {"`abc", "unclosed quoted name", 0},
      {"x.\"K\" = 1", "\"=\" is not an operator", 6},
      {"y", "unknown name \"y\"", 0},
      {"`x y`", "unknown name \"x y\"", 0},
      {"X.Size", "unknown name \"X\"", 0},
      {"foo(1)", "unknown function \"foo\"", 0},
      {"tostring(1)", "unknown function \"tostring\"", 0},
      {"x.\"Name\".Foo()", "unknown method \"Foo\"", 9},
      {"x.\"Name\".search(\"a\")", "unknown method \"search\"", 9},
      {"min(1)", "\"min\" takes 2 arguments, not 1", 0},
      {"abs(1, 2)", "\"abs\" takes 1 argument, not 2", 0},
      {"\"a\".Length(1)", "\"Length\" takes 0 arguments, not 1", 4},
      {"x.Name.Search()", "\"Search\" takes 1 argument, not 0", 7},
      {"\"a\" + 1", "type error: cannot add a String and an Integer", 4},
      {"1 < \"a\"", "type error: cannot order an Integer and a String", 2},
      {"TRUE < FALSE", "type error: cannot order a Boolean and a Boolean", 5},
      {"\"a\" == 1", "type error: cannot compare a String with an Integer", 4},
      {"TRUE == 1", "type error", 5},
      {"NOT 5", "type error: NOT needs a Boolean, not an Integer", 0},
      {"1 AND TRUE", "type error: AND needs Booleans, not an Integer", 2},
      {"FALSE OR \"a\"", "type error: OR needs Booleans", 6},
      {"1 < NULL", "type error: NULL can only be compared with == or <>", 2},
      {"abs(\"x\")", "type error: abs needs a number, not a String", 0},
      {"min(1, TRUE)", "type error: min needs numbers, not a Boolean", 0},
      {"\"x\".Search(1)", "type error: Search needs Strings, not an Integer", 4},
      {"5.Search(\"a\")", "type error: Search needs Strings, not an Integer", 2},
      {"\"s\".\"K\"", "type error: a String has no attributes", 4},
      {"-\"s\"", "type error: a sign needs a number", 0},
      {"x.\"K\" == (\"a\" - \"b\")", "type error: cannot subtract", 14},
      {"1 < 2 < 3", "comparisons cannot be chained", 6},
      {"NOT NOT TRUE", "NOT must begin a condition", 4},
      {"1 == NOT TRUE", "NOT must begin a condition", 5},
      {"1 + NOT TRUE", "NOT must begin a condition", 4},
      {"--1", "unexpected \"-\"", 1},
      {"10foo", "unknown unit \"foo\"", 2},
      {"10 foo", "unexpected \"foo\"", 3},
      {"10 mm mm", "unexpected \"mm\"", 6},
      {"99999999999", "number out of range", 0},
      {"1e999", "number out of range", 0},
      {"1e308km", "number out of range", 0},
      {"x.", "an attribute name or a method must follow \".\"", 2},
      {"x.AND", "an attribute name or a method must follow \".\"", 2},
      {"x.(1)", "an attribute name or a method must follow \".\"", 2},
      {"1 ,5", "unexpected \",\"", 2},
      {"1,5mm", "unexpected \",\"", 1},
      {"@", "unexpected character \"@\"", 0},
      {"x.\"a\" ; 1", "unexpected character \";\"", 6},
      {"#In", "unexpected \"#In\"", 0},
      {"#Foo", "unknown mark \"#Foo\"", 0},
      {"()", "unexpected \")\"", 1},
      {"x.Size x.Size", "unexpected \"x\"", 7},
      {"(x : #In QAXCatalogChapter ) : BooleanType", "unexpected \":\"", 3},
  };
  for (const Row& r : rows) {
    const Expression e = CompileOverX(r.body);
    EXPECT_FALSE(e.IsValid()) << r.body;
    EXPECT_NE(e.GetError().text.ToUTF8().find(r.message), std::string::npos)
        << r.body << " gave: " << e.GetError().text.ToUTF8();
    EXPECT_EQ(e.GetError().position, r.position) << r.body;
    // The body is compiled without a signature, so its errors must not be marked as lying in one.
    EXPECT_FALSE(e.GetError().inSignature) << r.body;
  }
}

// "1 < NULL" is refused at compile time, but x."A" < NULL passes because the attribute's type is
// not known yet. In "10AND" the letters directly after the number are read as the operator, not as
// an unknown unit as in "10foo".
TEST(QAXKnowledgeCompile, ValidTextsThatAreNotCheckedUntilEvaluation) {
  // Attribute names, and operands that read a name, are left to each evaluation.
  for (const char* body : {"x.\"Unknown attribute\" == 1", "x.Size + \"a\"", "x.\"A\" < NULL",
                           "NOT x.Name", "x.\"Name\".Search(1)", "NULL + 1", "ToString(NULL)",
                           "x.\"A\".\"B\".\"C\"", "x . \"K\"", "x.\"\"", "\n(x.\"Size\"==10)\r\n",
                           "x.\"a\".Search(\"\")>=0", "x.\"Size\"==10AND x.\"Size\"==10"})
    EXPECT_TRUE(CompileOverX(body).IsValid())
        << body << ": " << CompileOverX(body).GetError().text.ToUTF8();
}

TEST(QAXKnowledgeCompile, DepthIsBounded) {
  // Taken from the parser's own limit, so the texts stay too deep if that limit changes. They
  // cover each way to nest: brackets, NOT, signs, attribute chains, method chains, calls and right
  // operands. The method chain repeats deep / 2 times because each piece holds two calls.
  const int deep = Parser::kMaxDepth + 50;
  const std::string tooDeep[] = {
      Repeat("(", deep) + "1" + Repeat(")", deep),
      Repeat("(", 200000),
      Repeat("NOT (", deep) + "TRUE" + Repeat(")", deep),
      Repeat("-(", deep) + "1" + Repeat(")", deep),
      "x" + Repeat(".a", deep),
      "x.\"s\"" + Repeat(".Length().Search(\"a\")", deep / 2),
      Repeat("abs(", deep) + "1" + Repeat(")", deep),
      Repeat("1 + (", deep) + "1" + Repeat(")", deep),
  };
  for (const std::string& body : tooDeep) {
    const Expression e = CompileOverX(body);
    EXPECT_FALSE(e.IsValid()) << body.substr(0, 40);
    EXPECT_EQ(e.GetError().text.ToUTF8(), "expression nested too deeply") << body.substr(0, 40);
  }
  // The lower bound: 200 nested brackets must still compile, so the limit cannot be reduced at
  // will.
  EXPECT_TRUE(CompileOverX(Repeat("(", 200) + "1" + Repeat(")", 200)).IsValid());
}

TEST(QAXKnowledgeCompile, LongFlatTextsCompileAndEvaluate) {
  kelvory::test::Catalog catalog;
  const Value args[] = {Value::OfInstance(&catalog.bolt)};
  Value r;

  // A flat chain must not count as depth. The leading 1 and 99999 repeats give 100000; if each
  // operand added a level, the depth limit would refuse the text.
  Expression sum = CompileOverX("1" + Repeat(" + 1", 99999));
  ASSERT_TRUE(sum.IsValid());
  EXPECT_EQ(sum.Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(r, Value::OfInteger(100000));

  Expression items =
      CompileOverX("(x.\"Size\"==10)" + Repeat(" AND (x.\"Material\"==\"Steel\")", 5000));
  ASSERT_TRUE(items.IsValid());
  EXPECT_EQ(items.Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(r, Value::OfBoolean(true));

  // One literal of 1048576 characters, to show that length alone does not make a text invalid.
  const std::string huge(1 << 20, 'a');
  Expression text = CompileOverX("\"" + huge + "\".Length()");
  ASSERT_TRUE(text.IsValid());
  EXPECT_EQ(text.Evaluate(args, r), EvalStatus::Value);
  EXPECT_EQ(r, Value::OfInteger(1 << 20));

  EXPECT_FALSE(CompileOverX(Repeat(")", 100000)).IsValid());
  // The odd count leaves one quote without a partner.
  EXPECT_FALSE(CompileOverX(Repeat("\"", 100001)).IsValid());
  EXPECT_FALSE(CompileOverX("1" + Repeat(" +", 100000)).IsValid());
  // Clears the errors recorded on the way, so that a later test in the same process does not find
  // them.
  kelvory::test::TakeErrors();
}

TEST(QAXKnowledgeCompile, LongNamesAreCutInMessages) {
  const Expression e = CompileOverX(Repeat("n", 100000) + " + 1");
  ASSERT_FALSE(e.IsValid());
  // An unknown name is cut to its first 64 characters plus "...", which keeps a message short
  // however long the text is. The same bound is checked below for an unknown unit.
  EXPECT_EQ(e.GetError().text.ToUTF8(), "unknown name \"" + Repeat("n", 64) + "...\"");
  EXPECT_LT(CompileOverX("1" + Repeat("u", 100000)).GetError().text.GetLengthInChar(), 100);
}

TEST(QAXKnowledgeCompile, NamesAndIdentifiers) {
  NameScope scope;
  scope.Add("x");
  scope.Add("Hole depth");
  scope.Add("Diamètre");
  scope.Add("_k2");
  // Values are matched to names by the order in which the names were added, so the empty first
  // value belongs to x. The result is 3 * 4 + 5 = 17; adding first would give 27.
  const Value args[] = {Value(), Value::OfInteger(3), Value::OfInteger(4), Value::OfInteger(5)};
  Value r;
  EXPECT_EQ(Expression::Compile("`Hole depth` * Diamètre + _k2", scope).Evaluate(args, r),
            EvalStatus::Value);
  EXPECT_EQ(r, Value::OfInteger(17));
  // A name with a blank is found only in backquotes; without them Hole and depth are two separate
  // words.
  EXPECT_FALSE(Expression::Compile("Hole depth", scope).IsValid());
  // Reserved words in any case
  EXPECT_TRUE(Expression::Compile("tRuE Or nOt FaLsE", scope).IsValid());
  // The literal compiles, but evaluating it gives the status Unknown and not a value.
  EXPECT_EQ(Expression::Compile("Null", scope).Evaluate(args, r), EvalStatus::Unknown);
  EXPECT_FALSE(Expression::Compile("and", scope).IsValid());
}
