// Opening a catalog in its window and activating its chapter, as a user does: the saved catalog
// opened, its editor and window made by the frame, then the chapter of N descriptions made the
// UI-active object, which the window answers by running the chapter's query and filling its
// selected page. Timed for 10 000 and 100 000 descriptions; the cost per description should
// not grow with N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "QAXApplicationFrame.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmEditor.h"
#include "QAXFrmWindow.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQueryResult.h"
#include "QAXInit.h"
#include "QAXPathElement.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

const char* const kBench = "window";

void Require(bool iOk, const char* iWhat) {
  kelvory::bench::Require(kBench, iOk, iWhat);
}

// A saved catalog: a root chapter and its end chapter "Screws" of iCount descriptions.
std::string MakeCatalog(const std::string& iDir, int iCount) {
  QAXDocument* doc = NewCatalogDocument(kBench);
  QAXBaseUnknown* container = nullptr;
  QAXICatalogChapterFactory* factory = ChapterFactoryOf(doc, container);
  QAXICatalogChapter* root = nullptr;
  QAXICatalogChapter* screws = nullptr;
  Require(factory && SUCCEEDED(factory->CreateChapter("Fasteners", 0, root)), "root chapter");
  Require(SUCCEEDED(factory->CreateChapter("Screws", 1, screws)), "chapter");
  AddKeywords(kBench, *screws, {{"PartNumber", "String"}, {"Size", "Integer"}});
  for (int i = 0; i < iCount; ++i) {
    QAXICatalogDescription* d = nullptr;
    Require(SUCCEEDED(screws->AddDescription(d, nullptr)), "description");
    d->SetString("PartNumber", ("P-" + std::to_string(100000 + i)).c_str());
    d->SetInteger("Size", i % 40);
    d->Release();
  }
  screws->Release();
  root->Release();
  factory->Release();
  container->Release();
  const std::string path = iDir + "/screws-" + std::to_string(iCount) + ".catalog";
  SaveAndRemove(kBench, doc, path);
  return path;
}

std::string theDir;
std::map<int, std::string> theCatalogs;

// Opens the catalog in its window, activates "Screws", closes it again; the descriptions shown.
int OpenAndActivate(const std::string& iPath, QAXFrmEditor*& oEditor, QAXDocument*& oDocument) {
  oDocument = nullptr;
  Require(SUCCEEDED(QAXDocumentServices::Open(QAXUnicodeString(iPath.c_str()), oDocument, 0)),
          "open");
  oDocument->SetDirty(0);
  QAXFrmWindow* window = QAXApplicationFrame::GetFrame()->OpenForEditing(oDocument);
  Require(window != nullptr, "window");
  oEditor = window->GetEditor();
  QAXBaseUnknown* container = nullptr;
  QAXICatalogChapterFactory* factory = ChapterFactoryOf(oDocument, container);
  QAXICatalogChapter* screws = nullptr;
  Require(factory && SUCCEEDED(factory->FindChapter("Screws", screws)), "find chapter");
  QAXPathElement path(container);
  path.AddChildElement(screws);
  oEditor->SetUIActiveObject(&path);
  using Current = QAXICatalogQueryResult*(const void*);
  static auto* current = reinterpret_cast<Current*>(
      QAXGetLibrarySymbol("QAXKelvory", "_ZNK16QAXCatalogWindow16GetCurrentResultEv"));
  Require(current != nullptr, "window members");
  QAXICatalogQueryResult* result = current(window);
  const int shown = result ? result->Size() : -1;
  screws->Release();
  factory->Release();
  container->Release();
  return shown;
}

void Close(QAXFrmEditor* iEditor, QAXDocument* iDocument) {
  iDocument->SetDirty(0);
  Require(SUCCEEDED(iEditor->Close()), "close");
  QAXDocumentServices::Remove(iDocument, 1);
}

void BM_OpenAndActivate(benchmark::State& state) {
  const int count = (int)state.range(0);
  const std::string& path = theCatalogs[count];
  int shown = 0;
  for (auto _ : state) {
    QAXFrmEditor* editor = nullptr;
    QAXDocument* document = nullptr;
    benchmark::DoNotOptimize(shown = OpenAndActivate(path, editor, document));
    state.PauseTiming();
    Close(editor, document);
    state.ResumeTiming();
  }
  state.counters["descriptions"] = shown;
  state.counters["per_description_us"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_OpenAndActivate)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
  if (!StartWithKelvory(argc, argv))
    return 1;
  Require(SUCCEEDED(QAXApplicationFrame::Start(0)), "frame");
  theDir = TempDir();
  for (int count : {10000, 100000})
    theCatalogs[count] = MakeCatalog(theDir, count);

  // Best of three for each size, and how the cost per description compares.
  double best[2] = {1e30, 1e30};
  const int counts[2] = {10000, 100000};
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 2; ++i) {
      QAXFrmEditor* editor = nullptr;
      QAXDocument* document = nullptr;
      auto t0 = Clock::now();
      const int shown = OpenAndActivate(theCatalogs[counts[i]], editor, document);
      auto t1 = Clock::now();
      Close(editor, document);
      Require(shown == counts[i], "descriptions shown");
      best[i] = std::min(best[i], Seconds(t0, t1));
    }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("window: open and activate 10000 in %.3f s, 100000 in %.3f s; per description "
              "%.2f us and %.2f us (ratio %.2f, 1 is linear)\n",
              best[0], best[1], best[0] / counts[0] * 1e6, best[1] / counts[1] * 1e6,
              (best[1] / counts[1]) / (best[0] / counts[0]));
  QAXApplicationFrame::Stop();
  QAXSession::ResetForTests();
  std::filesystem::remove_all(theDir);
  return 0;
}
