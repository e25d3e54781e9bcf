// kelvory build DESCRIPTION_FILE CATALOG_PATH: a catalog built from a description file and saved
// under the path; its report lies beside it (".report").
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXIACatalogDocument.h"
#include "QAXProgress.h"

namespace kelvory::host {

namespace {

class Bstr {
public:
  explicit Bstr(const char* iText) { QAXUnicodeString(iText).ConvertToBSTR(&_b); }
  ~Bstr() { QAXSysFreeString(_b); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  const BSTR& get() const { return _b; }

private:
  BSTR _b = nullptr;
};

// The report path the build writes: the file-name part's extension replaced by "report".
std::string ReportPath(const std::string& iCatalog) {
  const std::size_t slash = iCatalog.find_last_of("/\\");
  const std::size_t dot = iCatalog.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1))
    return iCatalog + ".report";
  return iCatalog.substr(0, dot) + ".report";
}

// While it lives, the build's progress on a terminal: the rows read, on one line rewritten at most
// four times a second, and cleared at the end. Nothing when standard error is not a terminal, nor
// for a build that ends within the first quarter of a second.
class TerminalProgress {
public:
  TerminalProgress() : _active(::isatty(STDERR_FILENO) == 1) {
    if (_active)
      QAXSetProgressHandler(&Show, this);
  }
  ~TerminalProgress() {
    if (!_active)
      return;
    QAXSetProgressHandler(nullptr, nullptr);
    if (_shown) {
      std::fputs("\r\033[K", stderr);
      std::fflush(stderr);
    }
  }
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

private:
  static void Show(const char* iWhat, long long iCount, void* iData) {
    auto* self = static_cast<TerminalProgress*>(iData);
    const auto now = std::chrono::steady_clock::now();
    if (now - self->_last < std::chrono::milliseconds(250))
      return;
    self->_last = now;
    self->_shown = true;
    std::fprintf(stderr, "\r\033[Kkelvory: %lld %s read", iCount, iWhat);
    std::fflush(stderr);
  }

  bool _active;
  bool _shown = false;
  std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

// The files of a build, checked before anything is loaded or written; false after a message.
bool CheckBuildFiles(const char* iDescription, const char* iCatalog, const std::string& iReport) {
  std::string refusal = InputRefusal(iDescription);
  const InputFile description{"the description file", iDescription};
  if (refusal.empty())
    refusal = OutputRefusal(iCatalog, {description});
  if (refusal.empty())
    refusal = OutputRefusal(iReport.c_str(), {description});
  if (refusal.empty())
    return true;
  std::fprintf(stderr, "kelvory: %s; the catalog is not built\n", refusal.c_str());
  return false;
}

// After a failed build: its first error, and the report when this build wrote one.
void TellFailure(const std::string& iReport) {
  std::string text = "the catalog could not be built";
  bool reported = true;
  if (QAXError* error = QAXError::QAXGetLastError()) {
    const std::string message = error->GetNLSMessage().ToUTF8();
    if (!message.empty())
      text = message;
    reported = error->GetMsgId() != "ReportNotCreated.ErrorMessage";
    error->Release();
  }
  std::fprintf(stderr, "kelvory: %s\n", text.c_str());
  if (reported && InputRefusal(iReport.c_str()).empty())
    std::fprintf(stderr, "kelvory: the catalog is not built; see the report %s\n", iReport.c_str());
}

} // namespace

int RunBuildCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: build takes DESCRIPTION_FILE CATALOG_PATH\n");
    Usage(stderr);
    return 2;
  }
  const std::string report = ReportPath(argv[1]);
  if (!CheckBuildFiles(argv[0], argv[1], report))
    return 1;
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  QAXDocument* document = nullptr;
  if (FAILED(QAXDocumentServices::New("catalog", document)) || !document) {
    std::fprintf(stderr, "kelvory: %s\n",
                 LastErrorText("a catalog document cannot be made").c_str());
    return 1;
  }
  const IID* iid = LibraryIID("IID_QAXIACatalogDocument");
  void* found = nullptr;
  if (iid)
    static_cast<QAXBaseUnknown*>(document)->QueryInterface(*iid, &found);
  auto* automation = static_cast<QAXIACatalogDocument*>(found);
  if (!automation) {
    std::fprintf(stderr, "kelvory: the catalog builder is not available\n");
    QAXDocumentServices::Remove(document);
    return 1;
  }
  const Bstr description(argv[0]), catalog(argv[1]);
  QAXError::ClearLastError();
  HRESULT hr = E_FAIL;
  {
    TerminalProgress progress;
    hr = automation->CreateCatalogFromcsv(description.get(), catalog.get());
  }
  automation->Release();
  // The document stays in the session: it goes with the process, not object by object.
  if (FAILED(hr)) {
    TellFailure(report);
    return 1;
  }
  return 0;
}

} // namespace kelvory::host
