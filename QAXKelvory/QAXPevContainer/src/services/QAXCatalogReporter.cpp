/*
 * Builds one message text from a catalog, optionally shows it in a modal box, and then writes it
 * to the error log. The severity only affects the title and style of the box. The log is written
 * whether or not a box was shown, and after the user has closed it.
 */
#include "QAXCatalogReporter.h"

#include <string>

#include "QAXApplicationFrame.h"
#include "QAXDlgNotify.h"
#include "QAXEnvironment.h"
#include "QAXFile.h"
#include "QAXMsgCatalog.h"
#include "QAXPath.h"

namespace {

struct BoxLook {
  const char* titleKey;
  long style;
};

BoxLook LookOfSeverity(int iSeverity) {
  switch (iSeverity) {
  case 2:
    return {"FatalErrorWindow.Title", QAXDlgNfyError};
  case 3:
    return {"WarningWindow.Title", QAXDlgNfyWarning};
  case 4:
    return {"InformationWindow.Title", QAXDlgNfyInformation};
  // Any other value, 1 for example, gets the critical title with the same error style as 2.
  default:
    return {"CriticalErrorWindow.Title", QAXDlgNfyError};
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
  auto* box = new QAXDlgNotify(mainWindow, "ErrorMessage", look.style);
  const QAXUnicodeString title = QAXMsgCatalog::BuildMessage(iCatalog, look.titleKey, nullptr, 0);
  box->DisplayBlocked(iText, title);
  // The toolkit destroys the box later, so it must not be deleted here.
  box->RequestDelayedDestruction();
}

void WriteErrorLog(const QAXUnicodeString& iText) {
  QAXUnicodeString directory;
  if (const char* variable = QAXGetEnv("QAXErrorLog")) {
    QAXUnicodeString dir, file;
    // Only the directory of the variable's path is used: "/tmp/my.log" leads to
    // "/tmp/QAXCatalogErrorLog.error".
    if (SUCCEEDED(QAXSplitPath(QAXUnicodeString(variable), dir, file)))
      directory = dir;
  }
  QAXUnicodeString path;
  if (FAILED(QAXMakePath(directory, "QAXCatalogErrorLog", path)))
    return;
  path.Append(".error");
  unsigned int fd = 0;
  // Mode "w" empties the file, so it holds just the latest message.
  if (FAILED(QAXFOpen(path, "w", &fd)))
    return;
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
