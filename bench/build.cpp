// Building a catalog from a description file of N rows with 8 keywords (integer, real, string,
// boolean, length, angle, mass and a second string), saved as a document, against SQLite parsing
// the same rows from the same kind of file and inserting them in one transaction. Run at 1000,
// 2000, 10 000 and 100 000 rows: the build should grow linearly with the rows.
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

struct Best {
  double kelvory = 1e9;
  double sqlite = 1e9;
};
std::map<int, Best> gBest;

// The description file of iRows rows; each row points to the same existing part document.
void WriteDescription(const std::string& iPath, const std::string& iPart, int iRows) {
  std::ofstream out(iPath);
  out << "ENDCHAPTER;Bolts\n"
         "Keywords;Count;Ratio;Label;Coated;Length;Angle;Weight;Note\n"
         "Types;Integer;Real;String;Boolean;mm;deg;Mass;String\n";
  for (int i = 0; i < iRows; ++i)
    out << "B" << i << ';' << i % 1000 << ';' << (i % 97) << ",25;\"Bolt " << i << "\";"
        << (i % 2 ? "TRUE" : "F") << ';' << 5 + i % 40 << ";" << i % 360 << ';' << (i % 50)
        << ".5kg;note " << i << ';' << iPart << '\n';
  out << "END\n";
}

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

std::vector<std::string> Split(const std::string& iLine) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(iLine);
  while (std::getline(in, cell, ';'))
    cells.push_back(cell);
  return cells;
}

double BuildWithSqlite(const std::string& iDir) {
  const std::string path = iDir + "/rows.db";
  std::filesystem::remove(path);
  const auto t0 = Clock::now();
  sqlite3* db = nullptr;
  Check(sqlite3_open(path.c_str(), &db), db);
  Check(sqlite3_exec(db,
                     "CREATE TABLE rows(name TEXT, count INTEGER, ratio REAL, label TEXT, coated "
                     "INTEGER, length REAL, angle REAL, weight REAL, note TEXT, document TEXT)",
                     nullptr, nullptr, nullptr),
        db);
  Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* insert = nullptr;
  Check(
      sqlite3_prepare_v2(db, "INSERT INTO rows VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr),
      db);
  std::ifstream in(iDir + "/rows.csv");
  std::string line;
  for (int skip = 0; skip < 3 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line)) {
    const std::vector<std::string> c = Split(line);
    if (c.size() < 10)
      continue;
    std::string ratio = c[2];
    if (ratio.find('.') == std::string::npos)
      for (char& ch : ratio)
        if (ch == ',')
          ch = '.';
    sqlite3_bind_text(insert, 1, c[0].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, std::atoi(c[1].c_str()));
    sqlite3_bind_double(insert, 3, std::strtod(ratio.c_str(), nullptr));
    sqlite3_bind_text(insert, 4, c[3].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 5, c[4] == "TRUE" || c[4] == "T");
    sqlite3_bind_double(insert, 6, std::strtod(c[5].c_str(), nullptr) * 0.001);
    sqlite3_bind_double(insert, 7, std::strtod(c[6].c_str(), nullptr) * 3.14159265358979 / 180);
    sqlite3_bind_double(insert, 8, std::strtod(c[7].c_str(), nullptr));
    sqlite3_bind_text(insert, 9, c[8].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 10, c[9].c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
  return Seconds(t0, Clock::now());
}

// The runs grow from 1000 rows; a larger run is skipped when the growth seen so far projects it
// over this many seconds (a build that grows worse than linearly would run for minutes).
constexpr double kRunLimit = 20.0;

// The time projected for iRows from the runs made, at the growth between the last two of them.
double Projected(int iRows) {
  const Best* last = nullptr;
  const Best* before = nullptr;
  int lastRows = 0, beforeRows = 0;
  for (const auto& [rows, best] : gBest) {
    if (rows >= iRows || best.kelvory >= 1e9)
      continue;
    before = last;
    beforeRows = lastRows;
    last = &best;
    lastRows = rows;
  }
  if (!last)
    return 0.0;
  double exponent = 1.0;
  if (before && before->kelvory > 0.0)
    exponent = std::log(last->kelvory / before->kelvory) / std::log(double(lastRows) / beforeRows);
  return last->kelvory * std::pow(double(iRows) / lastRows, std::max(1.0, exponent));
}

void BM_BuildCatalog(benchmark::State& state) {
  const int rows = int(state.range(0));
  if (Projected(rows) > kRunLimit) {
    state.SkipWithError("skipped: the build grows too fast for this size");
    return;
  }
  const std::string dir = TempDir();
  const std::string part = dir + "/bolt.QAXPart";
  std::ofstream(part) << "part";
  WriteDescription(dir + "/rows.csv", part, rows);
  Best& best = gBest[rows];
  for (auto _ : state) {
    const double kelvory = BuildWithKelvory(dir);
    const double sqlite = BuildWithSqlite(dir);
    best.kelvory = std::min(best.kelvory, kelvory);
    best.sqlite = std::min(best.sqlite, sqlite);
    state.SetIterationTime(kelvory);
  }
  state.counters["rows"] = rows;
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_BuildCatalog)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  UseThisBuild();
  if (!LoadKelvory())
    return 1;
  RunBenchmarks(argc, argv);
  auto small = gBest.find(10000), large = gBest.find(100000);
  std::fflush(stdout);
  if (small != gBest.end() && large != gBest.end())
    std::printf("linearity: 10000 rows %.3f s, 100000 rows %.3f s (x%.2f for x10)\n",
                small->second.kelvory, large->second.kelvory,
                large->second.kelvory / small->second.kelvory);
  else
    for (const auto& [rows, best] : gBest)
      std::printf("linearity: %d rows %.3f s (larger files skipped: the build grows too fast)\n",
                  rows, best.kelvory);
  // The largest file built, both sides on the same rows.
  if (!gBest.empty()) {
    const Best& best = gBest.rbegin()->second;
    PrintCompare("build", best.kelvory, best.sqlite);
  }
  std::fflush(stdout);
  return 0;
}
