// The CSV export of a catalog against the sqlite3 command writing the same rows out of a table:
// a root chapter leading to one end chapter of 8 keywords (two of each kind but Boolean, one
// Length) and n descriptions, each valued for every keyword. Only the export is measured; the
// catalog and the table are made beforehand. The export of 10 000 descriptions shows how its
// time grows with the rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIExportTypeManager.h"
#include "QAXILinkableObject.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXByNameIndex.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

// The order is shared by index with Values, Shown, the columns of MakeTable and the cells of the
// exported line, so a change here must be made in all of them.
const char* const kKeywords[8][2] = {
    {"Size", "Integer"},  {"Count", "Integer"}, {"Load", "Real"},      {"Mass", "Real"},
    {"Series", "String"}, {"Finish", "String"}, {"Coated", "Boolean"}, {"Length", "Length"}};

// The texts written for description i, keyword by keyword, and as the export shows them.
std::vector<std::string> Values(int i) {
  // For i = 100 this gives 3, 9, 0.5, 0.25, DIN 920, black, true and 0.02.
  return {std::to_string(i % 97),
          std::to_string(i % 13),
          std::to_string(i % 50) + ".5",
          "0.25",
          "DIN " + std::to_string(900 + i % 40),
          i % 2 ? "zinc" : "black",
          i % 3 ? "true" : "false",
          "0.0" + std::to_string(1 + i % 9)};
}
// Brings the two Real texts to five decimals and puts a space after the Length. For i = 100, "0.5"
// becomes "0.50000" and "0.02" becomes "0.02 ". Four zeros are enough because Values writes that
// Real with exactly one decimal.
std::vector<std::string> Shown(int i) {
  std::vector<std::string> v = Values(i);
  v[2] += "0000";
  v[3] = "0.25000";
  v[7] += " ";
  return v;
}

// A catalog document of n descriptions in "Root#Parts".
QAXDocument* MakeCatalog(int n, const std::string& iPath) {
  // Returns null when the container offers no chapter factory, which the benchmark reports as an
  // error.
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  QAXDocumentServices::SaveAs(doc, QAXUnicodeString(iPath.c_str()));
  QAXInit* init = Ask<QAXInit>(doc, IID_QAXInit);
  QAXBaseUnknown* container = init ? init->GetRootContainer("QAXIContainer") : nullptr;
  if (init)
    init->Release();
  auto* factory =
      Ask<QAXICatalogChapterFactory>(container, LibraryIID("IID_QAXICatalogChapterFactory"));
  if (container)
    container->Release();
  if (!factory)
    return nullptr;
  QAXICatalogChapter *root = nullptr, *parts = nullptr;
  factory->CreateChapter(QAXUnicodeString("Root"), 0, root);
  factory->CreateChapter(QAXUnicodeString("Parts"), 1, parts);
  factory->Release();
  for (const auto& keyword : kKeywords) {
    QAXICatalogKeyword* made = nullptr;
    parts->AddKeyword(QAXUnicodeString(keyword[0]), QAXUnicodeString(keyword[1]), made);
    if (made)
      made->Release();
  }
  // Names run from P1 to Pn, the same numbers that MakeTable puts in its paths and
  // ExportLooksRight expects in the last line.
  for (int i = 1; i <= n; ++i) {
    QAXICatalogDescription* description = nullptr;
    parts->AddDescription(description, nullptr);
    std::string name = "P";
    name += std::to_string(i);
    description->SetName(QAXUnicodeString(name.c_str()));
    const std::vector<std::string> values = Values(i);
    for (int k = 0; k < 8; ++k)
      description->SetValue(QAXUnicodeString(kKeywords[k][0]), QAXUnicodeString(values[k].c_str()));
    description->Release();
  }
  // The description added to Root carries the link to Parts, and this is what puts the rows under
  // "Root#Parts". The descriptions of Parts itself are added with a null link.
  auto* linkable = Ask<QAXILinkableObject>(parts, IID_QAXILinkableObject);
  QAXICatalogDescription* sub = nullptr;
  root->AddDescription(sub, linkable);
  if (sub)
    sub->Release();
  if (linkable)
    linkable->Release();
  parts->Release();
  root->Release();
  return doc;
}

