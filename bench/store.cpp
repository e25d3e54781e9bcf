// The document store against plain SQLite on the same rows: saving and loading a document of
// catalog descriptions (10 values each) against inserting the same rows into one table in one
// transaction and reading them back. Also how the store's time grows from 10 000 to 100 000
// features.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"
#include "HostMemory.h"
#include "QAXSpecStore.h"

using namespace kelvory::bench;

namespace {

using Image = QAXSpecDocImage;

// Copies by the string's length, so a zero byte does not end the copy: for i = 256 the 24 octets
// of ImgData are all zero and all are kept.
Image::Octets Octets(const std::string& s) {
  return Image::Octets(s.begin(), s.end());
}

// The image depends on n alone, so the two benchmarks get equal features for the same n. Ids run
// from 1 to n without gaps, which the references made below rely on.
Image MakeImage(int n) {
  Image im;
  im.documentType = "catalog";
  im.documentUuid = "bench";
  im.containers = {{1, "catalogContainer", "QAXFeatCont", "catalogContainer", true, true, {}}};
  QAXSpecStartUpDef su{"QAXCatalogDescription", "QAXCatalogModel", "", {}};
  im.startUps = {su};
  im.features.reserve(size_t(n));
  for (int i = 1; i <= n; ++i) {
    Image::Feature f;
    f.id = i;
    f.containerId = 1;
    f.name = "Screws." + std::to_string(i);
    f.startUpCatalog = su.catalog;
    f.startUp = su.name;
    f.lateType = su.name;
    // Feature 1 has no reference (0); every later feature points at feature 1, an id that is in
    // the image.
    f.referenceId = i > 1 ? 1 : 0;
    f.created = 1700000000 + i;
    f.modified = f.created;
    std::string link = "QLN1\0\0\0\x05"
                       "F" +
                       std::to_string(i) +
                       "\0\0\0\x04"
                       "FILE/parts/M" +
                       std::to_string(i % 97) + ".QAXPart";
    // Between them the ten values use the five kinds that RawInsertAndRead tells apart: integer,
    // real, text, octets and feature reference. KeywordsValues points at the feature before, or at
    // itself for i = 1. Texts repeat as i grows: i = 245 gives "Screw M5x45", from 245 % 40 and
    // 245 % 200.
    f.values = {
        {"ComponentKind", 0, int64_t(i % 5)},
        {"ExternalObject", 0, Octets(link)},
        {"ImgData", 1, Octets(std::string(24, char(i)))},
        {"ItIsAChapter", 0, int64_t(i % 2)},
        {"KeywordsValues", 1, Image::FeatureRef{i > 1 ? i - 1 : 1}},
        {"Name", 0, "Screw M" + std::to_string(i % 40) + "x" + std::to_string(i % 200)},
        {"ObjectFilter", 0, std::string("*.QAXPart")},
        {"ResolutionMode", 0, int64_t(1)},
        {"ValueDouble", 0, 0.001 * i},
        {"Version", 0, int64_t(7)},
    };
    im.features.push_back(std::move(f));
  }
  return im;
}

// The shortest times seen for one feature count, in seconds. 1e9 stands for "not measured", and
// main tests for it before it prints.
struct Best {
  double save = 1e9, load = 1e9, raw = 1e9;
  double bytesPerFeature = 0;
};
// Keyed by the number of features; both benchmarks write their own fields of the same entry and
// main reads them. A std::map keeps its entries in place on insertion, so the reference a
// benchmark holds stays valid.
std::map<int, Best> gBest;

void BM_StoreSaveLoad(benchmark::State& state) {
  int n = int(state.range(0));
  Image image = MakeImage(n);
  std::string dir = TempDir();
  std::string path = dir + "/bench.catalog";
  Best& best = gBest[n];
  for (auto _ : state) {
    // Each save starts with no file at the path; on the first round there is nothing to remove,
    // which is no error.
    std::filesystem::remove(path);
    auto t0 = Clock::now();
    QAXSpecStoreResult saved = QAXSpecStore::Save(path, image);
    auto t1 = Clock::now();
    // A new image for each round, so a load never fills one already grown. It is destroyed after
    // the time is reported, so freeing it is not counted.
    Image loaded;
    QAXSpecStoreResult read = QAXSpecStore::Load(path, loaded);
    auto t2 = Clock::now();
    // Checked after the last clock reading, so the check costs no measured time. The loop must be
    // left by break once the error is set.
    if (!saved.IsOk() || !read.IsOk() || loaded.features.size() != image.features.size()) {
      state.SkipWithError((saved.Text() + " / " + read.Text()).c_str());
      break;
    }
    best.save = std::min(best.save, Seconds(t0, t1));
    best.load = std::min(best.load, Seconds(t1, t2));
    state.SetIterationTime(Seconds(t0, t2));
  }
  // The file of the last round is still there, as the removal comes at the start of a round.
  best.bytesPerFeature = double(std::filesystem::file_size(path)) / n;
  state.counters["save_s"] = best.save;
  state.counters["load_s"] = best.load;
  state.counters["bytes_per_feature"] = best.bytesPerFeature;
  std::filesystem::remove_all(dir);
}

// One row of the table with a member for each column. A NULL column leaves 0 or an empty value, so
// it reads the same as a stored 0.
struct RawRow {
  int64_t owner = 0, pos = 0, i = 0, f = 0;
  double r = 0;
  std::string name, t;
  std::vector<unsigned char> b;
};

// The same rows in one plain table, one per feature and one per value, with the store's journal
// and cache settings.
void RawInsertAndRead(const Image& image, const std::string& path, std::vector<RawRow>& out) {
  sqlite3* db = nullptr;
  Check(sqlite3_open(path.c_str(), &db), db);
  // The journal mode is set before BEGIN because SQLite does not change it inside a transaction. A
  // negative cache size counts KiB, so -65536 is 64 MiB.
  Check(sqlite3_exec(db,
                     "PRAGMA journal_mode = OFF; PRAGMA cache_size = -65536;"
                     " BEGIN; CREATE TABLE t(owner INTEGER, name TEXT, pos INTEGER, i INTEGER,"
                     " r REAL, t TEXT, b BLOB, f INTEGER)",
                     nullptr, nullptr, nullptr),
        db);
  // Prepared once and run for every row. Parameters 1 to 8 follow the table's columns: owner,
  // name, pos, i, r, t, b, f.
  sqlite3_stmt* ins = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?, ?, ?, ?, ?, ?)", -1, &ins, nullptr),
        db);
  // A reset keeps the bindings, so they are cleared too and any column the next row does not bind
  // is NULL. Without that, the real of ValueDouble would also land in the row of Version, which
  // follows it.
  auto run = [&] {
    Check(sqlite3_step(ins), db);
    sqlite3_reset(ins);
    sqlite3_clear_bindings(ins);
  };
  for (const Image::Feature& f : image.features) {
    sqlite3_bind_int64(ins, 1, f.id);
    // SQLITE_STATIC makes SQLite use the bytes where they are, without a copy; they belong to the
    // image, which outlives the statement.
    sqlite3_bind_text(ins, 2, f.name.data(), int(f.name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(ins, 4, f.containerId);
    sqlite3_bind_int64(ins, 8, f.referenceId);
    sqlite3_bind_text(ins, 6, f.lateType.data(), int(f.lateType.size()), SQLITE_STATIC);
    run();
    // With ten values a feature takes 11 rows, its own and one per value, so 100000 features make
    // 1100000 rows.
    for (const Image::Value& v : f.values) {
      sqlite3_bind_int64(ins, 1, f.id);
      sqlite3_bind_text(ins, 2, v.attr.data(), int(v.attr.size()), SQLITE_STATIC);
      sqlite3_bind_int64(ins, 3, v.pos);
      // A value holds one alternative at a time, so at most one of these five tests binds a
      // column.
      if (auto* i = std::get_if<int64_t>(&v.data))
        sqlite3_bind_int64(ins, 4, *i);
      if (auto* r = std::get_if<double>(&v.data))
        sqlite3_bind_double(ins, 5, *r);
      if (auto* t = std::get_if<std::string>(&v.data))
        sqlite3_bind_text(ins, 6, t->data(), int(t->size()), SQLITE_STATIC);
      if (auto* b = std::get_if<Image::Octets>(&v.data))
        sqlite3_bind_blob(ins, 7, b->data(), int(b->size()), SQLITE_STATIC);
      if (auto* r = std::get_if<Image::FeatureRef>(&v.data))
        sqlite3_bind_int64(ins, 8, r->id);
      run();
    }
  }
  // Finalized before the close, since sqlite3_close refuses a connection that still has
  // statements.
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);

  // Reading uses a new connection, so it does not start with the pages the writing one had cached.
  Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
  sqlite3_stmt* sel = nullptr;
  Check(sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &sel, nullptr), db);
  while (sqlite3_step(sel) == SQLITE_ROW) {
    RawRow row;
    row.owner = sqlite3_column_int64(sel, 0);
    if (auto* p = sqlite3_column_text(sel, 1))
      row.name.assign(reinterpret_cast<const char*>(p));
    row.pos = sqlite3_column_int64(sel, 2);
    row.i = sqlite3_column_int64(sel, 3);
    row.r = sqlite3_column_double(sel, 4);
    if (auto* p = sqlite3_column_text(sel, 5))
      row.t.assign(reinterpret_cast<const char*>(p));
    // The blob is asked for before its size, the order SQLite advises. The pointer is null for
    // NULL and for an empty blob, and then b stays empty.
    auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(sel, 6));
    if (b)
      row.b.assign(b, b + sqlite3_column_bytes(sel, 6));
    row.f = sqlite3_column_int64(sel, 7);
    out.push_back(std::move(row));
  }
  sqlite3_finalize(sel);
  sqlite3_close(db);
}

