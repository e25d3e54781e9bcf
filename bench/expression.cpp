// A stored query over catalog descriptions: the compiled predicate evaluated once per instance,
// against SQLite's full scan of a table holding the same rows. A second line evaluates the same
// query as the catalog does, through the component layer: a function of the volatile factory
// over an instance literal whose instance valuates a parameter from the current row at each
// attribute read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExpressionBenchInstance.h"
#include "QAXFepEvalContextImpl.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepFunction.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "QAXKnowledgeFunction.h"
#include "QAXKnowledgeMapInstance.h"
#include "QAXParmDictionary.h"
#include "BenchSupport.h"

using namespace qax::knowledge;

using namespace kelvory::bench;

namespace {

constexpr int kInstances = 100000;
const char* kSignature = "(x : #In QAXCatalogChapter ) : BooleanType \n";
// States the same condition as kSql, where 4mm is written as 0.004 because the rows hold metres.
// The two must be changed together, or main stops on different counts.
const char* kQuery = "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")";
const char* kSql = "SELECT rowid FROM parts WHERE (Diameter>=0.004) AND (Material=='Steel')";

// Steel stands three times among the seven, and eight of the eleven diameters reach 0.004. Evenly
// mixed, that would select 24 rows in 77, so neither half of the AND decides alone.
const char* kMaterials[] = {"Steel", "Brass", "Aluminium", "Steel", "Titanium", "Steel", "Nylon"};
const char* kDiameters[] = {"0.002", "0.003", "0.004", "0.005", "0.006", "0.008",
                            "0.010", "0.012", "0.016", "0.020", "0.0035"};

std::vector<Row> MakeRows() {
  std::vector<Row> rows;
  rows.reserve(kInstances);
  for (int i = 0; i < kInstances; ++i) {
    Row r;
    r.partNumber = "P-" + std::to_string(100000 + i);
    r.name = "Screw " + std::to_string(i % 97);
    // i * 7 drops out modulo the seven materials, so the material changes every 13 rows: rows 0 to
    // 12 are Steel, row 13 is Brass.
    r.material = kMaterials[(i * 7 + i / 13) % std::size(kMaterials)];
    // The index steps by 5 through eleven values, with a shift every 7 rows: row 13 gets index 66
    // % 11 = 0, row 14 gets 72 % 11 = 6. The value 0.004 lies exactly on the query's limit, so the
    // equal case of >= is covered too.
    r.diameter = std::strtod(kDiameters[(i * 5 + i / 7) % std::size(kDiameters)], nullptr);
    r.length = 0.001 * (5 + i % 60);
    r.size = i % 40;
    rows.push_back(std::move(r));
  }
  return rows;
}

class ChapterTypes : public TypeResolver {
public:
  // Adds the one object type that kSignature names and leaves all other names to Basic().
  bool FindType(const QAXUnicodeString& iName, Type& oType) const override {
    if (iName == QAXUnicodeString("QAXCatalogChapter")) {
      oType = Type::OfObject(iName);
      return true;
    }
    return Basic().FindType(iName, oType);
  }
};

// The query is compiled once in the constructor and the instances are filled there too, so Run
// measures evaluation alone.
struct KelvorySide {
  std::vector<MapInstance> instances;
  Function query;

  explicit KelvorySide(const std::vector<Row>& rows)
      : query(Function::Compile(kSignature, kQuery, ChapterTypes())) {
    // There is nothing to measure without a valid query, so the whole program ends here.
    if (!query.IsValid()) {
      std::fprintf(stderr, "query does not compile: %s\n", query.GetError().text.ConvertToChar());
      std::exit(1);
    }
    // One description per row, all with the keywords of one chapter.
    MapInstance prototype;
    for (const char* keyword : {"PartNumber", "Name", "Diameter", "Length", "Material", "Size"})
      prototype.Set(keyword, Value());
    // Every instance starts as a copy of the prototype with all six keywords present, and the loop
    // then replaces the empty values with those of its row.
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
    // The argument array and the result are made once and reused for all instances, so the loop
    // doesn't pay for building them.
    Value args[1];
    Value result;
    for (MapInstance& x : instances) {
      // Hands over the address of an element of instances, so the vector must not be resized
      // during the scan.
      args[0].SetInstance(&x);
      // An instance whose evaluation fails counts as not selected, just like one that gives false.
      if (query.Evaluate(args, result) && result.GetBoolean())
        ++selected;
    }
    return selected;
  }
};

// The catalog's way: one instance with a cursor over the rows, one instance literal, one result
// parameter, the function made once by the volatile factory.
struct ComponentSide {
  QAXIType* type = nullptr;
  QAXIFepFunction_var query;
  QAXIInstance_var instance;
  QAXIFepParm_var x, result;
  QAXListValQAXBaseUnknown_var arguments;

