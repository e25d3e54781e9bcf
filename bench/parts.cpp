// Part families made from the design table of a part document, and members resolved into part
// files. Making a family is linear in its members (the time per member stays the same from 10 000
// to 100 000); resolving a member costs the same whatever the size of its family (within 1.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXInit.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPartServices.h"
#include "QAXSession.h"

namespace {

using kelvory::bench::Ask;
using kelvory::bench::LibraryIID;

// Zero-padded to six digits, so row 42 gives "HB-000042" and row 100000 still has the same width.
// The buffer of 32 holds the text for any int.
std::string PartNumber(int iRow) {
  char text[32];
  std::snprintf(text, sizeof text, "HB-%06d", iRow);
  return text;
}

// A saved part whose design table has iRows members, and a catalog to make families in.
struct Bench {
  // The temporary directory is made in the initializer list, before the body writes the sheet, the
  // part and the resolved files below it.
  explicit Bench(int iRows) : dir(kelvory::bench::TempDir()) {
    QAXSession::ResetForTests();
    const std::string sheet = dir + "/bolts.txt";
    std::ofstream file(sheet);
    file << "PartNumber;Size;Length\n";
    // Sizes run from 4 to 43 and lengths from 10 to 70, so both repeat over the rows and the part
    // number alone tells rows apart. Row 41 is written as "HB-000041;5;50": 41 % 40 + 4 is 5, and
    // 16 * 2.5 + 10 is 50.
    for (int i = 1; i <= iRows; ++i)
      file << PartNumber(i) << ';' << i % 40 + 4 << ';' << (i % 25) * 2.5 + 10 << '\n';
    // Closed before the table is added, since rows still in the stream's buffer would be absent
    // from the file that AddDesignTable is given.
    file.close();
    QAXDocumentServices::New("QAXPart", part);
    // One parameter per column of the sheet, under the same name as in its header line; a column
    // added there needs its parameter and type here.
    for (const char* p : {"PartNumber", "Size", "Length"}) {
      QAXIFepParm* parm = QAXPartServices::AddParameter(part,
                                                        std::string(p) == "PartNumber" ? "String"
                                                        : std::string(p) == "Size"     ? "Integer"
                                                                                       : "Real",
                                                        p, "");
      if (parm)
        parm->Release();
    }
    table = QAXPartServices::AddDesignTable(part, sheet.c_str(), 0);
    // BM_ResolveMembers removes the part from the session before its timed loop, so the
    // resolutions depend on this saved file.
    QAXDocumentServices::SaveAs(part, QAXUnicodeString((dir + "/bolt.QAXPart").c_str()));
    QAXDocumentServices::New("catalog", catalog);
    QAXInit* init = Ask<QAXInit>(catalog, IID_QAXInit);
    QAXBaseUnknown* container = init ? init->GetRootContainer("QAXIContainer") : nullptr;
    if (init)
      init->Release();
    factory =
        Ask<QAXICatalogChapterFactory>(container, LibraryIID("IID_QAXICatalogChapterFactory"));
    if (container)
      container->Release();
    std::filesystem::create_directories(dir + "/resolved");
    // This setting outlives the Bench object, which is why the destructor replaces the path before
    // it deletes the directory.
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsPath((dir + "/resolved").c_str());
  }
  // Interfaces are released while the session still holds their documents, then the session is
  // reset, and the directory goes last because the documents were saved from it.
  ~Bench() {
    if (factory)
      factory->Release();
    if (table)
      table->Release();
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsPath(QAXUnicodeString());
    QAXSession::ResetForTests();
    std::filesystem::remove_all(dir);
  }

