// kelvory build DESCRIPTION_FILE CATALOG_PATH: a catalog built from a description file and saved
// under the path; its report lies beside it (".report").
#include <cstdio>
#include <string>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIACatalogDocument.h"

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

} // namespace

int RunBuildCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: build takes DESCRIPTION_FILE CATALOG_PATH\n");
    Usage(stderr);
    return 2;
  }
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
  const HRESULT hr = automation->CreateCatalogFromcsv(description.get(), catalog.get());
  automation->Release();
  // The document stays in the session: it goes with the process, not object by object.
  const std::string report = ReportPath(argv[1]);
  if (FAILED(hr)) {
    std::fprintf(stderr, "kelvory: the catalog could not be built from %s; see %s\n", argv[0],
                 report.c_str());
    return 1;
  }
  return 0;
}

} // namespace kelvory::host
