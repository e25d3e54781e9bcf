// Storing the results of a persistent query again: each run finds the stored description of each
// result by what it points to, so the time per result should not grow with the number of stored
// results. End chapters of 50, 150 and 450 descriptions, every one selected; the runs timed are
// those after the first, which made the stored descriptions.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSession.h"

using namespace kelvory::bench;

namespace {

// Both chapters of the benchmark come from here and so carry the same Integer keyword "Size",
// which the query tests. The caller owns the chapter returned, or gets null when none was made.
QAXICatalogChapter* EndChapter(QAXICatalogChapterFactory& iFactory, const char* iName) {
  QAXICatalogChapter* chapter = nullptr;
  iFactory.CreateChapter(QAXUnicodeString(iName), 1, chapter);
  QAXISpecAttrAccess* access = Ask<QAXISpecAttrAccess>(chapter, IID_QAXISpecAttrAccess);
  if (access) {
    QAXISpecAttrKey* key = access->GetAttrKey("kindIsEndChapter");
    if (key) {
      access->SetInteger(key, 1);
      key->Release();
    }
    access->Release();
  }
  QAXICatalogKeyword* keyword = nullptr;
  if (chapter)
    chapter->AddKeyword(QAXUnicodeString("Size"), QAXUnicodeString("Integer"), keyword);
  if (keyword)
    keyword->Release();
  return chapter;
}

// The result list belongs to the caller, so its size is read before it is deleted. A failed run
// gives -1, which can't be mistaken for a count; a successful run without a list gives 0.
int StoreRun(QAXICatalogPersistentQuery& iQuery) {
  QAXListValQAXICatalogDescription_var* results = nullptr;
  HRESULT hr = iQuery.RunQuery(1, results);
  const int count = results ? results->Size() : 0;
  delete results;
  return SUCCEEDED(hr) ? count : -1;
}

void BM_StoreAgain(benchmark::State& state) {
  const int descriptions = static_cast<int>(state.range(0));
  // Tested before the directory and the document are made, so this early return has nothing to
  // clean up.
  if (!QAXIsLibraryLoaded("QAXKelvory")) {
    state.SkipWithError("library not loaded");
    return;
  }
  const std::string dir = kelvory::bench::TempDir();
  QAXSession::ResetForTests();
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  QAXDocumentServices::SaveAs(doc, QAXUnicodeString((dir + "/parts.catalog").c_str()));
  QAXInit* init = Ask<QAXInit>(doc, IID_QAXInit);
  QAXBaseUnknown* container = init ? init->GetRootContainer("QAXIContainer") : nullptr;
  if (init)
    init->Release();
  QAXICatalogChapterFactory* factory =
      Ask<QAXICatalogChapterFactory>(container, LibraryIID("IID_QAXICatalogChapterFactory"));
  QAXICatalogChapter* screws = factory ? EndChapter(*factory, "Screws") : nullptr;
  QAXICatalogChapter* selection = factory ? EndChapter(*factory, "Selection") : nullptr;
  QAXICatalogPersistentQuery* query = nullptr;
  if (screws && selection) {
    for (int i = 1; i <= descriptions; ++i) {
      QAXICatalogDescription* description = nullptr;
      screws->AddDescription(description, nullptr);
      // A description that could not be made is passed over; the first run then selects fewer than
      // expected and the benchmark reports an error.
      if (!description)
        continue;
      description->SetName(QAXUnicodeString(("S" + std::to_string(i)).c_str()));
      // Sizes run from 1 to the number of descriptions, so the query's test for at least 1 selects
      // them all, and the expected count is simply that number.
      description->SetInteger(QAXUnicodeString("Size"), i);
      description->Release();
    }
    selection->AddPersistentQuery(QAXUnicodeString("All"), query);
  }
  if (query) {
    query->SetPointedChapter(screws);
    query->SetQuery(QAXUnicodeString("(x.\"Size\">=1)"));
  }
  // This untimed run makes the stored descriptions that the timed runs find again. The null test
  // comes first because StoreRun takes a reference.
  if (!query || StoreRun(*query) != descriptions) {
    state.SkipWithError("first run failed");
  } else {
    for (auto _ : state)
      benchmark::DoNotOptimize(StoreRun(*query));
    // Shows that the runs reused what was stored: with 50 results the chapter must still hold 50,
    // whereas adding them anew would give 100 after one timed run. Starting at -1 keeps a call
    // that sets nothing from passing.
    int count = -1;
    selection->GetNumberOfDescriptions(count);
    if (count != descriptions)
      state.SkipWithError("stored results not reused");
  }
  state.SetComplexityN(descriptions);
  // Reached after a failed setup too, hence the null tests. The query goes first, then the
  // chapters, the factory and the container they came from. The casts give the list one element
  // type.
  for (QAXBaseUnknown* object :
       {static_cast<QAXBaseUnknown*>(query), static_cast<QAXBaseUnknown*>(selection),
        static_cast<QAXBaseUnknown*>(screws), static_cast<QAXBaseUnknown*>(factory), container})
    if (object)
      object->Release();
  // The session lets go of the saved document before its directory is deleted.
  QAXSession::ResetForTests();
  std::filesystem::remove_all(dir);
}

} // namespace

// The sizes grow threefold, and Complexity without an argument lets the library pick the curve
// that fits best. A steady time per result shows as linear growth of the whole run.
BENCHMARK(BM_StoreAgain)->Arg(50)->Arg(150)->Arg(450)->Complexity()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunWithKelvory(argc, argv, false);
}
