// A query over one chapter of 100 000 descriptions with 8 keywords, run as the catalog window runs
// it (RunQuery, mode 0), against SQLite's full scan of a table holding the same rows with the same
// predicate. Only the query is timed; both sides take turns on the same data in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

constexpr int kDescriptions = 100000;
const char* kQuery = "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")";
const char* kSql = "SELECT rowid FROM parts WHERE (Diameter>=0.004) AND (Material=='Steel')";

const char* kMaterials[] = {"Steel", "Brass", "Aluminium", "Steel", "Titanium", "Steel", "Nylon"};
const double kDiameters[] = {0.002, 0.003, 0.004, 0.005, 0.006, 0.008,
                             0.010, 0.012, 0.016, 0.020, 0.0035};

struct Row {
  std::string partNumber, material;
  int size;
  double ratio, diameter, length, mass;
  unsigned char coated;
};

std::vector<Row> MakeRows() {
  std::vector<Row> rows;
  rows.reserve(kDescriptions);
  for (int i = 0; i < kDescriptions; ++i) {
    Row r;
    r.partNumber = "P-" + std::to_string(100000 + i);
    r.material = kMaterials[(i * 7 + i / 13) % std::size(kMaterials)];
    r.size = i % 40;
    r.ratio = 0.25 * (i % 17);
    r.diameter = kDiameters[(i * 5 + i / 7) % std::size(kDiameters)];
    r.length = 0.001 * (5 + i % 60);
    r.mass = 0.0001 * (1 + i % 250);
    r.coated = (i % 3) == 0;
    rows.push_back(std::move(r));
  }
  return rows;
}

const char* const kBench = "query";

void Require(bool iOk, const char* iWhat) {
  kelvory::bench::Require(kBench, iOk, iWhat);
}

// The catalog side: one end chapter in a new catalog document, one description per row.
struct KelvorySide {
  QAXICatalogChapter* chapter = nullptr;
  QAXICatalogQuery* query = nullptr;
  QAXDocument* document = nullptr;

  std::string dir = TempDir();

  explicit KelvorySide(const std::vector<Row>& iRows) {
    QAXDocument* doc = NewCatalogDocument(kBench);
    QAXBaseUnknown* container = nullptr;
    QAXICatalogChapterFactory* factory = ChapterFactoryOf(doc, container);
    Require(factory && SUCCEEDED(factory->CreateChapter("Screws", 1, chapter)), "chapter");
    factory->Release();
    container->Release();
    AddKeywords(kBench, *chapter,
                {{"PartNumber", "String"},
                 {"Size", "Integer"},
                 {"Ratio", "Real"},
                 {"Material", "String"},
                 {"Coated", "Boolean"},
                 {"Diameter", "Length"},
                 {"Length", "Length"},
                 {"Mass", "Mass"}});
    for (const Row& r : iRows) {
      QAXICatalogDescription* d = nullptr;
      Require(SUCCEEDED(chapter->AddDescription(d, nullptr)), "description");
      d->SetString("PartNumber", r.partNumber.c_str());
      d->SetInteger("Size", r.size);
      d->SetDouble("Ratio", r.ratio);
      d->SetString("Material", r.material.c_str());
      d->SetBoolean("Coated", r.coated);
      d->SetDouble("Diameter", r.diameter);
      d->SetDouble("Length", r.length);
      d->SetDouble("Mass", r.mass);
      d->Release();
    }
    // The queries run on the catalog as a user opens it: saved, then read again.
    chapter->Release();
    chapter = nullptr;
    const std::string path = dir + "/screws.catalog";
    SaveAndRemove(kBench, doc, path);
    Open();
  }
  ~KelvorySide() {
    Close();
    std::filesystem::remove_all(dir);
  }

  void Open() {
    const std::string path = dir + "/screws.catalog";
    Require(SUCCEEDED(QAXDocumentServices::Open(QAXUnicodeString(path.c_str()), document, 0)),
            "open");
    QAXBaseUnknown* container = nullptr;
    QAXICatalogChapterFactory* factory = ChapterFactoryOf(document, container);
    Require(factory && SUCCEEDED(factory->FindChapter("Screws", chapter)) && chapter, "reopen");
    factory->Release();
    container->Release();
    query = Ask<QAXICatalogQuery>(chapter, LibraryIID("IID_QAXICatalogQuery"));
    Require(query != nullptr, "query interface");
  }
  void Close() {
    query->Release();
    chapter->Release();
    query = nullptr;
    chapter = nullptr;
    QAXDocumentServices::Remove(document, 1);
    document = nullptr;
  }

