/*
 * Builds a message text once and hands it to two outlets: a blocking box, when asked for, and then
 * a log file. The log is written after the box call returns. Each helper returns early when
 * something it needs is missing, so a box that cannot be shown does not stop the log.
 */
#include "QAXCatalogReporter.h"

#include <string>

#include "QAXApplicationFrame.h"
#include "QAXEnvironment.h"
#include "QAXFile.h"
#include "QAXMsgCatalog.h"
#include "QAXPath.h"

namespace {

struct BoxLook {
  const char* titleKey;
  QAXFrmMessageStyle style;
};

// Severity 2 and the default share the error style and differ in the title alone; 1 or 9, for
// example, gives the critical title.
BoxLook LookOfSeverity(int iSeverity) {
  switch (iSeverity) {
  case 2:
    return {"FatalErrorWindow.Title", QAXFrmMessageError};
  case 3:
    return {"WarningWindow.Title", QAXFrmMessageWarning};
  case 4:
    return {"InformationWindow.Title", QAXFrmMessageInformation};
  default:
    return {"CriticalErrorWindow.Title", QAXFrmMessageError};
  }
}

void ShowMessageBox(const QAXString& iCatalog, int iSeverity, const QAXUnicodeString& iText) {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (!frame)
    return;
  QAXDialog* mainWindow = frame->GetMainWindow();
  if (!mainWindow)
    return;
  const BoxLook look = LookOfSeverity(iSeverity);
  const QAXUnicodeString title = QAXMsgCatalog::BuildMessage(iCatalog, look.titleKey, nullptr, 0);
  frame->DisplayBlocked(mainWindow, "ErrorMessage", look.style, iText, title);
}

void WriteErrorLog(const QAXUnicodeString& iText) {
  QAXUnicodeString directory;
  if (const char* variable = QAXGetEnv("QAXErrorLog")) {
    QAXUnicodeString dir, file;
    // With QAXErrorLog set to "/tmp/logs/run.txt" the directory is "/tmp/logs"; the file part
    // "run.txt" is dropped.
    if (SUCCEEDED(QAXSplitPath(QAXUnicodeString(variable), dir, file)))
      directory = dir;
  }
  QAXUnicodeString path;
  if (FAILED(QAXMakePath(directory, "QAXCatalogErrorLog", path)))
    return;
  path.Append(".error");
  unsigned int fd = 0;
  if (FAILED(QAXFOpen(path, "w", &fd)))
    return;
  // The length written counts UTF-8 bytes, not characters: "é" counts as 2.
  const std::string text = iText.ToUTF8();
  QAXFWrite(fd, text.data(), static_cast<int>(text.size()));
  QAXFFlush(fd);
  QAXFClose(fd);
}

} // namespace

void ReportCatalogMessage(const QAXString& iCatalog, const QAXString& iKey, int iSeverity,
                          QAXUnicodeString* iParameter, int iShow) {
  const QAXUnicodeString text =
      QAXMsgCatalog::BuildMessage(iCatalog, iKey, iParameter, iParameter ? 1 : 0);
  if (iShow)
    ShowMessageBox(iCatalog, iSeverity, text);
  WriteErrorLog(text);
}
