// Reading one keyword value of a description: the time per read should not grow with the number
// of keywords of its chapter (the description finds the value feature without scanning the
// others). Chapters of 10, 100 and 1000 Integer keywords; each read asks for the last keyword.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXOsmSUHandler.h"
#include "QAXSession.h"
#include "BenchSupport.h"

using namespace kelvory::bench;

namespace {

// The smart pointer gives up its reference on return, so one is added for the caller, who must
// release the result. Null when no feature was made.
QAXISpecObject* Make(QAXBaseUnknown* iContainer, const char* iStartUp, const std::string& iName) {
  QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  QAXISpecObject_var made;
  handler.Instanciate(made, QAXBaseUnknown_var(iContainer), QAXUnicodeString(iName.c_str()));
  QAXISpecObject* feature = made;
  if (feature)
    feature->AddRef();
  return feature;
}

// The feature must be non-null and offer QAXISpecAttrAccess, as the answer is used at once. The
// key and the access are both released here.
void SetFeature(QAXISpecObject* iFeature, const char* iAttr, QAXISpecObject* iValue) {
  QAXISpecAttrAccess* access = Ask<QAXISpecAttrAccess>(iFeature, IID_QAXISpecAttrAccess);
  QAXISpecAttrKey* key = access->GetAttrKey(iAttr);
  access->SetSpecObject(key, iValue, 0);
  key->Release();
  access->Release();
}

void SetVersion(QAXISpecObject* iFeature) {
  QAXISpecAttrAccess* access = Ask<QAXISpecAttrAccess>(iFeature, IID_QAXISpecAttrAccess);
  QAXISpecAttrKey* key = access->GetAttrKey("Version");
  access->SetInteger(key, 7);
  key->Release();
  access->Release();
}

// Builds the chapter, its keywords and one description outside the timed loop, so that the loop
// measures GetInteger alone.
void BM_ReadLastKeywordValue(benchmark::State& state) {
  const int keywords = static_cast<int>(state.range(0));
  if (!QAXIsLibraryLoaded("QAXKelvory")) {
    // SkipWithError only marks the run as failed and does not leave the function, hence the
    // return.
    state.SkipWithError("library not loaded");
    return;
  }
  QAXSession::ResetForTests();
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  QAXInit* init = Ask<QAXInit>(doc, IID_QAXInit);
  QAXBaseUnknown* container = init ? init->GetRootContainer("QAXIContainer") : nullptr;
  if (init)
    init->Release();
  QAXISpecObject* chapterFeature = Make(container, "QAXCatalogChapter", "QAXSU_Wide");
  QAXISpecObject* values = Make(container, "QAXCatalogDescription", "Wide");
  SetVersion(values);
  // The values feature is linked as the chapter's defaults before any keyword is added.
  SetFeature(chapterFeature, "DefaultValues", values);
  QAXICatalogChapter* chapter =
      Ask<QAXICatalogChapter>(chapterFeature, LibraryIID("IID_QAXICatalogChapter"));
  // Names run from K1, so with 100 keywords the one read below is K100.
  for (int k = 1; k <= keywords; ++k) {
    QAXICatalogKeyword* keyword = nullptr;
    chapter->AddKeyword(QAXUnicodeString(("K" + std::to_string(k)).c_str()),
                        QAXUnicodeString("Integer"), keyword);
    if (keyword)
      keyword->Release();
  }
  // Instantiated only after the loop, when the chapter has its full set of keywords.
  QAXISpecObject* instance = values->Instanciate(QAXUnicodeString(), container);
  SetFeature(chapterFeature, "Descriptions", instance);
  QAXICatalogDescription* description =
      Ask<QAXICatalogDescription>(instance, LibraryIID("IID_QAXICatalogDescription"));
  const QAXUnicodeString last(("K" + std::to_string(keywords)).c_str());
  description->SetInteger(last, 42);
  // Starts at 0, different from the 42 just stored, so a read that leaves it untouched is caught
  // after the loop.
  int value = 0;
  for (auto _ : state) {
    description->GetInteger(last, value);
    // Keeps the compiler from dropping reads whose result is otherwise unused inside the loop.
    benchmark::DoNotOptimize(value);
  }
  if (value != 42)
    state.SkipWithError("wrong value read");
  // Gives Complexity() its N for the fit over 10, 100 and 1000 keywords; a read independent of N
  // should fit as constant.
  state.SetComplexityN(keywords);
  // The references held here are given back before the session is reset.
  description->Release();
  instance->Release();
  chapter->Release();
  values->Release();
  chapterFeature->Release();
  if (container)
    container->Release();
  QAXSession::ResetForTests();
}

} // namespace

BENCHMARK(BM_ReadLastKeywordValue)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

int main(int argc, char** argv) {
  // With false, QAXResourcePath stays as the caller's environment has it; only the library path
  // gets a default.
  return RunWithKelvory(argc, argv, false);
}
