// Building a catalog from a description file of N rows with 8 keywords (Label String; Diameter,
// Length, Width in mm; Grade Integer; Mass Real; Coated Boolean; Material String), saved as a
// document, against SQLite parsing the same rows from the same file and inserting them in one
// transaction. Run at 10 000 and 100 000 rows: the build should grow linearly with the rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIACatalogDocument.h"
#include "QAXLibraryLoader.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

// The start values are far above a real build time, so the first measurement replaces them through
// std::min.
struct Best {
  double kelvory = 1e9;
  double sqlite = 1e9;
};
// Keyed by row count and filled by BM_BuildCatalog; main reads it after the run and relies on the
// key order to find the largest size.
std::map<int, Best> gBest;

const char* const kMaterials[] = {"Steel", "Brass", "Aluminium", "Titanium", "Nylon"};

// The description file of iRows rows, one end chapter of 8 keywords; each row points to the same
// existing part document.
void WriteDescription(const std::string& iPath, const std::string& iPart, int iRows) {
  std::ofstream out(iPath);
  out << "ENDCHAPTER;Parts\n"
         "Keywords;Label;Diameter;Length;Width;Grade;Mass;Coated;Material\n"
         "Types;String;mm;mm;mm;Integer;Real;Boolean;String\n";
  // Row 7 becomes P7;"Part 7";9;12;8;7;7,25;FALSE;Aluminium and the part's path. Mass has a
  // decimal comma, which the SQLite side has to convert.
  for (int i = 0; i < iRows; ++i)
    out << "P" << i << ";\"Part " << i << "\";" << 2 + i % 18 << ';' << 5 + i % 60 << ';'
        << 1 + i % 30 << ';' << i % 12 << ';' << (i % 50) << ",25;" << (i % 3 ? "FALSE" : "TRUE")
        << ';' << kMaterials[i % 5] << ';' << iPart << '\n';
  out << "END\n";
}

// Only the call that creates the catalog is timed. The session is reset before and after, outside
// the clock, so each build starts without the previous one's documents; a failure aborts the
// program rather than record a time.
double BuildWithKelvory(const std::string& iDir) {
  QAXSession::ResetForTests();
  QAXDocument* doc = nullptr;
  if (FAILED(QAXDocumentServices::New("catalog", doc)))
    std::abort();
  void* found = nullptr;
  static_cast<QAXBaseUnknown*>(doc)->QueryInterface(LibraryIID("IID_QAXIACatalogDocument"), &found);
  auto* automation = static_cast<QAXIACatalogDocument*>(found);
  if (!automation)
    std::abort();
  // Both strings belong to this function and are freed after the second clock reading, whatever
  // the call returned.
  BSTR description = nullptr, catalog = nullptr;
  QAXUnicodeString((iDir + "/rows.csv").c_str()).ConvertToBSTR(&description);
  QAXUnicodeString((iDir + "/rows.catalog").c_str()).ConvertToBSTR(&catalog);
  const auto t0 = Clock::now();
  const HRESULT hr = automation->CreateCatalogFromcsv(description, catalog);
  const auto t1 = Clock::now();
  QAXSysFreeString(description);
  QAXSysFreeString(catalog);
  automation->Release();
  if (FAILED(hr))
    std::abort();
  QAXSession::ResetForTests();
  return Seconds(t0, t1);
}

// Quotes have no meaning here: a semicolon inside a quoted label would split it, so the generated
// labels must not contain one. An empty cell after a final semicolon is not returned.
std::vector<std::string> Split(const std::string& iLine) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(iLine);
  while (std::getline(in, cell, ';'))
    cells.push_back(cell);
  return cells;
}

