// The whole document path against plain SQLite on the same rows: features of 10 attributes made
// through the feature modeler, saved (SaveAs), removed and opened again, against inserting the
// same rows into one table in one transaction and reading them back. Also how the document's
// time grows from 10 000 to 100 000 features.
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
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXLinkNameServices.h"
#include "QAXOsmSUHandler.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

// The ten values of feature i, as the feature modeler and the raw table both store them.
struct Values {
  std::string name, filter;
  int kind, version, mode, chapter, sync;
  std::vector<unsigned char> image, link;
  int stamp;
};

// Everything is computed from i alone, so the modeler side and the SQLite side get the same
// content without sharing any data. For i = 245 the name is "Screw M5x45", kind is 0, chapter is 1
// and sync is 0.
Values ValuesOf(int i) {
  Values v;
  v.name = "Screw M" + std::to_string(i % 40) + "x" + std::to_string(i % 200);
  v.filter = "*.QAXPart";
  v.kind = i % 5;
  v.version = 7;
  v.mode = 1;
  v.chapter = i % 2;
  // Together with chapter this runs through all four pairs of flags in four successive features:
  // 0/0, 1/0, 0/1, 1/1 for i = 0 to 3.
  v.sync = (i / 2) % 2;
  // The cast keeps the low byte, so the pattern repeats after 256 features: i = 300 gives 24 bytes
  // of 44.
  v.image.assign(24, (unsigned char)i);
  _SEQUENCE_octet link = qax::links::Make("o", "", "File", "QAXPart",
                                          "/parts/M" + std::to_string(i % 97) + ".QAXPart");
  // The octets are copied out, so Values stays valid after the local sequence is gone.
  v.link.assign(link.get_buffer(), link.get_buffer() + link.length());
  v.stamp = 2024;
  return v;
}

// Turns the raw pointer from GetAttrKey into a smart pointer. The raw reference is given up only
// after the smart pointer has been built from it. An unknown attribute that yields null comes back
// as an empty smart pointer.
QAXISpecAttrKey_var Key(QAXISpecAttrAccess* iAccess, const char* iName) {
  QAXISpecAttrKey* k = iAccess->GetAttrKey(iName);
  QAXISpecAttrKey_var key(k);
  if (k)
    k->Release();
  return key;
}

// A catalog of n descriptions: the first made from the start-up, the others its instances, each
// with ten local values.
QAXDocument* MakeDocument(int n) {
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  void* app = nullptr;
  QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer, "QAXFeatCont", "",
                                &app);
  QAXBaseUnknown_var container(static_cast<QAXBaseUnknown*>(app));
  // Must follow the construction of container, which keeps the object in use for the rest of the
  // function.
  static_cast<QAXBaseUnknown*>(app)->Release();
  QAXOsmSUHandler handler("QAXCatalogDescription", "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  QAXISpecObject_var first;
  handler.Instanciate(first, container, QAXUnicodeString("Screws"));
  QAXISpecAttrAccess_var a0(first);
  const char* names[] = {
      "Name",    "ComponentKind", "ItIsAChapter",   "ExternalObject",       "ObjectFilter",
      "ImgData", "Version",       "ResolutionMode", "SyncResolvedOnlyOnDT", "LocalStamp"};
  // The keys are looked up once, on the first feature, and then used for all its instances, so the
  // loop does no lookup by name. Their order is that of names, and the setters below rely on it:
  // keys[0] is Name, keys[9] is LocalStamp.
  std::vector<QAXISpecAttrKey_var> keys;
  for (const char* name : names)
    keys.push_back(Key(a0, name));
  // Counting starts at 1, as in RawInsertAndRead, so both sides call ValuesOf with the same
  // numbers.
  for (int i = 1; i <= n; ++i) {
    QAXISpecObject_var f = first;
    // Feature 1 is the one made by the handler. From 2 on a new instance of it is made, so n
    // features come from n - 1 instantiations.
    if (i > 1) {
      QAXISpecObject* made = first->Instanciate(QAXUnicodeString());
      f = made;
      made->Release();
    }
    QAXISpecAttrAccess_var a(f);
    // Making the values falls inside the measured time here as well as on the SQLite side.
    const Values v = ValuesOf(i);
    a->SetString(keys[0], QAXUnicodeString(v.name.c_str()));
    a->SetInteger(keys[1], v.kind);
    a->SetBoolean(keys[2], (unsigned char)v.chapter);
    a->SetLinkName(keys[3], _SEQUENCE_octet(v.link.data(), (unsigned int)v.link.size()));
    a->SetString(keys[4], QAXUnicodeString(v.filter.c_str()));
    a->SetOctetList(keys[5], _SEQUENCE_octet(v.image.data(), (unsigned int)v.image.size()));
    a->SetInteger(keys[6], v.version);
    a->SetInteger(keys[7], v.mode);
    a->SetBoolean(keys[8], (unsigned char)v.sync);
    a->SetInteger(keys[9], v.stamp, 0);
  }
  return doc;
}

