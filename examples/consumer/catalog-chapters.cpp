// catalog-chapters CATALOG_PATH: the chapters of a catalog document, one line each: the name and
// the number of its descriptions. Exit 0 done, 1 the catalog could not be read, 2 a usage error.
#include <cstdio>
#include <memory>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace {

// The chapter factory of the document's catalog container, with one reference; null when none.
QAXICatalogChapterFactory* FactoryOf(QAXDocument* iDocument) {
  const auto* iid =
      static_cast<const IID*>(QAXGetLibrarySymbol("QAXKelvory", "IID_QAXICatalogChapterFactory"));
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  QAXBaseUnknown* container = iid && !!init ? init->GetRootContainer("QAXIContainer") : nullptr;
  if (!container)
    return nullptr;
  void* factory = nullptr;
  container->QueryInterface(*iid, &factory);
  container->Release();
  return static_cast<QAXICatalogChapterFactory*>(factory);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: catalog-chapters CATALOG_PATH\n");
    return 2;
  }
  if (FAILED(QAXLoadLibrary("QAXKelvory"))) {
    std::fprintf(stderr, "catalog-chapters: the catalog library cannot be loaded\n");
    return 1;
  }
  QAXDocument* document = nullptr;
  if (FAILED(QAXDocumentServices::Open(QAXUnicodeString(argv[1]), document)) || !document) {
    std::fprintf(stderr, "catalog-chapters: %s cannot be opened\n", argv[1]);
    return 1;
  }
  QAXICatalogChapterFactory* factory = FactoryOf(document);
  if (!factory) {
    std::fprintf(stderr, "catalog-chapters: %s is not a catalog\n", argv[1]);
    return 1;
  }
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  for (int i = 1; chapters && i <= chapters->Size(); ++i) {
    QAXICatalogChapter* chapter = (*chapters)[i];
    if (!chapter)
      continue;
    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
        chapter->ListDescriptions());
    std::printf("%s\t%d\n", chapter->GetName().ToUTF8().c_str(),
                descriptions ? descriptions->Size() : 0);
  }
  chapters.reset();
  factory->Release();
  QAXDocumentServices::Remove(document);
  return 0;
}
