// kelvory: the script host. It loads the catalog library through the platform's library loader, as
// the host application does, and runs one subcommand.
//   exit 0 done, 1 failure, 2 usage error, 3 a broken invariant (QAXFatalError).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "HostMemory.h"
#include "QAXDictionaryContents.h"
#include "QAXError.h"
#include "QAXLibraryLoader.h"
#include "QAXSysAssert.h"

namespace kelvory::host {

namespace {

// The same name loads the library, unloads it and selects its rows in PrintRegistry, where it is
// compared with the library name stored in each row.
const char* kLibrary = "QAXKelvory";

// One row of the command table. run receives the arguments after the subcommand's name and returns
// the exit code of the process.
struct Subcommand {
  const char* name;
  const char* usage;
  const char* help; // what it does, in lines of two blanks' indent
  int (*run)(int argc, char** argv);
};

// Interfaces and late types that the library registered when it loaded, in registration order.
void PrintRegistry(const char* iLibrary) {
  // The list functions fill the vectors with rows that may belong to other libraries too, so each
  // loop below filters by library name.
  std::vector<QAXDeclaredInterfaceInfo> interfaces;
  QAXListDeclaredInterfaces(interfaces);
  std::printf("interfaces:\n");
  for (const auto& itf : interfaces)
    if (itf.library == iLibrary)
      std::printf("  %s %s\n", itf.name.c_str(), QAXIIDToString(itf.iid));

  // Late types in the order of their first row, each with its interfaces in row order.
  std::vector<std::pair<std::string, std::vector<std::string>>> lateTypes;
  // Groups interfaces by late type with a linear search over a vector, which keeps the order of
  // first appearance. Rows (A, I1), (B, I2), (A, I3) print as "A: I1, I3" and then "B: I2".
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
  // By-name rows go in after the dictionary rows: a type found in both keeps its earlier place and
  // gets its by-name interfaces at the end, marked as such.
  std::vector<QAXByNameRowInfo> byName;
  QAXListByNameRows(byName);
  for (const auto& row : byName)
    if (row.library == iLibrary)
      add(row.typeName, row.interfaceName + " (by name)");
  std::printf("late types:\n");
  for (const auto& [lateType, itfs] : lateTypes) {
    std::printf("  %s:", lateType.c_str());
    // The separator depends on the index: nothing before the first interface, a comma before the
    // later ones. The blank comes from the format itself, so the first name stands one blank after
    // the colon.
    for (std::size_t i = 0; i < itfs.size(); ++i)
      std::printf("%s %s", i ? "," : "", itfs[i].c_str());
    std::printf("\n");
  }
}

// Loads the library, lists what it registered and unloads it again. A wrong argument count answers
// 2 before anything is loaded; a failed load or unload answers 1.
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
  // Pushes the listing out before unloading starts, so a buffered standard output does not place
  // it after an error message written to stderr.
  std::fflush(stdout);
  // A failed unload makes the command fail although the listing has already been printed.
  if (FAILED(QAXUnloadLibrary(kLibrary))) {
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the library cannot be unloaded").c_str());
    return 1;
  }
  return 0;
}

// The table drives both the dispatch and the help: FindSubcommand searches it, and Usage and
// FullHelp print it in this order. A new subcommand needs a row here and a handler of the same
// signature. Each help text ends with a line break, because the printing formats add just one more
// to make the blank line after it.
const Subcommand kSubcommands[] = {
    {"build", "kelvory build DESCRIPTION_FILE CATALOG_PATH",
     "  Builds a catalog from a description file and saves it under CATALOG_PATH, which ends in\n"
     "  \".catalog\". The report of the build lies beside it (CATALOG_PATH with the extension\n"
     "  \".report\"): every chapter made and every line refused. A failed build prints its first\n"
     "  error, with its line in the description file, and saves nothing. On a terminal the rows\n"
     "  read are shown while the build runs.\n",
     &RunBuildCommand},
    {"query", "kelvory query CATALOG_PATH CHAPTER QUERY [--below]",
     "  Prints the descriptions of the chapter that the query selects, one line each: the name,\n"
     "  then the value of each keyword, tab-separated, after a header line. With --below the\n"
     "  query runs over every end chapter below CHAPTER. A keyword the chapter does not have, or\n"
     "  a value of another magnitude than its keyword's, selects nothing: a warning says so.\n",
     &RunQueryCommand},
    {"export", "kelvory export CATALOG_PATH CSV_PATH",
     "  Writes the catalog as one semicolon-separated table: a row per chapter and description,\n"
     "  a column per keyword, magnitudes in their storage unit (metres, kilograms, ...).\n",
     &RunExportCommand},
    {"dump", "kelvory dump CATALOG_PATH TXT_PATH",
     "  Writes a readable listing of every chapter of the catalog: keywords, descriptions and\n"
     "  their values.\n",
     &RunDumpCommand},
    {"part", "kelvory part PART_PATH TABLE_FILE",
     "  Makes a part document whose parameters are the table's columns, with the table as its\n"
     "  design table.\n",
     &RunPartCommand},
    {"family", "kelvory family CATALOG_PATH PART_PATH [CHAPTER]",
     "  Adds a family chapter made from the part's design table to the catalog: one member per\n"
     "  row, keyed by its part number.\n",
     &RunFamilyCommand},
    {"resolve", "kelvory resolve CATALOG_PATH CHAPTER [MEMBER]",
     "  Resolves one member, or every member, of a family chapter into part files of the\n"
     "  resolved-components directory, and prints the path of each.\n",
     &RunResolveCommand},
    {"ui", "kelvory ui CATALOG_PATH [SCRIPT]",
     "  Opens the catalog in its window, without a screen, and plays the user actions of SCRIPT\n"
     "  (a file, or - for standard input), one a line, printing the snapshots it asks for; with\n"
     "  no script, prints the window as opened. A refused action or an unreadable line ends the\n"
     "  run with its line number.\n",
     &RunUiCommand},
    {"registry", "kelvory registry",
     "  Lists the interfaces and late types that the library registers when it is loaded.\n",
     &RunRegistry},
};

// Shared by Help and FullHelp. The codes must agree with what the handlers and Main return, and
// with the 3 that main returns for a fatal error.
const char* const kExitCodes =
    "exit codes: 0 done, 1 the operation failed, 2 a usage error, 3 a fatal error (a broken\n"
    "internal invariant). Output files are never the input files, and never replace a\n"
    "directory or anything but a regular file.\n";

const char* const kReadMore =
    "The description-file format and the query syntax: README.md of Kelvory, sections \"Writing\n"
    "a description file\" and \"Queries\" (installed as share/doc/Kelvory/README.md).\n";

// The match is exact and case-sensitive, so "exp" does not find "export". The result points into
// the static table and needs no release; null means an unknown name.
const Subcommand* FindSubcommand(const char* iName) {
  for (const Subcommand& s : kSubcommands)
    if (std::strcmp(iName, s.name) == 0)
      return &s;
  return nullptr;
}

bool IsHelp(const char* iArg) {
  return std::strcmp(iArg, "--help") == 0 || std::strcmp(iArg, "-h") == 0;
}

// Help that was asked for goes to standard output, unlike the usage text that goes with an error.
void Help(const Subcommand& iCommand) {
  std::printf("usage: %s\n\n%s\n%s%s", iCommand.usage, iCommand.help, kExitCodes, kReadMore);
}

void FullHelp() {
  std::printf("kelvory: builds, queries and exports component catalogs.\n\n");
  for (const Subcommand& s : kSubcommands)
    std::printf("%s\n%s\n", s.usage, s.help);
  std::printf("kelvory --help, kelvory COMMAND --help   this text, or a command's own\n\n%s%s",
              kExitCodes, kReadMore);
}

} // namespace