  int Run() {
    QAXICatalogQueryResult* result = query->RunQuery(kQuery, 0);
    const int selected = result ? result->Size() : -1;
    if (result)
      result->Release();
    return selected;
  }
};

struct SqliteSide {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;

  explicit SqliteSide(const std::vector<Row>& iRows) {
    Check(sqlite3_open(":memory:", &db), db);
    Check(
        sqlite3_exec(db,
                     "CREATE TABLE parts(PartNumber TEXT, Size INTEGER, Ratio REAL, Material TEXT, "
                     "Coated INTEGER, Diameter REAL, Length REAL, Mass REAL)",
                     nullptr, nullptr, nullptr),
        db);
    Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO parts VALUES(?,?,?,?,?,?,?,?)", -1, &insert, nullptr),
          db);
    for (const Row& r : iRows) {
      sqlite3_bind_text(insert, 1, r.partNumber.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, r.size);
      sqlite3_bind_double(insert, 3, r.ratio);
      sqlite3_bind_text(insert, 4, r.material.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 5, r.coated);
      sqlite3_bind_double(insert, 6, r.diameter);
      sqlite3_bind_double(insert, 7, r.length);
      sqlite3_bind_double(insert, 8, r.mass);
      Check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    Check(sqlite3_prepare_v2(db, kSql, -1, &select, nullptr), db);
  }
  ~SqliteSide() {
    sqlite3_finalize(select);
    sqlite3_close(db);
  }

  int Run() { return StepAll(select); }
};

struct Sides {
  std::vector<Row> rows = MakeRows();
  KelvorySide kelvory{rows};
  SqliteSide sqlite{rows};
};

Sides* theSides = nullptr;

template <class Side> void Scan(benchmark::State& state, Side& side) {
  int selected = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(selected = side.Run());
  state.counters["selected"] = selected;
}

void BM_RunQuery(benchmark::State& state) {
  Scan(state, theSides->kelvory);
}
void BM_SqliteSelect(benchmark::State& state) {
  Scan(state, theSides->sqlite);
}
BENCHMARK(BM_RunQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteSelect)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
  if (!StartWithKelvory(argc, argv))
    return 1;
  auto sides = std::make_unique<Sides>();
  theSides = sides.get();

  // Best of several rounds, the two sides taking turns. The first query of each of three
  // openings of the catalog is timed against a run of sqlite's in the same turn: best of three,
  // so that one busy moment does not decide the ratio.
  double kelvory = 1e30, sqlite = 1e30, firstKelvory = 1e30, firstSqlite = 1e30;
  int kelvorySelected = -1, sqliteSelected = -2;
  const auto agree = [&] {
    if (kelvorySelected == sqliteSelected && kelvorySelected > 0)
      return true;
    std::fprintf(stderr, "the sides disagree: kelvory selected %d, sqlite %d\n", kelvorySelected,
                 sqliteSelected);
    return false;
  };
  // One turn: each side runs the query once, its time kept when it is the best so far.
  const auto turn = [&](double& ioKelvory, double& ioSqlite) {
    auto t0 = Clock::now();
    kelvorySelected = sides->kelvory.Run();
    auto t1 = Clock::now();
    sqliteSelected = sides->sqlite.Run();
    auto t2 = Clock::now();
    ioKelvory = std::min(ioKelvory, Seconds(t0, t1));
    ioSqlite = std::min(ioSqlite, Seconds(t1, t2));
  };
  for (int opening = 0; opening < 3; ++opening) {
    if (opening > 0) {
      sides->kelvory.Close();
      sides->kelvory.Open();
    }
    turn(firstKelvory, firstSqlite);
    if (!agree())
      return 1;
  }
  for (int round = 0; round < 5; ++round)
    turn(kelvory, sqlite);
  if (!agree())
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("query: %d of %d descriptions selected, %.1f ns per description\n", kelvorySelected,
              kDescriptions, kelvory / kDescriptions * 1e9);
  // The first run reads every value from the descriptions; later runs on an unchanged catalog
  // read the values that the chapter kept.
  std::printf("compare: first-query kelvory=%.6f sqlite=%.6f ratio=%.3f\n", firstKelvory,
              firstSqlite, firstKelvory / firstSqlite);
  PrintCompare("query", kelvory, sqlite);
  theSides = nullptr;
  sides.reset();
  QAXSession::ResetForTests();
  return 0;
}
