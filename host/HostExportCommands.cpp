// kelvory export CATALOG_PATH CSV_PATH: the CSV export of a catalog file ("catalog_csv").
// kelvory dump CATALOG_PATH TXT_PATH: the text dump of a catalog ("txt").
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXByNameIndex.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXDataExportDestination.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"

namespace kelvory::host {

namespace {

// The output of an export or a dump, checked before anything is loaded or written; false after a
// message.
bool CheckOutput(const char* iCatalog, const char* iOutput) {
  const std::string refusal = OutputRefusal(iOutput, {{"the catalog", iCatalog}});
  if (refusal.empty())
    return true;
  std::fprintf(stderr, "kelvory: %s; nothing is written\n", refusal.c_str());
  return false;
}

} // namespace

int RunExportCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: export takes CATALOG_PATH CSV_PATH\n");
    Usage(stderr);
    return 2;
  }
  if (!CheckOutput(argv[0], argv[1]))
    return 1;
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  auto* exporter =
      static_cast<QAXIExportTypeManager*>(QAXCreateByName("catalog_csv", "QAXIExportTypeManager"));
  if (!exporter) {
    std::fprintf(stderr, "kelvory: the CSV export is not available\n");
    return 1;
  }
  // The catalog opened here first stays in the session: the export then leaves it there and the
  // process ends with it whole, instead of taking it down object by object. A catalog that does
  // not open is the export's to report.
  QAXDocument* opened = nullptr;
  if (FAILED(QAXDocumentServices::OpenDocument(QAXUnicodeString(argv[0]), opened, 0)))
    QAXError::ClearLastError();
  const HRESULT hr = exporter->ExportFromFile(QAXUnicodeString(argv[0]), QAXUnicodeString(argv[1]));
  exporter->Release();
  if (FAILED(hr)) {
    std::fprintf(stderr, "kelvory: %s cannot be exported to %s: %s\n", argv[0], argv[1],
                 LastErrorText("the export failed").c_str());
    return 1;
  }
  return 0;
}

int RunDumpCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: dump takes CATALOG_PATH TXT_PATH\n");
    Usage(stderr);
    return 2;
  }
  if (!CheckOutput(argv[0], argv[1]))
    return 1;
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  OpenCatalog catalog(argv[0]);
  if (!catalog.Document())
    return 1;
  void* found = nullptr;
  static_cast<QAXBaseUnknown*>(catalog.Document())->QueryInterface(IID_QAXIDataObject, &found);
  auto* data = static_cast<QAXIDataObject*>(found);
  if (!data) {
    std::fprintf(stderr, "kelvory: the text dump is not available\n");
    return 1;
  }
  // The dump reports nothing to its caller: whether the file was written tells. A file already
  // there is replaced only by a dump that could open it.
  struct stat before {};
  const bool existed = ::stat(argv[1], &before) == 0;
  QAXDataExportDestination destination{QAXUnicodeString(argv[1])};
  data->WriteData(QAXUnicodeString("txt"), &destination);
  data->Release();
  struct stat after {};
  const bool written =
      ::stat(argv[1], &after) == 0 && S_ISREG(after.st_mode) &&
      (!existed || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
       after.st_mtim.tv_nsec != before.st_mtim.tv_nsec || after.st_size != before.st_size);
  if (!written) {
    std::fprintf(stderr, "kelvory: the dump of %s could not be written to %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}

} // namespace kelvory::host