// The caller picks the stream; the calls in this file pass stderr together with exit code 2. Being
// outside the unnamed namespace gives it external linkage, and RunRegistry above relies on an
// earlier declaration of it.
void Usage(std::FILE* iOut) {
  std::fprintf(iOut, "usage:\n");
  for (const Subcommand& s : kSubcommands)
    std::fprintf(iOut, "  %s\n", s.usage);
  std::fprintf(iOut, "  kelvory --help | kelvory COMMAND --help\n");
}

namespace {

// Picks the action from argv[1]: no argument is a usage error, a help flag is tested before the
// command table, and an unknown name answers 2 with the usage text.
int Main(int argc, char** argv) {
  if (argc < 2) {
    Usage(stderr);
    return 2;
  }
  if (IsHelp(argv[1])) {
    FullHelp();
    return 0;
  }
  if (const Subcommand* command = FindSubcommand(argv[1])) {
    // The flag counts as a request for help when it is the sole argument of the subcommand. In a
    // longer command line it is passed on to the handler like any other argument.
    if (argc == 3 && IsHelp(argv[2])) {
      Help(*command);
      return 0;
    }
    // Drops the program's and the subcommand's names. For "kelvory build a.txt b.catalog" argc is
    // 4, so the handler gets argc 2 with argv[0] being "a.txt".
    return command->run(argc - 2, argv + 2);
  }
  std::fprintf(stderr, "kelvory: unknown subcommand \"%s\"\n", argv[1]);
  Usage(stderr);
  return 2;
}

} // namespace

} // namespace kelvory::host

int main(int argc, char** argv) {
  // A build's heap is freed and touched again in places (its batch's end, its save): on huge
  // pages each place would be resident 2 MiB at a time, which is the build's peak.
  const bool build = argc > 1 && std::strcmp(argv[1], "build") == 0;
  // Runs before Main so that the heap is set up before the subcommand makes its allocations. The
  // flag is false for a build and true for everything else, including help and usage errors.
  kelvory::host::PrepareHeap(!build);
  try {
    return kelvory::host::Main(argc, argv);
  } catch (const QAXFatalErrorException& e) {
    // A fatal error thrown below Main ends here with the source position it carries. Its own exit
    // code lets a script tell a broken invariant from an ordinary failure, which answers 1.
    std::fprintf(stderr, "kelvory: %s (%s:%d)\n", e.text.c_str(), e.file.c_str(), e.line);
    return 3;
  }
}