// The clock covers opening, table creation, parsing, inserting and closing; only the removal of
// the previous database is left out. It reads the rows.csv that WriteDescription must have written
// before.
double BuildWithSqlite(const std::string& iDir) {
  const std::string path = iDir + "/rows.db";
  std::filesystem::remove(path);
  const auto t0 = Clock::now();
  sqlite3* db = nullptr;
  Check(sqlite3_open(path.c_str(), &db), db);
  Check(
      sqlite3_exec(db,
                   "CREATE TABLE parts(Name TEXT, Label TEXT, Diameter REAL, Length REAL, Width "
                   "REAL, Grade INTEGER, Mass REAL, Coated INTEGER, Material TEXT, Document TEXT)",
                   nullptr, nullptr, nullptr),
      db);
  // Without the explicit transaction SQLite would commit each insert on its own, and the commits
  // would dominate the time.
  Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* insert = nullptr;
  Check(
      sqlite3_prepare_v2(db, "INSERT INTO parts VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr),
      db);
  std::ifstream in(iDir + "/rows.csv");
  std::string line;
  // Skips the ENDCHAPTER, Keywords and Types lines.
  for (int skip = 0; skip < 3 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line)) {
    const std::vector<std::string> c = Split(line);
    // A data row has ten cells: the name, eight keyword values and the document. The closing END
    // line has one and is dropped here.
    if (c.size() < 10)
      continue;
    // "7,25" becomes "7.25"; in the C locale strtod would stop at the comma and give 7.
    std::string mass = c[6];
    for (char& ch : mass)
      if (ch == ',')
        ch = '.';
    // Takes off the surrounding quotes: "Part 7" with them is 8 characters, of which the 6 from
    // index 1 are kept.
    std::string label = c[1].size() >= 2 ? c[1].substr(1, c[1].size() - 2) : c[1];
    sqlite3_bind_text(insert, 1, c[0].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, label.c_str(), -1, SQLITE_TRANSIENT);
    // Cells 2 to 4 are millimetres and are stored in metres, 9 as 0.009. SQLite numbers parameters
    // from 1, hence k + 1.
    for (int k = 2; k <= 4; ++k)
      sqlite3_bind_double(insert, k + 1, std::strtod(c[k].c_str(), nullptr) * 0.001);
    sqlite3_bind_int(insert, 6, std::atoi(c[5].c_str()));
    sqlite3_bind_double(insert, 7, std::strtod(mass.c_str(), nullptr));
    sqlite3_bind_int(insert, 8, c[7] == "TRUE");
    sqlite3_bind_text(insert, 9, c[8].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 10, c[9].c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(insert), db);
    // A statement must be reset before it can be bound again; old bindings survive the reset, but
    // all ten are replaced for each row.
    sqlite3_reset(insert);
  }
  // Finalized before the close, since sqlite3_close refuses a connection that still has
  // statements.
  sqlite3_finalize(insert);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
  return Seconds(t0, Clock::now());
}

void BM_BuildCatalog(benchmark::State& state) {
  const int rows = int(state.range(0));
  const std::string dir = TempDir();
  const std::string part = dir + "/bolt.QAXPart";
  // The temporary stream closes at the end of this statement, so the part document exists on disk
  // before a build refers to it.
  std::ofstream(part) << "part";
  WriteDescription(dir + "/rows.csv", part, rows);
  Best& best = gBest[rows];
  for (auto _ : state) {
    const double kelvory = BuildWithKelvory(dir);
    const double sqlite = BuildWithSqlite(dir);
    best.kelvory = std::min(best.kelvory, kelvory);
    best.sqlite = std::min(best.sqlite, sqlite);
    // The benchmark's reported time is Kelvory's alone; the SQLite time only reaches the
    // comparison line through gBest.
    state.SetIterationTime(kelvory);
  }
  state.counters["rows"] = rows;
  std::filesystem::remove_all(dir);
}

// Best of three builds at each size, each side: one busy moment of the machine does not decide a
// ratio or the linearity.
BENCHMARK(BM_BuildCatalog)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  UseThisBuild();
  if (!LoadKelvory())
    return 1;
  RunBenchmarks(argc, argv);
  // A benchmark filter on the command line may leave out a size, so the linearity line needs both.
  // Times of 0.2 s and 2 s would print x10.00, which is linear growth.
  auto small = gBest.find(10000), large = gBest.find(100000);
  std::fflush(stdout);
  if (small != gBest.end() && large != gBest.end())
    std::printf("linearity: 10000 rows %.3f s, 100000 rows %.3f s (x%.2f for x10)\n",
                small->second.kelvory, large->second.kelvory,
                large->second.kelvory / small->second.kelvory);
  // The largest file built, both sides on the same rows.
  if (!gBest.empty()) {
    const Best& best = gBest.rbegin()->second;
    PrintCompare("build", best.kelvory, best.sqlite);
  }
  std::fflush(stdout);
  return 0;
}
