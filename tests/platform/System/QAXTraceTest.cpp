// A trace tells whether a line written now reaches anyone: the test sink always, its destination
// only when it is enabled and writes to one.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QAXTrace.h"

namespace {

class TraceTest : public ::testing::Test {
protected:
  void TearDown() override { QAXTrace::SetSink(nullptr); }
};

TEST_F(TraceTest, IsListenedWhileASinkOrAnEnabledDestinationTakesItsLines) {
  QAXTrace toStderr("TraceTestToStderr", "", 0, "STDERR", 64);
  QAXTrace nowhere("TraceTestNowhere", "", 0, "", 64);
  // The enabling is the environment's: QAX_TRACE may name every trace.
  EXPECT_EQ(toStderr.IsListened(), toStderr.IsEnabled());
  EXPECT_FALSE(nowhere.IsListened()) << "enabled or not, it has no destination";

  std::vector<std::string> lines;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    lines.push_back(std::string(iName) + ": " + iLine);
  });
  EXPECT_TRUE(toStderr.IsListened());
  EXPECT_TRUE(nowhere.IsListened());
  nowhere << "line " << 1 << QAXTraceEndLine;
  EXPECT_EQ(lines, std::vector<std::string>({"TraceTestNowhere: line 1"}));

  QAXTrace::SetSink(nullptr);
  EXPECT_FALSE(nowhere.IsListened());
  nowhere << "dropped" << QAXTraceEndLine;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    lines.push_back(std::string(iName) + ": " + iLine);
  });
  nowhere << "next" << QAXTraceEndLine;
  EXPECT_EQ(lines, std::vector<std::string>({"TraceTestNowhere: line 1", "TraceTestNowhere: next"}))
      << "a line nobody took is gone, not kept for the next";
}

} // namespace
