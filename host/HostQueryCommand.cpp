// kelvory query CATALOG_PATH CHAPTER_NAME QUERY_TEXT [--below]: the descriptions that the query
// selects in the chapter (below it, in its end chapters, with --below), one line each: the name,
// then the value text of each keyword, tab-separated, after a header line of the keyword names.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXCatalogQueryMode.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"

namespace kelvory::host {

namespace {

struct Column {
  QAXUnicodeString name;   // the keyword's own name, under which values are read
  std::string displayName; // the header
};

// The keywords of the searched chapter (when given) and of the chapters holding the
// descriptions, each display name once, in order met.
std::vector<Column> ColumnsOf(QAXListValQAXICatalogDescription_var& iDescriptions,
                              QAXICatalogChapter* iSearched) {
  std::vector<Column> columns;
  std::unordered_set<std::string> seen;
  std::unordered_set<QAXBaseUnknown*> chapters;
  auto addChapter = [&](QAXICatalogChapter& iChapter) {
    if (!chapters.insert(iChapter.GetImpl()).second)
      return;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
    for (int k = 1; keywords && k <= keywords->Size(); ++k) {
      QAXICatalogKeyword* keyword = (*keywords)[k];
      if (!keyword)
        continue;
      std::string shown = keyword->GetDisplayName().ToUTF8();
      if (seen.insert(shown).second)
        columns.push_back({keyword->GetName(), shown});
    }
  };
  if (iSearched)
    addChapter(*iSearched);
  for (int i = 1; i <= iDescriptions.Size(); ++i) {
    QAXICatalogDescription* description = iDescriptions[i];
    QAXICatalogChapter* chapter = description ? description->GetChapter() : nullptr;
    if (chapter) {
      addChapter(*chapter);
      chapter->Release();
    }
  }
  return columns;
}

// Tabs and line ends inside a cell would break the table's lines.
std::string Cell(const QAXUnicodeString& iText) {
  std::string text = iText.ToUTF8();
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r')
      c = ' ';
  return text;
}

} // namespace

int RunQueryCommand(int argc, char** argv) {
  bool below = false;
  std::vector<const char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--below") == 0)
      below = true;
    else
      args.push_back(argv[i]);
  }
  if (args.size() != 3) {
    std::fprintf(stderr, "kelvory: query takes CATALOG_PATH CHAPTER_NAME QUERY_TEXT [--below]\n");
    Usage(stderr);
    return 2;
  }
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  OpenCatalog catalog(args[0]);
  if (!catalog.Document())
    return 1;
  QAXICatalogChapterFactory* factory = catalog.Factory();
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->FindChapter(QAXUnicodeString(args[1]), chapter)) || !chapter) {
    std::fprintf(stderr, "kelvory: %s: no chapter \"%s\"\n", args[0], args[1]);
    if (factory)
      factory->Release();
    return 1;
  }
  factory->Release();
  const IID* queryIID = LibraryIID("IID_QAXICatalogQuery");
  void* found = nullptr;
  if (queryIID)
    chapter->QueryInterface(*queryIID, &found);
  auto* query = static_cast<QAXICatalogQuery*>(found);
  QAXICatalogQueryResult* result = nullptr;
  const HRESULT hr =
      query ? query->RunQuery(result, QAXUnicodeString(args[2]),
                              below ? CatalogQueryOnEndChapters : CatalogQueryOnChapter)
            : E_FAIL;
  if (query)
    query->Release();
  if (FAILED(hr) || !result) {
    std::fprintf(stderr, "kelvory: the query \"%s\" cannot be run: %s\n", args[2],
                 LastErrorText("it is not a valid query").c_str());
    if (result)
      result->Release();
    chapter->Release();
    return 1;
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> selected(result->AsAList());
  QAXListValQAXICatalogDescription_var none;
  QAXListValQAXICatalogDescription_var& descriptions = selected ? *selected : none;
  // Below a chapter the descriptions come from its end chapters, whose keywords head the table.
  const std::vector<Column> columns = ColumnsOf(descriptions, below ? nullptr : chapter);
  std::string header = "Name";
  for (const Column& column : columns)
    header += "\t" + column.displayName;
  std::printf("%s\n", header.c_str());
  for (int i = 1; i <= descriptions.Size(); ++i) {
    QAXICatalogDescription* description = descriptions[i];
    if (!description)
      continue;
    QAXUnicodeString name;
    description->GetName(name);
    std::string line = Cell(name);
    for (const Column& column : columns) {
      QAXUnicodeString value;
      line += "\t";
      if (SUCCEEDED(description->GetValue(column.name, value)))
        line += Cell(value);
    }
    std::printf("%s\n", line.c_str());
  }
  result->Release();
  chapter->Release();
  return 0;
}

} // namespace kelvory::host