// The same rows as a table of text cells (not measured).
void MakeTable(int n, const std::string& iPath) {
  sqlite3* db = nullptr;
  Check(sqlite3_open(iPath.c_str(), &db), db);
  // The columns have no type, so SQLite stores the texts unchanged. A REAL column would turn
  // "0.25000" into the number 0.25 and the CSV would differ.
  std::string create = "BEGIN; CREATE TABLE t(ObjectPath, ObjectType, PointedEltPath, PartNumber,"
                       " RevisionNumber, PointedEltType";
  for (const auto& keyword : kKeywords)
    create += std::string(", ") + keyword[0];
  Check(sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr), db);
  sqlite3_stmt* ins = nullptr;
  // Fourteen parameters: six fixed columns and one for each of the eight keywords.
  Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &ins,
                           nullptr),
        db);
  for (int i = 1; i <= n; ++i) {
    const std::string path = "Root#Parts#P" + std::to_string(i);
    const std::vector<std::string> shown = Shown(i);
    // Path and shown end with each pass while the bindings outlast the reset, so SQLite is told to
    // take copies. The literals below need none.
    sqlite3_bind_text(ins, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(ins, 2, "DESCRIPTION", -1, SQLITE_STATIC);
    for (int c = 3; c <= 5; ++c)
      sqlite3_bind_text(ins, c, "", -1, SQLITE_STATIC);
    sqlite3_bind_text(ins, 6, "UNSET", -1, SQLITE_STATIC);
    // Keyword k goes to parameter 7 + k, so the last one, k = 7, fills parameter 14.
    for (int k = 0; k < 8; ++k)
      sqlite3_bind_text(ins, 7 + k, shown[k].c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(ins), db);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
}

// As long as a field is 1e9 that side has no valid measurement, and main prints no comparison.
struct Result {
  double kelvory = 1e9, sqlite = 1e9;
};
std::map<int, Result> gResults;

// The export's text must hold every row as the table does.
bool ExportLooksRight(const std::string& iCsv, int n) {
  // Compares the number of lines and the last line only, which keeps the check cheap at 100000
  // rows.
  std::ifstream in(iCsv);
  std::string line;
  int lines = 0;
  std::string last;
  while (std::getline(in, line)) {
    ++lines;
    last = line;
  }
  // Each cell ends with a semicolon, the last one included. For n = 100 the line is
  // "Root#Parts#P100;DESCRIPTION;;;;UNSET;3;9;0.50000;0.25000;DIN 920;black;true;0.02 ;".
  std::string expected = "Root#Parts#P" + std::to_string(n) + ";DESCRIPTION;;;;UNSET;";
  for (const std::string& v : Shown(n))
    expected += v + ";";
  // The file holds four lines besides the n descriptions, so 10000 descriptions must give 10004
  // lines.
  return lines == n + 4 && last == expected;
}

void BM_ExportToCsv(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::string dir = TempDir();
  QAXSession::ResetForTests();
  // Made once before the loop, so all iterations export the same document to the same file.
  QAXDocument* doc = MakeCatalog(n, dir + "/bench.catalog");
  auto* exporter =
      static_cast<QAXIExportTypeManager*>(QAXCreateByName("catalog_csv", "QAXIExportTypeManager"));
  const std::string out = dir + "/export.csv";
  Result& result = gResults[n];
  for (auto _ : state) {
    if (!doc || !exporter) {
      state.SkipWithError("no catalog or no exporter");
      break;
    }
    auto t0 = Clock::now();
    const HRESULT hr = exporter->ExportFromDocument(doc, QAXUnicodeString(out.c_str()));
    auto t1 = Clock::now();
    // The file is read back after the second clock reading, so the check costs no measured time,
    // and wrong output never becomes a best time.
    if (hr != S_OK || !ExportLooksRight(out, n)) {
      state.SkipWithError("the export failed or wrote other rows");
      break;
    }
    result.kelvory = std::min(result.kelvory, Seconds(t0, t1));
    state.SetIterationTime(Seconds(t0, t1));
  }
  if (exporter)
    exporter->Release();
  // The session is reset before the directory that holds the document's file is deleted.
  QAXSession::ResetForTests();
  std::filesystem::remove_all(dir);
}

void BM_SqliteCsv(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::string dir = TempDir();
  const std::string db = dir + "/rows.db", out = dir + "/rows.csv";
  MakeTable(n, db);
  // The command goes through the shell, so the measured time includes starting the process. The
  // quotes keep a path with spaces in one piece, and sqlite3 must be found on the PATH.
  const std::string command = "sqlite3 -csv '" + db + "' 'SELECT * FROM t' > '" + out + "'";
  Result& result = gResults[n];
  for (auto _ : state) {
    auto t0 = Clock::now();
    const int rc = std::system(command.c_str());
    auto t1 = Clock::now();
    // The shell creates the output file even when the query writes nothing, so its size is tested
    // as well as the exit code.
    if (rc != 0 || std::filesystem::file_size(out) == 0) {
      state.SkipWithError("sqlite3 failed");
      break;
    }
    result.sqlite = std::min(result.sqlite, Seconds(t0, t1));
    state.SetIterationTime(Seconds(t0, t1));
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_ExportToCsv)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteCsv)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  UseThisBuild();
  // The catalog is built with unique names: the naming check would only slow the building down.
  setenv("CATALOG_NAMINGCHECK_DEACTIVATED", "1", 1);
  // The variable has to be set by now, since the catalogs are built later, inside RunBenchmarks.
  if (!LoadKelvory())
    return 1;
  RunBenchmarks(argc, argv);
  auto small = gResults.find(10000), large = gResults.find(100000);
  // Both sizes of the export and the large SQLite run must have been measured. A filtered or
  // failed benchmark leaves its entry missing or at 1e9.
  if (small != gResults.end() && large != gResults.end() && large->second.kelvory < 1e9 &&
      large->second.sqlite < 1e9 && small->second.kelvory < 1e9) {
    std::fflush(stdout);
    // The last figure is the quotient of the two times, so about 10 means the export grows in
    // proportion to the rows.
    std::printf(
        "linearity: 10000 descriptions %.3f s, 100000 descriptions %.3f s (x%.2f for x10)\n",
        small->second.kelvory, large->second.kelvory,
        large->second.kelvory / small->second.kelvory);
    PrintCompare("export", large->second.kelvory, large->second.sqlite);
    std::fflush(stdout);
  }
  return 0;
}
