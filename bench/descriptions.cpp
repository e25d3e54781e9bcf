// Adding descriptions to one chapter with the name check on: each new description gets a name of
// its own, which the chapter's set of names checks without a scan, so the time per description
// does not grow with the chapter (10 000 and 100 000 descriptions, one keyword each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXSession.h"
#include "BenchSupport.h"

using namespace kelvory::bench;

namespace {

QAXICatalogChapter* NewChapter() {
  QAXDocument* doc = nullptr;
  if (FAILED(QAXDocumentServices::New("catalog", doc)))
    std::abort();
  QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  void* found = nullptr;
  container->QueryInterface(LibraryIID("IID_QAXICatalogChapterFactory"), &found);
  container->Release();
  auto* factory = static_cast<QAXICatalogChapterFactory*>(found);
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->CreateChapter(QAXUnicodeString("Screws"), 1, chapter)))
    std::abort();
  factory->Release();
  QAXICatalogKeyword* keyword = nullptr;
  chapter->AddKeyword(QAXUnicodeString("Size"), QAXUnicodeString("Integer"), keyword);
  if (keyword)
    keyword->Release();
  return chapter;
}

void AddNamedDescriptions(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QAXSession::ResetForTests();
    QAXICatalogChapter* chapter = NewChapter();
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      QAXICatalogDescription* description = nullptr;
      if (FAILED(chapter->AddDescription(description, nullptr)) || !description)
        std::abort();
      const std::string name = "Screw " + std::to_string(i);
      if (FAILED(description->SetName(QAXUnicodeString(name.c_str()))))
        std::abort();
      description->Release();
    }
    state.PauseTiming();
    chapter->Release();
    QAXSession::ResetForTests();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

} // namespace

BENCHMARK(AddNamedDescriptions)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
  return RunWithKelvory(argc, argv);
}
