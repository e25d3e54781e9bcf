// Keywords of one chapter: adding, finding and removing a keyword while the chapter already holds
// N of them. The time per operation should not grow with N (the name index is sized to the
// keyword count and the duplicate test is a set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXSession.h"
#include "BenchSupport.h"

using namespace kelvory::bench;

namespace {

// A new catalog document with one end chapter holding iCount keywords.
QAXICatalogChapter* MakeChapter(int iCount) {
  QAXDocument* doc = nullptr;
  if (FAILED(QAXDocumentServices::New("catalog", doc)))
    std::abort();
  QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  auto* factory =
      Ask<QAXICatalogChapterFactory>(container, LibraryIID("IID_QAXICatalogChapterFactory"));
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->CreateChapter(QAXUnicodeString("Bolts"), 1, chapter)))
    std::abort();
  factory->Release();
  container->Release();
  for (int i = 0; i < iCount; ++i) {
    QAXICatalogKeyword* keyword = nullptr;
    const std::string name = "Keyword_" + std::to_string(i);
    if (FAILED(
            chapter->AddKeyword(QAXUnicodeString(name.c_str()), QAXUnicodeString("Real"), keyword)))
      std::abort();
    keyword->Release();
  }
  return chapter;
}

void KeywordOperations(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QAXSession::ResetForTests();
  QAXICatalogChapter* chapter = MakeChapter(count);
  const QAXUnicodeString existing(("Keyword_" + std::to_string(count / 2)).c_str());
  int round = 0;
  for (auto _ : state) {
    const std::string name = "Extra_" + std::to_string(round++);
    QAXICatalogKeyword* added = nullptr;
    chapter->AddKeyword(QAXUnicodeString(name.c_str()), QAXUnicodeString("Length"), added);
    QAXICatalogKeyword* found = chapter->FindKeyword(existing);
    benchmark::DoNotOptimize(found);
    if (found)
      found->Release();
    chapter->RemoveKeyword(added);
    if (added)
      added->Release();
  }
  state.SetComplexityN(count);
  state.counters["keywords"] = count;
  chapter->Release();
  QAXSession::ResetForTests();
}

} // namespace

BENCHMARK(KeywordOperations)->Arg(100)->Arg(1000)->Arg(4000)->Complexity(benchmark::o1);

int main(int argc, char** argv) {
  return RunWithKelvory(argc, argv);
}
