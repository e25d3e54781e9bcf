// A stored query over catalog descriptions: the compiled predicate evaluated once per instance,
// against SQLite's full scan of a table holding the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "QAXKnowledgeFunction.h"
#include "QAXKnowledgeMapInstance.h"

using namespace qax::knowledge;

namespace {

constexpr int kInstances = 100000;
const char* kSignature = "(x : #In QAXCatalogChapter ) : BooleanType \n";
const char* kQuery = "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")";
const char* kSql = "SELECT rowid FROM parts WHERE (Diameter>=0.004) AND (Material=='Steel')";

const char* kMaterials[] = {"Steel", "Brass", "Aluminium", "Steel", "Titanium", "Steel", "Nylon"};
const char* kDiameters[] = {"0.002", "0.003", "0.004", "0.005", "0.006", "0.008",
                            "0.010", "0.012", "0.016", "0.020", "0.0035"};

struct Row {
  std::string partNumber, name, material;
  double diameter, length;
  int size;
};

std::vector<Row> MakeRows() {
  std::vector<Row> rows;
  rows.reserve(kInstances);
  for (int i = 0; i < kInstances; ++i) {
    Row r;
    r.partNumber = "P-" + std::to_string(100000 + i);
    r.name = "Screw " + std::to_string(i % 97);
    r.material = kMaterials[(i * 7 + i / 13) % std::size(kMaterials)];
    r.diameter = std::strtod(kDiameters[(i * 5 + i / 7) % std::size(kDiameters)], nullptr);
    r.length = 0.001 * (5 + i % 60);
    r.size = i % 40;
    rows.push_back(std::move(r));
  }
  return rows;
}

class ChapterTypes : public TypeResolver {
public:
  bool FindType(const QAXUnicodeString& iName, Type& oType) const override {
    if (iName == QAXUnicodeString("QAXCatalogChapter")) {
      oType = Type::OfObject(iName);
      return true;
    }
    return Basic().FindType(iName, oType);
  }
};

struct KelvorySide {
  std::vector<MapInstance> instances;
  Function query;

  explicit KelvorySide(const std::vector<Row>& rows)
      : query(Function::Compile(kSignature, kQuery, ChapterTypes())) {
    if (!query.IsValid()) {
      std::fprintf(stderr, "query does not compile: %s\n", query.GetError().text.ConvertToChar());
      std::exit(1);
    }
    // One description per row, all with the keywords of one chapter.
    MapInstance prototype;
    for (const char* keyword : {"PartNumber", "Name", "Diameter", "Length", "Material", "Size"})
      prototype.Set(keyword, Value());
    instances.assign(rows.size(), prototype);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      MapInstance& x = instances[i];
      x.Set("PartNumber", Value::OfString(rows[i].partNumber.c_str()));
      x.Set("Name", Value::OfString(rows[i].name.c_str()));
      x.Set("Diameter", Value::OfReal(rows[i].diameter));
      x.Set("Length", Value::OfReal(rows[i].length));
      x.Set("Material", Value::OfString(rows[i].material.c_str()));
      x.Set("Size", Value::OfInteger(rows[i].size));
    }
  }

  int Run() {
    int selected = 0;
    Value args[1];
    Value result;
    for (MapInstance& x : instances) {
      args[0].SetInstance(&x);
      if (query.Evaluate(args, result) && result.GetBoolean())
        ++selected;
    }
    return selected;
  }
};

struct SqliteSide {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;

  explicit SqliteSide(const std::vector<Row>& rows) {
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE parts(PartNumber TEXT, Name TEXT, Diameter REAL, Length REAL, "
                 "Material TEXT, Size INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO parts VALUES(?,?,?,?,?,?)", -1, &insert, nullptr);
    for (const Row& r : rows) {
      sqlite3_bind_text(insert, 1, r.partNumber.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, r.name.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(insert, 3, r.diameter);
      sqlite3_bind_double(insert, 4, r.length);
      sqlite3_bind_text(insert, 5, r.material.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 6, r.size);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db, kSql, -1, &select, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
      std::exit(1);
    }
  }
  ~SqliteSide() {
    sqlite3_finalize(select);
    sqlite3_close(db);
  }

  int Run() {
    int selected = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
      ++selected;
    sqlite3_reset(select);
    return selected;
  }
};

struct Sides {
  std::vector<Row> rows = MakeRows();
  KelvorySide kelvory{rows};
  SqliteSide sqlite{rows};
};

Sides& TheSides() {
  static Sides sides;
  return sides;
}

template <class Side> void Scan(benchmark::State& state, Side& side) {
  int selected = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(selected = side.Run());
  state.counters["selected"] = selected;
  state.counters["per_instance"] =
      benchmark::Counter(double(kInstances), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

void BM_KelvoryQuery(benchmark::State& state) {
  Scan(state, TheSides().kelvory);
}
void BM_SqliteSelect(benchmark::State& state) {
  Scan(state, TheSides().sqlite);
}
BENCHMARK(BM_KelvoryQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSelect)->Unit(benchmark::kMillisecond);

// Best of several full scans, the two sides taking turns on the same data.
void BestSeconds(Sides& sides, double& oKelvory, double& oSqlite, int& oKelvorySelected,
                 int& oSqliteSelected) {
  oKelvory = oSqlite = 1e30;
  for (int round = 0; round < 20; ++round) {
    auto start = std::chrono::steady_clock::now();
    oKelvorySelected = sides.kelvory.Run();
    auto middle = std::chrono::steady_clock::now();
    oSqliteSelected = sides.sqlite.Run();
    auto end = std::chrono::steady_clock::now();
    oKelvory = std::min(oKelvory, std::chrono::duration<double>(middle - start).count());
    oSqlite = std::min(oSqlite, std::chrono::duration<double>(end - middle).count());
  }
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  Sides& sides = TheSides();
  int kelvorySelected = 0, sqliteSelected = 0;
  double kelvory = 0, sqlite = 0;
  BestSeconds(sides, kelvory, sqlite, kelvorySelected, sqliteSelected);
  if (kelvorySelected != sqliteSelected || kelvorySelected == 0) {
    std::fprintf(stderr, "the sides disagree: kelvory selected %d, sqlite %d\n", kelvorySelected,
                 sqliteSelected);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("expression: %d of %d instances selected, %.1f ns per instance\n", kelvorySelected,
              kInstances, kelvory / kInstances * 1e9);
  std::printf("compare: expression kelvory=%.6f sqlite=%.6f ratio=%.3f\n", kelvory, sqlite,
              kelvory / sqlite);
  return 0;
}
