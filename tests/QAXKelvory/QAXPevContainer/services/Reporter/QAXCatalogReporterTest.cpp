// The common reporter: the box it shows (title and style by severity, under the main window), when
// it shows none, and the error log it always rewrites with the last text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogReporter.h"
#include "KelvoryTestSupport.h"
#include "QAXApplicationFrame.h"
#include "QAXCommand.h"
#include "QAXDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgNotify.h"
#include "QAXMsgCatalog.h"

namespace {

using namespace kelvory::test;

// Also the base name of the .msg file written in SetUp; the two must match for the messages to be
// found.
const char* const kCatalog = "ReporterTestMsg";

class QAXCatalogReporterTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* path = std::getenv("QAXResourcePath");
    // The variable may be unset, and a std::string must not be built from a null pointer.
    _previousPath = path ? path : "";
    std::filesystem::create_directories(_resources.Path() / "msg");
    WriteFile((_resources.Path() / "msg" / (std::string(kCatalog) + ".msg")).string(),
              "CriticalErrorWindow.Title = \"Critical\";\n"
              "FatalErrorWindow.Title = \"Fatal\";\n"
              "WarningWindow.Title = \"Careful\";\n"
              "InformationWindow.Title = \"Note\";\n"
              "Long = \"A rather long first message\";\n"
              "Short = \"Second\";\n"
              "Missing = \"Cannot find /p1\";\n"
              "Percent = \"100%d done %s\";\n");
    // The temporary directory goes in front of the previous path, so the test's catalog is found
    // first while the other resources stay reachable.
    setenv("QAXResourcePath", (_resources.Path().string() + ":" + _previousPath).c_str(), 1);
    setenv("QAXErrorLog", _logs.File("whatever.name").c_str(), 1);
    // Reset after the path has changed, here and in TearDown, so that no message is served from a
    // catalog read under the old path.
    QAXMsgCatalog::Reset();
    QAXMessageBoxLog::Clear();
  }
  void TearDown() override {
    // The frame is stopped first; the flush then destroys what was still waiting for delayed
    // destruction, so no dialog reaches the next test.
    QAXApplicationFrame::Stop();
    QAXDlgDriver::Flush();
    unsetenv("QAXErrorLog");
    setenv("QAXResourcePath", _previousPath.c_str(), 1);
    QAXMsgCatalog::Reset();
    QAXMessageBoxLog::Clear();
  }

  // The file name is fixed. Only the directory comes from the QAXErrorLog variable, which SetUp
  // points at another name in the same place.
  std::string Log() const { return ReadFile(_logs.File("QAXCatalogErrorLog.error")); }

  TempDir _resources, _logs;
  std::string _previousPath;
};

TEST_F(QAXCatalogReporterTest, TheBoxIsTitledAndStyledBySeverity) {
  struct Row {
    int severity;
    const char* title;
    long style;
  };
  // Severities 1 to 4 each have their own title, and 1 and 2 share the error style. Values outside
  // that range, such as 7, 0 and -1, are shown as critical.
  const Row rows[] = {{1, "Critical", QAXDlgNfyError},  {2, "Fatal", QAXDlgNfyError},
                      {3, "Careful", QAXDlgNfyWarning}, {4, "Note", QAXDlgNfyInformation},
                      {7, "Critical", QAXDlgNfyError},  {0, "Critical", QAXDlgNfyError},
                      {-1, "Critical", QAXDlgNfyError}};
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  QAXDialog* main = QAXApplicationFrame::GetFrame()->GetMainWindow();
  for (const Row& row : rows) {
    // Emptied for each row so that the size is 1 and index 0 is this row's box.
    QAXMessageBoxLog::Clear();
    ReportCatalogMessage(kCatalog, "Short", row.severity, nullptr, 1);
    // Fatal, because the next line reads the first entry and there must be one.
    ASSERT_EQ(QAXDlgDriver::MessageBoxes().size(), 1u) << row.severity;
    const QAXMessageBoxLog::Entry& box = QAXDlgDriver::MessageBoxes()[0];
    EXPECT_EQ(box.name, "ErrorMessage") << row.severity;
    EXPECT_EQ(box.father, main) << row.severity;
    EXPECT_EQ(box.title.ToUTF8(), row.title) << row.severity;
    EXPECT_EQ(box.style, row.style) << row.severity;
    EXPECT_EQ(box.text.ToUTF8(), "Second") << row.severity;
    // Closed, and left to the toolkit's delayed destruction.
    EXPECT_NE(QAXDlgDriver::Find("MainWindow/ErrorMessage"), nullptr) << row.severity;
    // Runs the delayed destruction, after which the closed box can no longer be found by its path.
    QAXDlgDriver::Flush();
    EXPECT_EQ(QAXDlgDriver::Find("MainWindow/ErrorMessage"), nullptr) << row.severity;
  }
}

TEST_F(QAXCatalogReporterTest, NoBoxWithoutShowFlagFrameOrMainWindowButTheLogIsWritten) {
  struct Row {
    const char* what;
    int frame; // -1 none, else Start's argument
    int show;
  };
  const Row rows[] = {{"show flag 0", 1, 0}, {"no main window", 0, 1}, {"no frame", -1, 1}};
  for (const Row& row : rows) {
    // With -1 no frame is started, which is a different case from Start(0), where a frame exists
    // but has no main window.
    if (row.frame >= 0) {
      ASSERT_EQ(QAXApplicationFrame::Start(row.frame), S_OK) << row.what;
    }
    QAXUnicodeString name = row.what;
    // The name replaces /p1 in the message, so each row leaves its own text in the log and a
    // leftover from the row before would be noticed.
    ReportCatalogMessage(kCatalog, "Missing", 2, &name, row.show);
    EXPECT_TRUE(QAXDlgDriver::MessageBoxes().empty()) << row.what;
    // Nothing waits for destruction, so no box was created at all, not even one that stayed
    // hidden.
    EXPECT_EQ(QAXCommand::GetDelayedDestructionCount(), 0) << row.what;
    EXPECT_EQ(Log(), std::string("Cannot find ") + row.what) << row.what;
    // Stopped after every row, as the "no frame" row relies on none being left over.
    QAXApplicationFrame::Stop();
  }
}

TEST_F(QAXCatalogReporterTest, TheLogHoldsExactlyTheLastTextInTheVariablesDirectory) {
  // The longer text comes first on purpose: if the file were overwritten without being emptied,
  // "Second" would be followed by the tail of this message.
  ReportCatalogMessage(kCatalog, "Long", 3, nullptr, 0);
  EXPECT_EQ(Log(), "A rather long first message");
  ReportCatalogMessage(kCatalog, "Short", 3, nullptr, 0);
  EXPECT_EQ(Log(), "Second");
  // Never used as a format.
  ReportCatalogMessage(kCatalog, "Percent", 1, nullptr, 0);
  EXPECT_EQ(Log(), "100%d done %s");
  // The file named in the variable is never written: only its directory counts.
  EXPECT_FALSE(std::filesystem::exists(_logs.File("whatever.name")));
  // An unknown key gives an empty text, which empties the log.
  ReportCatalogMessage(kCatalog, "NoSuchKey", 1, nullptr, 0);
  EXPECT_EQ(Log(), "");
}

} // namespace