// 1e9 seconds means "not measured", which main tests before it prints. Total adds the best time of
// each phase, and these may come from different iterations: make 1.0 then 1.2 and save 0.5 then
// 0.3 add up to 1.3, though both iterations took 1.5.
struct Best {
  double make = 1e9, save = 1e9, remove = 1e9, open = 1e9, raw = 1e9;
  double Total() const { return make + save + remove + open; }
};
// Keyed by the number of features. Both benchmarks write to the same entry for 100000, which is
// how main can compare them.
std::map<int, Best> gBest;

void BM_DocumentMakeSaveRemoveOpen(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::string dir = TempDir();
  const std::string path = dir + "/bench.catalog";
  Best& best = gBest[n];
  for (auto _ : state) {
    QAXSession::ResetForTests();
    // An older file is removed before the clock starts, so each iteration saves to a path that
    // doesn't exist yet.
    std::filesystem::remove(path);
    auto t0 = Clock::now();
    QAXDocument* doc = MakeDocument(n);
    auto t1 = Clock::now();
    HRESULT saved = QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str()));
    auto t2 = Clock::now();
    HRESULT removed = QAXDocumentServices::Remove(doc);
    auto t3 = Clock::now();
    QAXDocument* opened = nullptr;
    HRESULT open = QAXDocumentServices::Open(QAXUnicodeString(path.c_str()), opened);
    auto t4 = Clock::now();
    // The results are looked at only after the last clock reading, so the phases follow each other
    // without a gap. A failed iteration leaves before the minima are updated.
    if (saved != S_OK || removed != S_OK || open != S_OK) {
      state.SkipWithError("the document path failed");
      break;
    }
    best.make = std::min(best.make, Seconds(t0, t1));
    best.save = std::min(best.save, Seconds(t1, t2));
    best.remove = std::min(best.remove, Seconds(t2, t3));
    best.open = std::min(best.open, Seconds(t3, t4));
    state.SetIterationTime(Seconds(t0, t4));
  }
  QAXSession::ResetForTests();
  state.counters["make_s"] = best.make;
  state.counters["save_s"] = best.save;
  state.counters["remove_s"] = best.remove;
  state.counters["open_s"] = best.open;
  std::filesystem::remove_all(dir);
}

