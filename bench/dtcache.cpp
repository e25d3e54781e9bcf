// Rows of family members by part number in a design table of N rows: every member's row found
// through its cache entry. The time per lookup should not grow with N (the entry keeps a map
// from part number to the first row), unlike a walk of the sheet's column.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCache.cpp"
#include "../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCacheItem.cpp"
#include "BenchSupport.h"
#include "QAXGlobalFunctions.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSheet.h"
#include "QAXParmDictionary.h"

const QAXUnicodeString strPevName("Name");
const QAXUnicodeString strPevPartName("PartName");
const QAXUnicodeString strPevPartNumber("PartNumber");
const QAXUnicodeString strPevResolveDescription("QAXCatalog_ResolveDescription");

namespace {

std::string PartNumber(int iRow) {
  return "P-" + std::to_string(iRow);
}

// A design table of iRows members on a file of a fresh directory.
struct Family {
  explicit Family(int iRows) : dir(kelvory::bench::TempDir()) {
    const std::string path = (std::filesystem::path(dir) / "family.txt").string();
    std::ofstream file(path);
    file << "Size;PartNumber\n";
    for (int i = 0; i < iRows; ++i)
      file << i << ';' << PartNumber(i) << '\n';
    file.close();
    QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    QAXIFepRelationFactory_var relations(factory);
    factory->Release();
    table = relations->CreateDesignTable("Family", "", path.c_str(), 0, 0);
    if (!table)
      std::abort();
    QAXPevDTCache::GetDTCacheItem(*table, item);
  }
  ~Family() {
    item->Release();
    table->Release();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  QAXIDesignTable* table = nullptr;
  QAXPevDTCacheItem* item = nullptr;
};

void BM_RowThroughCacheEntry(benchmark::State& state) {
  const int rows = (int)state.range(0);
  Family family(rows);
  int i = 0;
  for (auto _ : state) {
    const QAXUnicodeString number(PartNumber(i++ % rows).c_str());
    benchmark::DoNotOptimize(family.item->FindPartNumberRow(*family.table, number));
  }
}

void BM_RowBySheetWalk(benchmark::State& state) {
  const int rows = (int)state.range(0);
  Family family(rows);
  int i = 0;
  for (auto _ : state) {
    const QAXUnicodeString number(PartNumber(i++ % rows).c_str());
    QAXIFepSheet* sheet = family.table->GetSheet();
    int found = 0;
    for (int r = 2; r <= sheet->GetRowCount() && !found; ++r)
      if (sheet->GetCell(r, 2) == number)
        found = r;
    sheet->Release();
    benchmark::DoNotOptimize(found);
  }
}

} // namespace

BENCHMARK(BM_RowThroughCacheEntry)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RowBySheetWalk)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
