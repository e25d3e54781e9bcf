// File names of resolved documents, the path of a re-resolution, the save of a first resolution
// and the removal of a document.
#include <filesystem>

#include "ModelServicesFixture.h"
#include "QAXContainerCreation.h"
#include "QAXDocumentLocks.h"
#include "QAXIContainer.h"
#include "QAXIDocId.h"
#include "QAXListPtrQAXDocument.h"

using namespace kelvory::test;
using namespace kelvory::test::modelsvc;
namespace fs = std::filesystem;

namespace {

// Compares addresses and never dereferences iDocument, so it can be asked about a document that
// has already been removed. The list counts from 1.
bool Loaded(QAXDocument* iDocument) {
  QAXListPtrQAXDocument documents;
  QAXDocumentServices::ListDocuments(documents);
  for (int i = 1; i <= documents.Size(); ++i)
    if (documents[i] == iDocument)
      return true;
  return false;
}

TEST_F(ModelServicesTest, MakeValidFileNameKeepsGoodNamesAndFiltersTheOthers) {
  struct Row {
    const char* name;
    const char* file;
  };
  // Each refused character becomes one underscore: "a\b:c" has two and gives "a_b_c". The name
  // ".." as a whole becomes a single "_", and so does the empty name.
  const Row rows[] = {
      {"Bolt M10", "Bolt M10"}, {"a/b", "a_b"}, {"a\\b:c", "a_b_c"}, {"..", "_"}, {"", "_"},
      {"x\ty", "x_y"}};
  for (const Row& row : rows) {
    QAXUnicodeString file;
    EXPECT_EQ(MakeValidFileName(row.name, file), S_OK) << row.name;
    EXPECT_EQ(Text(file), row.file) << row.name;
  }
}

// Names from design-table cells and part numbers never leave the resolved-components directory.
TEST_F(ModelServicesTest, FirstResolutionIsSavedInsideTheResolvedDirectory) {
  struct Row {
    const char* name;
    const char* file; // null: refused
  };
  // "../../x" loses its two slashes but keeps its dots, giving ".._.._x", and "c:\d" gets one
  // underscore for the colon and one for the backslash. The names "..", "." and "" are refused
  // here, although MakeValidFileName turns ".." and "" into "_".
  const Row rows[] = {{"B-10", "B-10"},  {"../../x", ".._.._x"}, {"a/b", "a_b"},
                      {"c:\\d", "c__d"}, {"tab\tx", "tab_x"},    {"/abs", "_abs"},
                      {"..", nullptr},   {".", nullptr},         {"", nullptr}};
  for (const Row& row : rows) {
    QAXDocument* part = NewPart();
    const HRESULT saved = SaveResolvedDocument(nullptr, part, row.name, "");
    if (!row.file) {
      EXPECT_EQ(saved, E_FAIL) << row.name;
      // A refused save must leave the part as new, without a storage name that points at a file
      // never written.
      EXPECT_TRUE(part->StorageName().IsEmpty()) << row.name;
      continue;
    }
    EXPECT_EQ(saved, S_OK) << row.name;
    // The extension is appended as text, because replacing it through the path class would take
    // "._x" in ".._.._x" for an extension and cut it off.
    const fs::path expected = fs::path(resolved) / (std::string(row.file) + ".QAXPart");
    EXPECT_TRUE(fs::is_regular_file(expected)) << row.name;
    EXPECT_EQ(fs::path(Text(part->StorageName())).parent_path(), fs::path(resolved)) << row.name;
  }
  // Counts the direct entries of the test directory; the resolved directory is the one expected.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
      << "nothing written beside the resolved directory";
}

TEST_F(ModelServicesTest, SaveWithADirectoryIgnoresTheSettingsDirectoryAndTheHook) {
  const fs::path other = dir.Path() / "other";
  fs::create_directories(other);
  QAXDocument* part = NewPart();
  // The hook would rename the part to hooked.QAXPart. With a directory given, neither that name
  // nor the resolved directory may receive the file.
  const QAXPevDocumentHook renames = [&](QAXICatalogDescription*, QAXDocument* iDocument) {
    iDocument->SetStorageName(dir.File("hooked.QAXPart").c_str());
    return S_OK;
  };
  EXPECT_EQ(SaveResolvedDocumentWith(renames, nullptr, part, "B-10", other.string().c_str()), S_OK);
  EXPECT_TRUE(fs::is_regular_file(other / "B-10.QAXPart"));
  EXPECT_FALSE(fs::exists(fs::path(resolved) / "B-10.QAXPart"));
  EXPECT_FALSE(fs::exists(dir.File("hooked.QAXPart")));

  // Even a save with its own directory fails once the settings directory is empty, so that setting
  // is checked before the given directory is used.
  Settings()->SetResolvedComponentsPath("");
  QAXDocument* second = NewPart();
  EXPECT_EQ(SaveResolvedDocument(nullptr, second, "B-12", other.string().c_str()), E_FAIL)
      << "the settings directory must still be set";
  EXPECT_FALSE(fs::exists(other / "B-12.QAXPart"));
  EXPECT_EQ(SaveResolvedDocument(nullptr, nullptr, "B-12", ""), E_FAIL);
}

// The hook's storage name counts only when the hook succeeded and changed it.
TEST_F(ModelServicesTest, SaveTakesTheHookNameOnlyWhenItIsANewOne) {
  struct Row {
    const char* why;
    HRESULT hookResult;
    bool rename;
    bool savedAtHookName;
  };
  // The third row renames and then fails: its new name must be dropped and the part saved as
  // B-10.QAXPart in the resolved directory.
  const Row rows[] = {{"keeps the name", S_OK, false, false},
                      {"renames", S_OK, true, true},
                      {"renames and fails", E_FAIL, true, false}};
  int made = 0;
  for (const Row& row : rows) {
    // Every row makes reference.QAXPart and saves under B-10 again, so the session is reset before
    // the row builds its part.
    QAXSession::ResetForTests();
    const std::string reference = dir.File("reference.QAXPart");
    QAXDocument* part = NewPart(reference);
    // The bytes are taken before the save, to prove afterwards that the new file was written
    // beside the reference and not over it.
    const std::string before = ReadFile(reference);
    // The counter gives each row its own name, from hooked1 to hooked3, so a file left by one row
    // cannot satisfy the check of another.
    const std::string hooked = dir.File("hooked" + std::to_string(++made) + ".QAXPart");
    const QAXPevDocumentHook hook = [&](QAXICatalogDescription*, QAXDocument* iDocument) {
      if (row.rename)
        iDocument->SetStorageName(hooked.c_str());
      return row.hookResult;
    };
    EXPECT_EQ(SaveResolvedDocumentWith(hook, nullptr, part, "B-10", ""), S_OK) << row.why;
    EXPECT_EQ(ReadFile(reference), before) << row.why << ": the reference part is untouched";
    EXPECT_EQ(fs::exists(hooked), row.savedAtHookName) << row.why;
    // Exactly one of the two places may hold the file, hence the negation of the previous check.
    EXPECT_EQ(fs::exists(fs::path(resolved) / "B-10.QAXPart"), !row.savedAtHookName) << row.why;
    // A leftover B-10.QAXPart would upset the next row's check. Removing a file that is not there
    // does no harm, which covers the row saved at the hook's name.
    fs::remove(fs::path(resolved) / "B-10.QAXPart");
  }
}

TEST_F(ModelServicesTest, ResolvedPathIsGivenWithEFail) {
  QAXDocument* part = NewPart();
  QAXUnicodeString path;
  QAXIDocId* id = nullptr;
  // E_FAIL comes back even though the path and the docid are filled in, so a caller has to look at
  // the outputs and not at the result.
  EXPECT_EQ(ComputeResolvedDocumentPath(nullptr, part, "a/b", path, &id), E_FAIL);
  const std::string expected = (fs::path(resolved) / "a_b.QAXPart").string();
  EXPECT_EQ(Text(path), expected);
  ASSERT_NE(id, nullptr);
  // The docid holds the absolute, normalized form of the path, so the expected text is brought to
  // that form before comparing.
  EXPECT_EQ(Text(id->GetIdentifier()), fs::absolute(expected).lexically_normal().string());
  // The docid is handed over with a reference that the caller must release.
  id->Release();

  // A first save and a later path name the same file.
  ASSERT_EQ(SaveResolvedDocument(nullptr, part, "a/b", ""), S_OK);
  EXPECT_EQ(fs::path(Text(part->StorageName())), fs::path(expected));
}

TEST_F(ModelServicesTest, ResolvedPathFromTheHookLeavesTheStorageName) {
  const std::string reference = dir.File("reference.QAXPart");
  QAXDocument* part = NewPart(reference);
  // The hook works by setting the storage name on the document itself. This copy shows that the
  // name is put back once the path has been read from it.
  const QAXUnicodeString before = part->StorageName();
  const std::string hooked = dir.File("chosen.QAXPart");
  const QAXPevDocumentHook renames = [&](QAXICatalogDescription*, QAXDocument* iDocument) {
    iDocument->SetStorageName(hooked.c_str());
    return S_OK;
  };
  QAXUnicodeString path;
  // The docid output is optional: a null pointer is accepted and the path is still given.
  EXPECT_EQ(ComputeResolvedDocumentPathWith(renames, nullptr, part, "B-10", path, nullptr), E_FAIL);
  EXPECT_EQ(Text(path), hooked);
  EXPECT_TRUE(part->StorageName() == before);

  // A hook that succeeds without a new name counts as no choice, so the path falls back to the
  // resolved directory.
  const QAXPevDocumentHook keeps = [](QAXICatalogDescription*, QAXDocument*) { return S_OK; };
  EXPECT_EQ(ComputeResolvedDocumentPathWith(keeps, nullptr, part, "B-10", path, nullptr), E_FAIL);
  EXPECT_EQ(Text(path), (fs::path(resolved) / "B-10.QAXPart").string());
}

TEST_F(ModelServicesTest, ResolvedPathLeftUntouchedWhenItCannotBeMade) {
  QAXDocument* part = NewPart();
  struct Row {
    const char* why;
    QAXDocument* document;
    const char* name;
    const char* directory;
  };
  // A null directory means the setting is left alone. The row that empties it comes last, because
  // the empty setting would also make any row after it fail.
  const Row rows[] = {{"no document", nullptr, "B-10", nullptr},
                      {"refused name", part, "..", nullptr},
                      {"no directory", part, "B-10", ""}};
  for (const Row& row : rows) {
    if (row.directory)
      Settings()->SetResolvedComponentsPath(row.directory);
    // Starting from the text "kept" tells an untouched output from one that was cleared.
    QAXUnicodeString path("kept");
    QAXIDocId* id = nullptr;
    EXPECT_EQ(ComputeResolvedDocumentPath(nullptr, row.document, row.name, path, &id), E_FAIL)
        << row.why;
    EXPECT_EQ(Text(path), "kept") << row.why;
    EXPECT_EQ(id, nullptr) << row.why;
  }
}

TEST_F(ModelServicesTest, RemoveDocumentOfObject) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  void* made = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer, "QAXFeatCont",
                                          "", &made),
            S_OK);
  QAXBaseUnknown_var container(static_cast<QAXBaseUnknown*>(made));
  // The smart pointer took its own reference on the line before, so the one that came with the
  // creation is given back.
  static_cast<QAXBaseUnknown*>(made)->Release();

  EXPECT_EQ(RemoveDocumentOfObject(NULL_var, 0), E_FAIL);
  // With 0 as second argument the lock keeps the document in the session; with 1 it is removed in
  // spite of the lock.
  ASSERT_EQ(QAXLockDocument(doc), S_OK);
  EXPECT_EQ(RemoveDocumentOfObject(container, 0), E_FAIL) << "a locked document stays";
  EXPECT_TRUE(Loaded(doc));
  EXPECT_EQ(RemoveDocumentOfObject(container, 1), S_OK);
  // The pointer is stale by now and serves only as an address to look for in the list.
  EXPECT_FALSE(Loaded(doc));

  // A bare object belongs to no document. It starts with one reference, which is released once the
  // smart pointer holds its own.
  QAXBaseUnknown* orphan = new QAXBaseUnknown;
  QAXBaseUnknown_var object(orphan);
  orphan->Release();
  // The log is cleared so that the check found below can only come from the next call.
  QAXSysCheckLog::Clear();
  EXPECT_EQ(RemoveDocumentOfObject(object, 0), E_FAIL) << "an object of no document";
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:doc != NULL"));
}

} // namespace