// The same n features and ten values each, as rows of one plain table, inserted in one
// transaction and read back whole.
size_t RawInsertAndRead(int n, const std::string& path) {
  sqlite3* db = nullptr;
  Check(sqlite3_open(path.c_str(), &db), db);
  // BEGIN in the same text as the CREATE opens the one transaction that COMMIT ends. Without it
  // each insert would be a transaction of its own.
  Check(sqlite3_exec(db,
                     "BEGIN; CREATE TABLE t(owner INTEGER, attr TEXT, pos INTEGER, i INTEGER,"
                     " t TEXT, b BLOB)",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* ins = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?, ?, ?, ?)", -1, &ins, nullptr), db);
  auto row = [&](int owner, const char* attr, int pos) {
    sqlite3_bind_int64(ins, 1, owner);
    // SQLITE_STATIC makes no copy, so bound texts and blobs must live until run() has cleared
    // them. The literals do, and so does v, which lasts for the whole pass.
    sqlite3_bind_text(ins, 2, attr, -1, SQLITE_STATIC);
    sqlite3_bind_int64(ins, 3, pos);
  };
  auto run = [&] {
    Check(sqlite3_step(ins), db);
    sqlite3_reset(ins);
    // A reset keeps the old bindings. Without clearing, the "Name" row would still carry the
    // integer of the "LocalStamp" row before it.
    sqlite3_clear_bindings(ins);
  };
  for (int i = 1; i <= n; ++i) {
    const Values v = ValuesOf(i);
    // Each feature takes eleven rows: this one with an empty attr, six integers, two texts and two
    // blobs. For 100000 features that makes 1100000 rows.
    row(i, "", 0);
    sqlite3_bind_text(ins, 5, "Screws", -1, SQLITE_STATIC);
    run();
    const std::pair<const char*, int> ints[] = {
        {"ComponentKind", v.kind},  {"ItIsAChapter", v.chapter},      {"Version", v.version},
        {"ResolutionMode", v.mode}, {"SyncResolvedOnlyOnDT", v.sync}, {"LocalStamp", v.stamp}};
    for (auto [attr, value] : ints) {
      row(i, attr, 0);
      sqlite3_bind_int64(ins, 4, value);
      run();
    }
    row(i, "Name", 0);
    sqlite3_bind_text(ins, 5, v.name.data(), int(v.name.size()), SQLITE_STATIC);
    run();
    row(i, "ObjectFilter", 0);
    sqlite3_bind_text(ins, 5, v.filter.data(), int(v.filter.size()), SQLITE_STATIC);
    run();
    row(i, "ImgData", 1);
    sqlite3_bind_blob(ins, 6, v.image.data(), int(v.image.size()), SQLITE_STATIC);
    run();
    row(i, "ExternalObject", 0);
    sqlite3_bind_blob(ins, 6, v.link.data(), int(v.link.size()), SQLITE_STATIC);
    run();
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);

  // Reading goes through a new connection, so nothing cached by the writing connection is reused.
  Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
  sqlite3_stmt* sel = nullptr;
  Check(sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &sel, nullptr), db);
  // Owns its texts and bytes, because the pointers SQLite returns for a column hold only until the
  // next step.
  struct Row {
    int64_t owner, pos, i;
    std::string attr, t;
    std::vector<unsigned char> b;
  };
  std::vector<Row> rows;
  while (sqlite3_step(sel) == SQLITE_ROW) {
    Row r;
    r.owner = sqlite3_column_int64(sel, 0);
    // A NULL column gives a null pointer and leaves the string empty.
    if (auto* p = sqlite3_column_text(sel, 1))
      r.attr.assign(reinterpret_cast<const char*>(p));
    r.pos = sqlite3_column_int64(sel, 2);
    r.i = sqlite3_column_int64(sel, 3);
    if (auto* p = sqlite3_column_text(sel, 4))
      r.t.assign(reinterpret_cast<const char*>(p));
    if (auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(sel, 5)))
      r.b.assign(b, b + sqlite3_column_bytes(sel, 5));
    rows.push_back(std::move(r));
  }
  sqlite3_finalize(sel);
  sqlite3_close(db);
  return rows.size();
}

void BM_SqliteSameRows(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::string dir = TempDir();
  const std::string path = dir + "/raw.db";
  Best& best = gBest[n];
  for (auto _ : state) {
    std::filesystem::remove(path);
    auto t0 = Clock::now();
    size_t rows = RawInsertAndRead(n, path);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(rows);
    best.raw = std::min(best.raw, Seconds(t0, t1));
    state.SetIterationTime(Seconds(t0, t1));
  }
  std::filesystem::remove_all(dir);
}

// Best of three at each size, as the other comparisons.
BENCHMARK(BM_DocumentMakeSaveRemoveOpen)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Runs only at the large size, the one where the two sides are compared. The small size serves the
// document's growth alone.
BENCHMARK(BM_SqliteSameRows)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  RunBenchmarks(argc, argv);
  auto small = gBest.find(10000), large = gBest.find(100000);
  // A filter on the command line or a failed run can leave an entry out or at 1e9, and then no
  // comparison is printed.
  if (small != gBest.end() && large != gBest.end() && large->second.raw < 1e9 &&
      large->second.open < 1e9 && small->second.open < 1e9) {
    const Best& b = large->second;
    std::fflush(stdout);
    std::printf("document 100000 features: make %.3f s, save %.3f s, remove %.3f s, open %.3f s\n",
                b.make, b.save, b.remove, b.open);
    const Best& s = small->second;
    // A ratio near 10 means linear growth: 0.2 s and 2.1 s print as x10.50.
    std::printf("linearity: 10000 features %.3f s, 100000 features %.3f s (x%.2f for x10); save "
                "x%.2f, open x%.2f\n",
                s.Total(), b.Total(), b.Total() / s.Total(), b.save / s.save, b.open / s.open);
    PrintCompare("document", b.Total(), b.raw);
    std::fflush(stdout);
  }
  return 0;
}