  // A new end chapter made the family of the part's table; its members, or null.
  QAXICatalogChapter* Family(const std::string& iName) {
    // The caller owns the chapter returned and must release it. On failure the reference is
    // dropped here, so a null result leaves nothing to release.
    QAXICatalogChapter* chapter = nullptr;
    if (!factory || !table || FAILED(factory->CreateChapter(iName.c_str(), 1, chapter)) || !chapter)
      return nullptr;
    QAXICatalogChapterPrivate* side =
        Ask<QAXICatalogChapterPrivate>(chapter, LibraryIID("IID_QAXICatalogChapterPrivate"));
    QAXUnicodeString message;
    // A chapter without the private interface takes the same failure path as a family that could
    // not be made.
    const HRESULT hr =
        side ? side->CreateFamilyFromDesignTable(table, message, nullptr, ResolutionDefault, 0)
             : E_FAIL;
    if (side)
      side->Release();
    if (FAILED(hr)) {
      chapter->Release();
      return nullptr;
    }
    return chapter;
  }

  // The pointers below start as null so that the destructor and Family can test whether the
  // constructor obtained them.
  std::string dir;
  QAXDocument* part = nullptr;
  QAXDocument* catalog = nullptr;
  QAXIDesignTable* table = nullptr;
  QAXICatalogChapterFactory* factory = nullptr;
};

void BM_MakeFamily(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Bench bench(rows);
  int n = 0;
  for (auto _ : state) {
    // The number gives each pass a chapter name of its own within the one catalog: Bolts1, Bolts2
    // and so on.
    QAXICatalogChapter* chapter = bench.Family("Bolts" + std::to_string(++n));
    if (!chapter) {
      state.SkipWithError("no family made");
      break;
    }
    // Releasing the chapter is kept out of the time, which covers making the family alone.
    state.PauseTiming();
    chapter->Release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  // A rate inverted is time divided by count: 10 000 members in 0.5 s give 0.00005 s, that is 50
  // us per member.
  state.counters["us_per_member"] = benchmark::Counter(
      double(state.iterations()) * rows, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1 000 members spread over the family resolved, each into a part file of its own.
void BM_ResolveMembers(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int resolved = 1000;
  Bench bench(rows);
  QAXICatalogChapter* chapter = bench.Family("Bolts");
  std::unique_ptr<QAXListValQAXICatalogDescription_var> members(
      chapter ? chapter->ListDescriptions() : nullptr);
  // The loop below computes positions up to the row count, so a list of another size must stop the
  // run here.
  if (!members || members->Size() != rows) {
    state.SkipWithError("no family made");
    return;
  }
  // The reference part is loaded by the first resolution, as by every later one.
  QAXDocumentServices::Remove(bench.part);
  // Looked up once, outside the timed loop, so that finding the identifier adds nothing to the
  // time per member.
  const IID& privateIID = LibraryIID("IID_QAXICatalogDescriptionPrivate");
  for (auto _ : state) {
    for (int i = 0; i < resolved; ++i) {
      // Positions start at 1 and are spread evenly: with 10 000 rows they are 1, 11, 21 up to
      // 9991, with 100 000 rows 1, 101 up to 99901. They stay distinct as long as there are at
      // least 1 000 rows. The product is formed in long long so that larger families do not
      // overflow an int.
      QAXICatalogDescription* member = (*members)[1 + int((long long)i * rows / resolved)];
      QAXICatalogDescriptionPrivate* side = Ask<QAXICatalogDescriptionPrivate>(member, privateIID);
      if (!side || FAILED(side->ResolveDescription(1))) {
        state.SkipWithError("a member was not resolved");
        if (side)
          side->Release();
        return;
      }
      side->Release();
    }
  }
  state.SetItemsProcessed(state.iterations() * resolved);
  state.counters["us_per_member"] =
      benchmark::Counter(double(state.iterations()) * resolved,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Left to the unique_ptr, the list would be deleted after the chapter's reference is given up;
  // the reset puts it first.
  members.reset();
  chapter->Release();
}

} // namespace

// One iteration each, as the setup is long and, for the resolving benchmark, a second pass would
// meet the same 1 000 members already resolved.
BENCHMARK(BM_MakeFamily)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ResolveMembers)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  return kelvory::bench::RunWithKelvory(argc, argv);
}
