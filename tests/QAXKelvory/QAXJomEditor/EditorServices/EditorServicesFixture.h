// A loaded library, a fresh session and a private error-log directory per test, with the
// exported editor services reached through their symbols.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXILinkableObject.h"
#include "QAXSession.h"

namespace kelvory::test {

using CheckVaultFn = HRESULT(QAXICatalogChapter&, QAXILinkableObject&, unsigned char&);
using ChapterOfDescriptionFn = HRESULT(QAXICatalogDescription*, QAXICatalogChapter*&);

// Gives the tests typed access to the library's exported editor services and surrounds each test
// with a loaded library, a reset session and an error log in a temporary directory. Each accessor
// pairs a function type with a mangled symbol, which spells out the parameter types, so a changed
// signature has to be changed in both places. The return type is not part of these symbols, so a
// wrong one would not show in the lookup.
inline CheckVaultFn* CheckVaultModeCompatibilityFn() {
  return LibraryFunction<CheckVaultFn>(
      "_Z27CheckVaultModeCompatibilityR18QAXICatalogChapterR18QAXILinkableObjectRh");
}
inline ChapterOfDescriptionFn* GetSubChapterFn() {
  return LibraryFunction<ChapterOfDescriptionFn>(
      "_Z13GetSubChapterP22QAXICatalogDescriptionRP18QAXICatalogChapter");
}
inline ChapterOfDescriptionFn* GetBrokenChapterFn() {
  return LibraryFunction<ChapterOfDescriptionFn>(
      "_Z16GetBrokenChapterP22QAXICatalogDescriptionRP18QAXICatalogChapter");
}

using ChapterResolveFn = int(QAXICatalogChapter*);
using DescriptionResolveFn = int(QAXICatalogDescription*);
using SubChapterDescriptionFn = HRESULT(const QAXICatalogChapter*, const QAXICatalogChapter*,
                                        QAXICatalogDescription*&);
using RecordLevelFn = void(unsigned char&, int&);
using RecordUpLevelFn = unsigned char(int);

// DisplayResolveItem is overloaded: only the parameter type at the end of the symbol tells this
// one from the description's.
inline ChapterResolveFn* ChapterResolveItemFn() {
  return LibraryFunction<ChapterResolveFn>("_Z18DisplayResolveItemP18QAXICatalogChapter");
}
inline DescriptionResolveFn* DescriptionResolveItemFn() {
  return LibraryFunction<DescriptionResolveFn>("_Z18DisplayResolveItemP22QAXICatalogDescription");
}
inline SubChapterDescriptionFn* GetSubChapterDescriptionFn() {
  return LibraryFunction<SubChapterDescriptionFn>(
      "_Z24GetSubChapterDescriptionPK18QAXICatalogChapterS1_RP22QAXICatalogDescription");
}
inline RecordLevelFn* GetRecordLevelFn() {
  return LibraryFunction<RecordLevelFn>("_Z14GetRecordLevelRhRi");
}
inline RecordUpLevelFn* IsRecordUpLevelFn() {
  return LibraryFunction<RecordUpLevelFn>("_Z15IsRecordUpLeveli");
}

// Sets up the library first, then the session, then the log, and takes them down in the reverse
// order. A derived fixture calls this SetUp before its own steps and this TearDown after them.
class EditorServicesTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    // Only the directory part counts.
    _log.emplace(_dir.File("ignored-name.txt"));
  }
  void TearDown() override {
    _log.reset();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  std::string LogPath() const { return _dir.File("QAXCatalogErrorLog.error"); }
  bool HasLog() const { return std::filesystem::exists(LogPath()); }
  std::string Log() const { return ReadFile(LogPath()); }

  TempDir _dir;
  // Optional, so that the log setting starts in SetUp and ends in TearDown instead of lasting as
  // long as the fixture object.
  std::optional<ErrorLogIn> _log;
};

} // namespace kelvory::test
