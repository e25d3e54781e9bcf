// Batches of feature-model changes: work deferred to the end of the outermost batch, once per
// owner, in the order deferred.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "QAXSpecChangeBatch.h"

namespace {

// Checks the life of deferred work: AtEnd queues a callback under an owner's address while a batch
// is open, and the destructor of the outermost batch runs the queue. Outside a batch AtEnd returns
// false and drops the work. An owner keeps its first callback and its first place, so second,
// first, second again runs as second, first. The later tests cover Forget and callbacks that
// throw.
TEST(ChangeBatchTest, WorkWaitsForTheOutermostBatchAndRunsOncePerOwnerInOrder) {
  std::vector<std::string> ran;
  int first = 0, second = 0;
  EXPECT_FALSE(QAXSpecChangeBatch::IsOpen());
  EXPECT_FALSE(QAXSpecChangeBatch::AtEnd(&first, [&] { ran.push_back("not kept"); }));
  {
    QAXSpecChangeBatch outer;
    EXPECT_TRUE(QAXSpecChangeBatch::AtEnd(&second, [&] { ran.push_back("second"); }));
    {
      QAXSpecChangeBatch inner;
      EXPECT_TRUE(QAXSpecChangeBatch::IsOpen());
      EXPECT_TRUE(QAXSpecChangeBatch::AtEnd(&first, [&] { ran.push_back("first"); }));
      EXPECT_TRUE(QAXSpecChangeBatch::AtEnd(&second, [&] { ran.push_back("second again"); }));
    }
    EXPECT_TRUE(ran.empty());
  }
  EXPECT_FALSE(QAXSpecChangeBatch::IsOpen());
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
}

TEST(ChangeBatchTest, ForgottenWorkDoesNotRun) {
  std::vector<std::string> ran;
  int gone = 0, kept = 0;
  {
    QAXSpecChangeBatch batch;
    // Queued ahead of gone's work, so this callback runs first and withdraws an entry still
    // waiting in the queue being run.
    QAXSpecChangeBatch::AtEnd(&kept, [&] {
      ran.push_back("kept");
      QAXSpecChangeBatch::Forget(&gone); // an owner that ends while the batch closes
    });
    QAXSpecChangeBatch::AtEnd(&gone, [&] { ran.push_back("gone"); });
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
  {
    QAXSpecChangeBatch batch;
    QAXSpecChangeBatch::AtEnd(&gone, [&] { ran.push_back("gone"); });
    QAXSpecChangeBatch::Forget(&gone);
  }
  // Still the single entry from the first batch: work forgotten before the close does not run
  // either.
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST(ChangeBatchTest, WorkThatThrowsLeavesTheRestToRunAndIsThrownAgain) {
  std::vector<std::string> ran;
  int a = 0, b = 0;
  // The batch lives inside a lambda so that its destructor, which throws here, runs within
  // EXPECT_THROW.
  auto close = [&] {
    QAXSpecChangeBatch batch;
    QAXSpecChangeBatch::AtEnd(&a, [] { throw std::runtime_error("a"); });
    QAXSpecChangeBatch::AtEnd(&b, [&] { ran.push_back("b"); });
  };
  EXPECT_THROW(close(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(QAXSpecChangeBatch::IsOpen());
}

TEST(ChangeBatchTest, ABatchClosedByAnExceptionRunsItsWorkAndLetsTheExceptionGoOn) {
  std::vector<std::string> ran;
  int a = 0;
  try {
    QAXSpecChangeBatch batch;
    QAXSpecChangeBatch::AtEnd(&a, [&] {
      ran.push_back("a");
      // Thrown while runtime_error is already unwinding the stack; letting it leave the destructor
      // would end the program, so the batch has to hold it back.
      throw std::logic_error("while unwinding");
    });
    throw std::runtime_error("operation failed");
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "operation failed");
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

} // namespace
