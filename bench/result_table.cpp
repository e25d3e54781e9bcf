// The query-result table of the catalog window filled with a chapter's descriptions, then sorted
// as the user sorts it (a click on a column title: a magnitude column by its leading numbers, a
// string column as text), for 10 000 and 100 000 descriptions of 4 keywords. The frame is made
// and filled through the library's exported symbols, as the window does; only the filling and the
// sorting are timed. The last lines give how the time grows with ten times the lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgMultiList.h"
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
#include "QAXMetaClass.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

using NewFrame = void(void*, QAXDialog*, const QAXString&, int, unsigned long long);
using SetResult = void(void*, const QAXICatalogQueryResult*, unsigned char);
using CleanUp = void(void*, int);

const char* const kList = "Window/Table/keywords";
const char* kMaterials[] = {"Steel", "Brass", "Aluminium", "Titanium", "Nylon", "Zinc", "Copper"};

const char* const kBench = "result table";

void Require(bool iOk, const char* iWhat) {
  kelvory::bench::Require(kBench, iOk, iWhat);
}

template <class F> F* Symbol(const char* iName) {
  auto* f = reinterpret_cast<F*>(QAXGetLibrarySymbol("QAXKelvory", iName));
  Require(f != nullptr, iName);
  return f;
}

// A chapter of n descriptions in a new catalog document, and its result (the empty query).
struct Catalog {
  QAXICatalogChapter* chapter = nullptr;
  QAXICatalogQueryResult* result = nullptr;

  explicit Catalog(int iCount) {
    QAXDocument* doc = NewCatalogDocument(kBench);
    QAXBaseUnknown* container = nullptr;
    QAXICatalogChapterFactory* factory = ChapterFactoryOf(doc, container);
    const std::string name = "Screws" + std::to_string(iCount);
    Require(factory && SUCCEEDED(factory->CreateChapter(name.c_str(), 1, chapter)), "chapter");
    factory->Release();
    container->Release();
    AddKeywords(kBench, *chapter,
                {{"Material", "String"},
                 {"Length", "Length"},
                 {"Count", "Integer"},
                 {"Coated", "Boolean"}});
    for (int i = 0; i < iCount; ++i) {
      QAXICatalogDescription* d = nullptr;
      Require(SUCCEEDED(chapter->AddDescription(d, nullptr)), "description");
      // Spread values, so that the sorts move most lines.
      const int key = (i * 7919) % iCount;
      d->SetString("Material", kMaterials[key % std::size(kMaterials)]);
      d->SetDouble("Length", 0.0001 * (1 + key % 5000));
      d->SetInteger("Count", key);
      d->SetBoolean("Coated", key % 3 == 0);
      d->Release();
    }
    QAXICatalogQuery* query = Ask<QAXICatalogQuery>(chapter, LibraryIID("IID_QAXICatalogQuery"));
    Require(query != nullptr, "query interface");
    result = query->RunQuery("", 0);
    query->Release();
    Require(result && result->Size() == iCount, "result");
  }
  ~Catalog() {
    result->Release();
    chapter->Release();
  }
};

// The table in a shown window, as the catalog window holds it.
struct Table {
  QAXDlgDialog* window = new QAXDlgDialog(nullptr, "Window", 0);
  void* frame = nullptr;
  SetResult* setResult = Symbol<SetResult>(
      "_ZN27QAXJomQueryResultTableFrame14SetQueryResultEPK22QAXICatalogQueryResulth");
  CleanUp* cleanUp = Symbol<CleanUp>("_ZN27QAXJomQueryResultTableFrame7CleanUpEi");

  Table() {
    window->SetVisibility(QAXDlgShow);
    const QAXMetaClass* meta = fct_FindMetaObject("QAXJomQueryResultTableFrame");
    Require(meta && meta->GetSize(), "frame class");
    frame = QAXBaseUnknown::operator new(meta->GetSize());
    Symbol<NewFrame>("_ZN27QAXJomQueryResultTableFrameC1EP9QAXDialogRK9QAXStringiy")(
        frame, window, QAXString("Table"), 0, 0x80000ull);
  }
  ~Table() {
    cleanUp(frame, 1);
    window->Release();
    QAXDlgDriver::Flush();
  }
  void Fill(const QAXICatalogQueryResult* iResult) {
    setResult(frame, iResult, 0);
    QAXDlgDriver::Flush(); // the list replaced goes now
  }
};

std::map<int, std::unique_ptr<Catalog>> theCatalogs;
Table* theTable = nullptr;
std::map<std::string, double> theBest; // "<what>/<lines>" -> best seconds

Catalog& CatalogOf(int iCount) {
  std::unique_ptr<Catalog>& catalog = theCatalogs[iCount];
  if (!catalog)
    catalog = std::make_unique<Catalog>(iCount);
  return *catalog;
}

void Note(const char* iWhat, int iLines, double iSeconds) {
  const std::string key = std::string(iWhat) + "/" + std::to_string(iLines);
  auto found = theBest.find(key);
  if (found == theBest.end() || iSeconds < found->second)
    theBest[key] = iSeconds;
}

void BM_FillResultTable(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Catalog& catalog = CatalogOf(lines);
  for (auto _ : state) {
    const auto t0 = Clock::now();
    theTable->Fill(catalog.result);
    Note("fill", lines, Seconds(t0, Clock::now()));
  }
  QAXDlgMultiList* list = dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(kList));
  Require(list && list->GetLineCount() == lines, "filled lines");
  state.counters["lines"] = lines;
}

// One click on a column title: the list sorted by the column's method, then the frame told.
void SortBy(benchmark::State& state, int iColumn, const char* iWhat) {
  const int lines = static_cast<int>(state.range(0));
  theTable->Fill(CatalogOf(lines).result);
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Require(SUCCEEDED(QAXDlgDriver::ClickColumnTitle(kList, iColumn)), "click");
    Note(iWhat, lines, Seconds(t0, Clock::now()));
  }
  state.counters["lines"] = lines;
}

void BM_SortMagnitudeColumn(benchmark::State& state) {
  SortBy(state, 2, "sort-magnitude");
}
void BM_SortStringColumn(benchmark::State& state) {
  SortBy(state, 1, "sort-string");
}

BENCHMARK(BM_FillResultTable)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_SortMagnitudeColumn)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);
BENCHMARK(BM_SortStringColumn)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

} // namespace

int main(int argc, char** argv) {
  if (!StartWithKelvory(argc, argv))
    return 1;
  auto table = std::make_unique<Table>();
  theTable = table.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ten times the lines should take at most fourteen times as long.
  for (const char* what : {"fill", "sort-magnitude", "sort-string"}) {
    const auto small = theBest.find(std::string(what) + "/10000");
    const auto large = theBest.find(std::string(what) + "/100000");
    if (small == theBest.end() || large == theBest.end())
      continue;
    std::printf("scaling: %s 10000=%.6f 100000=%.6f ratio=%.2f\n", what, small->second,
                large->second, large->second / small->second);
  }
  theTable = nullptr;
  table.reset();
  theCatalogs.clear();
  QAXSession::ResetForTests();
  return 0;
}
