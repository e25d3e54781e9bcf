// kelvory export CATALOG_PATH CSV_PATH: the CSV export of a catalog file ("catalog_csv").
// kelvory dump CATALOG_PATH TXT_PATH: the text dump of a catalog ("txt").
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXByNameIndex.h"
#include "QAXDocument.h"
#include "QAXDataExportDestination.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"

namespace kelvory::host {

int RunExportCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: export takes CATALOG_PATH CSV_PATH\n");
    Usage(stderr);
    return 2;
  }
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  auto* exporter =
      static_cast<QAXIExportTypeManager*>(QAXCreateByName("catalog_csv", "QAXIExportTypeManager"));
  if (!exporter) {
    std::fprintf(stderr, "kelvory: the CSV export is not available\n");
    return 1;
  }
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
  // The dump reports nothing to its caller: whether the file was written tells.
  std::error_code ignored;
  std::filesystem::remove(argv[1], ignored);
  QAXDataExportDestination destination{QAXUnicodeString(argv[1])};
  data->WriteData(QAXUnicodeString("txt"), &destination);
  data->Release();
  if (!std::filesystem::is_regular_file(argv[1], ignored)) {
    std::fprintf(stderr, "kelvory: the dump of %s could not be written to %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}

} // namespace kelvory::host