  explicit ComponentSide(const std::vector<Row>& rows) {
    QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
    // The signature names this type, so it is registered before the function is created.
    dictionary->CreateType("QAXCatalogChapter", "QAXCatalogChapter", nullptr, nullptr, type);
    QAXBaseUnknown* factory = dictionary->GetVolatileFactory();
    QAXIFepRelationFactory_var relations(factory);
    QAXIFepParmFactory_var parms(factory);
    factory->Release();
    QAXBaseUnknown* function = relations->CreateFunction("Exp", "Exp", kSignature, kQuery);
    query = function;
    function->Release();
    if (!query || query->IsValid() != QAXFep::True) {
      std::fprintf(stderr, "the component query does not compile\n");
      std::exit(1);
    }
    instance = ExpressionBenchInstance::Make(rows);
    // The literal x stays bound to this one instance for good. Run changes the row behind it, not
    // the argument list.
    QAXIFepParm* made = parms->CreateInstanceLiteral("x", instance);
    x = made;
    made->Release();
    made = parms->CreateBoolean("", QAXFep::False);
    result = made;
    made->Release();
    arguments.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(x)));
  }
  // Takes the type out of the dictionary first and gives up the reference from CreateType last.
  ~ComponentSide() {
    QAXGlobalFunctions::GetTypeDictionary()->RemoveType(type);
    type->Release();
  }

  int Run() {
    int selected = 0;
    QAXFepEvalContextImpl context(nullptr, 0);
    ExpressionBenchInstance& rows = ExpressionBenchInstance::Of(instance);
    // First and Next move the cursor that the bound instance reads from, and 0 ends the walk. The
    // same arguments therefore give a new answer on each pass.
    for (int i = rows.First(); i != 0; i = rows.Next())
      if (SUCCEEDED(query->Evaluate(arguments, result, &context)) &&
          result->ValueAsBoolean() == QAXFep::True)
        ++selected;
    return selected;
  }
};

// The table lives in memory, so the scan is measured without any disk access.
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
      // No copies are needed: the rows outlast the inserts, and all six parameters are bound again
      // before each step.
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
    // Prepared once and kept for all runs, as the other sides keep their compiled function, so
    // parsing the SQL isn't part of a scan.
    if (sqlite3_prepare_v2(db, kSql, -1, &select, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
      std::exit(1);
    }
  }
  ~SqliteSide() {
    // The statement has to go first, since sqlite3_close refuses to close a connection that still
    // has one.
    sqlite3_finalize(select);
    sqlite3_close(db);
  }

  int Run() { return StepAll(select); }
};

// Members are built in the order they are declared, so rows must stay first: the three sides are
// made from it.
struct Sides {
  std::vector<Row> rows = MakeRows();
  KelvorySide kelvory{rows};
  ComponentSide component{rows};
  SqliteSide sqlite{rows};
};

// The data is built on the first call and shared afterwards. main makes that call before any
// measurement, so building falls into none of them.
Sides& TheSides() {
  static Sides sides;
  return sides;
}

template <class Side> void Scan(benchmark::State& state, Side& side) {
  int selected = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(selected = side.Run());
  state.counters["selected"] = selected;
  // The rate counts kInstances for each iteration and is then inverted, giving seconds per
  // instance: a scan of 10 ms shows as 100 ns.
  state.counters["per_instance"] =
      benchmark::Counter(double(kInstances), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

void BM_KelvoryQuery(benchmark::State& state) {
  Scan(state, TheSides().kelvory);
}
void BM_ComponentQuery(benchmark::State& state) {
  Scan(state, TheSides().component);
}
void BM_SqliteSelect(benchmark::State& state) {
  Scan(state, TheSides().sqlite);
}
BENCHMARK(BM_KelvoryQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSelect)->Unit(benchmark::kMillisecond);

// Best of several full scans, the two sides taking turns on the same data.
struct Best {
  double kelvory = 1e30, component = 1e30, sqlite = 1e30;
  int kelvorySelected = 0, componentSelected = 0, sqliteSelected = 0;
};

Best BestSeconds(Sides& sides) {
  Best best;
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  // Each round runs all three sides one after the other, so a slow spell of the machine hits them
  // alike, and the minimum then drops it. The counts are those of the last round.
  for (int round = 0; round < 20; ++round) {
    auto t0 = Clock::now();
    best.kelvorySelected = sides.kelvory.Run();
    auto t1 = Clock::now();
    best.componentSelected = sides.component.Run();
    auto t2 = Clock::now();
    best.sqliteSelected = sides.sqlite.Run();
    auto t3 = Clock::now();
    best.kelvory = std::min(best.kelvory, seconds(t0, t1));
    best.component = std::min(best.component, seconds(t1, t2));
    best.sqlite = std::min(best.sqlite, seconds(t2, t3));
  }
  return best;
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  Sides& sides = TheSides();
  const Best best = BestSeconds(sides);
  // Times mean nothing if the sides answer different questions, so all three counts must agree.
  // Zero is refused as well, because three empty results would agree without showing that the
  // query works.
  if (best.kelvorySelected != best.sqliteSelected ||
      best.componentSelected != best.sqliteSelected || best.kelvorySelected == 0) {
    std::fprintf(stderr, "the sides disagree: kelvory selected %d, components %d, sqlite %d\n",
                 best.kelvorySelected, best.componentSelected, best.sqliteSelected);
    return 1;
  }
  const double kelvory = best.kelvory, sqlite = best.sqlite;
  const int kelvorySelected = best.kelvorySelected;
  // These runs fill the harness's own report. The lines printed below use the times already taken
  // by BestSeconds.
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Seconds for a full scan become nanoseconds per instance: 0.005 s over 100000 instances is 50
  // ns.
  std::printf("expression: %d of %d instances selected, %.1f ns per instance\n", kelvorySelected,
              kInstances, kelvory / kInstances * 1e9);
  PrintCompare("expression", kelvory, sqlite);
  // Informational: the instance's own making of values dominates this path.
  std::printf("expression-component: %.1f ns per instance, %.3f times sqlite\n",
              best.component / kInstances * 1e9, best.component / sqlite);
  return 0;
}
