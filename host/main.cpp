// kelvory: the script host. It loads the catalog library through the platform's library loader, as
// the host application does, and runs one subcommand.
//   exit 0 done, 1 failure, 2 usage error, 3 a broken invariant (QAXFatalError).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXDictionaryContents.h"
#include "QAXError.h"
#include "QAXLibraryLoader.h"
#include "QAXSysAssert.h"

namespace kelvory::host {

namespace {

const char* kLibrary = "QAXKelvory";

struct Subcommand {
  const char* name;
  const char* usage;
  int (*run)(int argc, char** argv);
};

// Interfaces and late types that the library registered when it loaded, in registration order.
void PrintRegistry(const char* iLibrary) {
  std::vector<QAXDeclaredInterfaceInfo> interfaces;
  QAXListDeclaredInterfaces(interfaces);
  std::printf("interfaces:\n");
  for (const auto& itf : interfaces)
    if (itf.library == iLibrary)
      std::printf("  %s %s\n", itf.name.c_str(), QAXIIDToString(itf.iid));

  // Late types in the order of their first row, each with its interfaces in row order.
  std::vector<std::pair<std::string, std::vector<std::string>>> lateTypes;
  auto add = [&](const std::string& iLateType, const std::string& iInterface) {
    for (auto& [lateType, itfs] : lateTypes)
      if (lateType == iLateType) {
        itfs.push_back(iInterface);
        return;
      }
    lateTypes.push_back({iLateType, {iInterface}});
  };
  std::vector<QAXDictionaryRowInfo> rows;
  QAXListDictionaryRows(rows);
  for (const auto& row : rows)
    if (row.library == iLibrary)
      add(row.lateType, row.interfaceName);
  std::vector<QAXByNameRowInfo> byName;
  QAXListByNameRows(byName);
  for (const auto& row : byName)
    if (row.library == iLibrary)
      add(row.typeName, row.interfaceName + " (by name)");
  std::printf("late types:\n");
  for (const auto& [lateType, itfs] : lateTypes) {
    std::printf("  %s:", lateType.c_str());
    for (std::size_t i = 0; i < itfs.size(); ++i)
      std::printf("%s %s", i ? "," : "", itfs[i].c_str());
    std::printf("\n");
  }
}

int RunRegistry(int argc, char**) {
  if (argc != 0) {
    std::fprintf(stderr, "kelvory: registry takes no argument\n");
    Usage(stderr);
    return 2;
  }
  if (FAILED(QAXLoadLibrary(kLibrary))) {
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the library cannot be loaded").c_str());
    return 1;
  }
  PrintRegistry(kLibrary);
  std::fflush(stdout);
  if (FAILED(QAXUnloadLibrary(kLibrary))) {
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the library cannot be unloaded").c_str());
    return 1;
  }
  return 0;
}

const Subcommand kSubcommands[] = {
    {"registry", "kelvory registry   list the interfaces and late types the library registers",
     &RunRegistry},
    {"build",
     "kelvory build DESCRIPTION_FILE CATALOG_PATH   a catalog built from a description file "
     "(report beside it)",
     &RunBuildCommand},
    {"export", "kelvory export CATALOG_PATH CSV_PATH   the catalog as a CSV table",
     &RunExportCommand},
    {"dump", "kelvory dump CATALOG_PATH TXT_PATH   the catalog as a text listing", &RunDumpCommand},
    {"query",
     "kelvory query CATALOG_PATH CHAPTER_NAME QUERY_TEXT [--below]   the descriptions the query "
     "selects (--below: in the end chapters below the chapter)",
     &RunQueryCommand},
    {"part",
     "kelvory part PART_PATH TABLE_FILE   a part whose parameters are the table's columns, "
     "with the table as its design table",
     &RunPartCommand},
    {"family",
     "kelvory family CATALOG_PATH PART_PATH [CHAPTER]   a family chapter from the part's design "
     "table",
     &RunFamilyCommand},
    {"resolve",
     "kelvory resolve CATALOG_PATH CHAPTER [MEMBER]   members resolved into part files (their "
     "paths printed)",
     &RunResolveCommand},
};

} // namespace

void Usage(std::FILE* iOut) {
  std::fprintf(iOut, "usage:\n");
  for (const Subcommand& s : kSubcommands)
    std::fprintf(iOut, "  %s\n", s.usage);
  std::fprintf(iOut, "  kelvory --help     show this text\n");
}

namespace {

int Main(int argc, char** argv) {
  if (argc < 2) {
    Usage(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    Usage(stdout);
    return 0;
  }
  for (const Subcommand& s : kSubcommands)
    if (std::strcmp(argv[1], s.name) == 0)
      return s.run(argc - 2, argv + 2);
  std::fprintf(stderr, "kelvory: unknown subcommand \"%s\"\n", argv[1]);
  Usage(stderr);
  return 2;
}

} // namespace

} // namespace kelvory::host

int main(int argc, char** argv) {
  try {
    return kelvory::host::Main(argc, argv);
  } catch (const QAXFatalErrorException& e) {
    std::fprintf(stderr, "kelvory: %s (%s:%d)\n", e.text.c_str(), e.file.c_str(), e.line);
    return 3;
  }
}