// The time covers opening, inserting, committing, reopening and reading into rows; making the
// image and removing the old file stay outside it.
void BM_SqliteInsertRead(benchmark::State& state) {
  int n = int(state.range(0));
  Image image = MakeImage(n);
  std::string dir = TempDir();
  std::string path = dir + "/raw.db";
  Best& best = gBest[n];
  for (auto _ : state) {
    std::filesystem::remove(path);
    std::vector<RawRow> rows;
    auto t0 = Clock::now();
    RawInsertAndRead(image, path, rows);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(rows.data());
    best.raw = std::min(best.raw, Seconds(t0, t1));
    state.SetIterationTime(Seconds(t0, t1));
  }
  state.counters["bytes_per_feature"] = double(std::filesystem::file_size(path)) / n;
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_StoreSaveLoad)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Only the large size runs, as main compares the store with SQLite at 100000 features alone.
BENCHMARK(BM_SqliteInsertRead)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  // As in the commands that open and save documents: the loaded images are large, and glibc's
  // defaults would map and unmap them afresh at each load.
  kelvory::host::PrepareHeap();
  RunBenchmarks(argc, argv);
  // Looked up with find, so a size that a filter left out adds no entry. The summary needs both
  // sizes and the SQLite time.
  auto small = gBest.find(10000), large = gBest.find(100000);
  if (small != gBest.end() && large != gBest.end() && large->second.raw < 1e9 &&
      large->second.save < 1e9) {
    const Best& b = large->second;
    // The best save and the best load may come from different rounds.
    double store = b.save + b.load;
    std::fflush(stdout);
    std::printf("store 100000 features: save %.3f s, load %.3f s, %.1f bytes per feature\n", b.save,
                b.load, b.bytesPerFeature);
    // Ten times the features should take about ten times as long: 0.2 s and 2.2 s print x11.00.
    double s10 = small->second.save + small->second.load;
    std::printf("linearity: 10000 features %.3f s, 100000 features %.3f s (x%.2f for x10)\n", s10,
                store, store / s10);
    PrintCompare("store", store, b.raw);
    std::fflush(stdout);
  }
  return 0;
}
