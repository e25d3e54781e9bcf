// Helpers shared by the benchmark programs: the library of this build loaded, the run of the
// registered benchmarks, the library's interfaces by their exported names, catalog documents made
// and saved, and the comparisons with plain SQLite with the line that reports them.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "QAXBaseUnknown.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"
#include "QAXSession.h"

namespace kelvory::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A fresh directory under the system temporary directory; the caller removes it.
inline std::string TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "kelvory-bench-XXXXXX").string();
  if (!mkdtemp(t.data()))
    throw std::runtime_error("mkdtemp");
  return t;
}

// Throws on any SQLite answer that is not a success.
inline void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw std::runtime_error(sqlite3_errmsg(db));
}

// Runs a select to its end and makes it ready again; the rows it gave.
inline int StepAll(sqlite3_stmt* iSelect) {
  int rows = 0;
  while (sqlite3_step(iSelect) == SQLITE_ROW)
    ++rows;
  sqlite3_reset(iSelect);
  return rows;
}

// The line a comparison with SQLite ends with: both times in seconds and their ratio.
inline void PrintCompare(const char* iName, double iKelvory, double iSqlite) {
  std::printf("compare: %s kelvory=%.6f sqlite=%.6f ratio=%.3f\n", iName, iKelvory, iSqlite,
              iKelvory / iSqlite);
}

// The library and (when asked) the resources of this build, unless the caller chose others.
inline void UseThisBuild(bool iResources = true) {
  setenv("QAXLibraryPath", KELVORY_BUILD_LIB_DIR, 0);
  if (iResources)
    setenv("QAXResourcePath", KELVORY_RESOURCE_DIR, 0);
}

inline bool LoadKelvory() {
  return SUCCEEDED(QAXLoadLibrary("QAXKelvory"));
}

// The library of this build loaded into a fresh session, the benchmarks' flags read; false (after
// the message) when an argument is not one of theirs or the library does not load.
inline bool StartWithKelvory(int& ioArgc, char** iArgv) {
  UseThisBuild();
  benchmark::Initialize(&ioArgc, iArgv);
  if (benchmark::ReportUnrecognizedArguments(ioArgc, iArgv))
    return false;
  if (!LoadKelvory())
    return false;
  QAXSession::ResetForTests();
  return true;
}

// Runs the benchmarks the command line selects.
inline void RunBenchmarks(int& ioArgc, char** iArgv) {
  benchmark::Initialize(&ioArgc, iArgv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// Loads the library of this build and runs the benchmarks; 1 when the library does not load.
inline int RunWithKelvory(int iArgc, char** iArgv, bool iResources = true) {
  UseThisBuild(iResources);
  if (!LoadKelvory())
    return 1;
  RunBenchmarks(iArgc, iArgv);
  return 0;
}

// The identifier of one of the library's interfaces, by its exported name.
inline const IID& LibraryIID(const char* iName) {
  return *static_cast<const IID*>(QAXGetLibrarySymbol("QAXKelvory", iName));
}

// The interface with one reference for the caller; null when the object is null or lacks it.
template <class T> T* Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (iObject)
    iObject->QueryInterface(iIID, &found);
  return static_cast<T*>(found);
}

// Leaves the program with "<iBench> bench: <iWhat> failed" when iOk is false.
inline void Require(const char* iBench, bool iOk, const char* iWhat) {
  if (!iOk) {
    std::fprintf(stderr, "%s bench: %s failed\n", iBench, iWhat);
    std::exit(1);
  }
}

// The chapter factory of a catalog document, and its root container in oContainer: one reference
// each.
inline QAXICatalogChapterFactory* ChapterFactoryOf(QAXDocument* iDocument,
                                                   QAXBaseUnknown*& oContainer) {
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  oContainer = init->GetRootContainer("QAXIContainer");
  return Ask<QAXICatalogChapterFactory>(oContainer, LibraryIID("IID_QAXICatalogChapterFactory"));
}

// A new catalog document.
inline QAXDocument* NewCatalogDocument(const char* iBench) {
  QAXDocument* doc = nullptr;
  Require(iBench, SUCCEEDED(QAXDocumentServices::New("catalog", doc)), "new document");
  return doc;
}

struct KeywordType {
  const char* name;
  const char* type;
};

// The keywords added to the chapter in their order.
inline void AddKeywords(const char* iBench, QAXICatalogChapter& iChapter,
                        std::initializer_list<KeywordType> iKeywords) {
  for (const KeywordType& k : iKeywords) {
    QAXICatalogKeyword* keyword = nullptr;
    Require(iBench, SUCCEEDED(iChapter.AddKeyword(k.name, k.type, keyword)), k.name);
    keyword->Release();
  }
}

// The document saved at iPath, then removed from the session.
inline void SaveAndRemove(const char* iBench, QAXDocument* iDocument, const std::string& iPath) {
  Require(iBench,
          SUCCEEDED(QAXDocumentServices::SaveAs(iDocument, QAXUnicodeString(iPath.c_str()), "", 0)),
          "save");
  QAXDocumentServices::Remove(iDocument, 1);
}

} // namespace kelvory::bench
