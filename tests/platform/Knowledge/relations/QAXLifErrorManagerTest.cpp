/*
 * Exercises the manager that collects evaluation errors in nested scopes. An error goes to the
 * innermost open scope, where HandleErrorClass() counts and uses up the errors matching a class
 * and a minimum level. Closing a scope passes the unhandled ones of sufficient level outwards, and
 * from the outermost scope they reach Reported() and the trace. The manager is a single shared
 * object, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXFepEvalContextImpl.h"
#include "QAXLifErrorManager.h"
#include "QAXTrace.h"

namespace {
const char* kEval = "QAXLifEvaluationError";
const char* kUnset = "QAXLifEvalUnsetError";

class QAXLifErrorManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    m = QAXLifErrorManager::Instance();
    m->Reset();
  }
  void TearDown() override {
    // This must come first: while the switch is on, Instance() returns null and the reset below
    // would go through a null pointer.
    QAXLifErrorManager::SetMissingForTests(false);
    QAXLifErrorManager::Instance()->Reset();
    // The sink set by the tracing test captures a local vector by reference, so it must not
    // outlive that test.
    QAXTrace::SetSink({});
  }
  std::vector<int> ReportedLevels() const {
    std::vector<int> levels;
    for (const auto& r : m->Reported())
      levels.push_back(r.level);
    return levels;
  }
  QAXLifErrorManager* m = nullptr;
};
} // namespace

TEST_F(QAXLifErrorManagerTest, HandleCountsByClassWithInclusionAndLevel) {
  m->OpenScope();
  m->AddError(kEval, 2, "e");
  m->AddError(kUnset, 2, "u");
  m->AddError(kUnset, 1, "low");
  m->AddError("QAXOtherError", 3, "other");
  // The level is a lower bound, so this takes u at level 2 and leaves low at level 1. The later
  // ask with level 0 picks that one up, since an unset error also counts as an evaluation error.
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 1);
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 0) << "handled once";
  EXPECT_EQ(m->HandleErrorClass(kEval, 2, nullptr), 1) << "the unset one is already handled";
  EXPECT_EQ(m->HandleErrorClass(kEval, 0, nullptr), 1) << "the level-1 unset error";
  EXPECT_EQ(m->HandleErrorClass("QAXOtherError", 2, nullptr), 1);
  EXPECT_EQ(m->HandleErrorClass(nullptr, 0, nullptr), 0);
  // Level 0 would pass on anything left, so an empty report proves that the asks used up all four
  // errors.
  m->CloseScope(0);
  EXPECT_TRUE(m->Reported().empty()) << "handled errors are not passed on";
}

// Asked again and again as a walk asks after every row: errors added between two asks, asks of
// another class or level in between, and errors an inner scope passes on are each counted once,
// and those no ask matched are passed on.
TEST_F(QAXLifErrorManagerTest, RepeatedHandlingCountsEachNewErrorOnce) {
  m->OpenScope();
  m->AddError(kEval, 2, "e1");
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 0);
  m->AddError(kUnset, 2, "u1");
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 1);
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 0);
  m->AddError(kUnset, 1, "low");
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 0) << "below the level";
  // Lowering the level must go back to low, which the previous ask passed over.
  EXPECT_EQ(m->HandleErrorClass(kUnset, 1, nullptr), 1) << "another level looks again";
  m->OpenScope();
  m->AddError(kUnset, 2, "inner");
  m->CloseScope(2);
  EXPECT_EQ(m->HandleErrorClass(kUnset, 1, nullptr), 1) << "passed on by the inner scope";
  m->AddError(kEval, 2, "e2");
  EXPECT_EQ(m->HandleErrorClass(kUnset, 1, nullptr), 0);
  // These are e1 and e2. The unset errors in between also belong to this class but were already
  // handled.
  EXPECT_EQ(m->HandleErrorClass(kEval, 2, nullptr), 2) << "another class looks at every error";
  // No later ask matches e3, because the last one looks for unset errors, so it is the single
  // error left to report.
  m->AddError(kEval, 3, "e3");
  m->AddError(kUnset, 2, "u2");
  EXPECT_EQ(m->HandleErrorClass(kUnset, 2, nullptr), 1);
  m->CloseScope(0);
  ASSERT_EQ(m->Reported().size(), 1u);
  EXPECT_EQ(m->Reported()[0].text.ToUTF8(), "e3");
}

TEST_F(QAXLifErrorManagerTest, EvaluationClassIncludesUnset) {
  EXPECT_TRUE(QAXLifErrorManager::IsOfClass(kUnset, kEval));
  EXPECT_TRUE(QAXLifErrorManager::IsOfClass(kEval, kEval));
  EXPECT_FALSE(QAXLifErrorManager::IsOfClass(kEval, kUnset));
  EXPECT_FALSE(QAXLifErrorManager::IsOfClass("QAXOtherError", kEval));
  m->OpenScope();
  m->AddError(kEval, 2, "e");
  m->AddError(kUnset, 2, "u");
  // An equal error is not merged with the one before it, so the count is 1 + 2 = 3.
  m->AddError(kUnset, 2, "u");
  EXPECT_EQ(m->HandleErrorClass(kEval, 2, nullptr), 3);
}

TEST_F(QAXLifErrorManagerTest, CloseScopePassesOnAtLeastItsLevel) {
  m->OpenScope();
  m->OpenScope();
  m->AddError(kEval, 2, "two");
  m->AddError(kEval, 4, "four");
  m->AddError(kEval, 5, "five");
  // The level is inclusive: two is dropped, while four and five move to the outer scope and are
  // not reported yet.
  m->CloseScope(4);
  EXPECT_TRUE(m->Reported().empty());
  EXPECT_EQ(m->GetScopeCount(), 1);
  EXPECT_EQ(m->HandleErrorClass(kEval, 5, nullptr), 1) << "only five reached the outer scope";
  // Handling took five away, and four is at least 2, so it alone reaches the report.
  m->CloseScope(2);
  EXPECT_EQ(ReportedLevels(), std::vector<int>({4}));
  EXPECT_EQ(m->Reported()[0].text.ToUTF8(), "four");
}

TEST_F(QAXLifErrorManagerTest, UnbalancedCallsAreTolerated) {
  m->CloseScope(2);
  m->CloseScope(0);
  EXPECT_EQ(m->GetScopeCount(), 0);
  EXPECT_EQ(m->HandleErrorClass(kEval, 0, nullptr), 0);
  // With no scope open there is nobody to handle the error, so it is reported at once.
  m->AddError(kEval, 2, "no scope");
  EXPECT_EQ(ReportedLevels(), std::vector<int>({2}));

  m->OpenScope();
  m->OpenScope();
  m->OpenScope();
  m->AddError(kEval, 2, "deep");
  m->AddError(kEval, 1, "dropped");
  // Called without a level, this keeps deep at level 2 and drops the one at level 1. The report
  // then holds two errors, counting the one added without a scope.
  m->CloseAllScopes();
  EXPECT_EQ(m->GetScopeCount(), 0);
  EXPECT_EQ(ReportedLevels(), std::vector<int>({2, 2}));
}

TEST_F(QAXLifErrorManagerTest, ReportedErrorsAreTraced) {
  std::vector<std::string> lines;
  // Other traces may use the same sink, so lines are filtered by trace name.
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "QAXLifErrors")
      lines.push_back(iLine);
  });
  m->OpenScope();
  m->AddError(kUnset, 2, "attribute \"Size\" has no value", 3);
  m->AddError(kEval, 1, "below the level");
  EXPECT_TRUE(lines.empty()) << "nothing is reported while the scope is open";
  // The error at level 1 is dropped on closing, so it leaves no trace line either. The traced line
  // carries class, level, position and text.
  m->CloseScope(2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "QAXLifEvalUnsetError level 2 at 3: attribute \"Size\" has no value");
  ASSERT_EQ(m->Reported().size(), 1u);
  EXPECT_EQ(m->Reported()[0].position, 3);
}

TEST_F(QAXLifErrorManagerTest, MissingHookAndEvalContext) {
  QAXLifErrorManager::SetMissingForTests(true);
  EXPECT_EQ(QAXLifErrorManager::Instance(), nullptr);
  QAXLifErrorManager::SetMissingForTests(false);
  // Switching the manager off hides it without destroying it: the same object comes back.
  EXPECT_EQ(QAXLifErrorManager::Instance(), m);

  // A default context has no relation and source kind 0.
  const QAXFepEvalContextImpl none;
  EXPECT_EQ(none.GetRelation(), nullptr);
  EXPECT_EQ(none.GetSourceKind(), 0);
  const QAXFepEvalContextImpl kind(nullptr, 3);
  EXPECT_EQ(kind.GetSourceKind(), 3);
}
