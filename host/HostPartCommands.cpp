// kelvory part PART_PATH TABLE_FILE: a part document whose parameters are the table's columns
// (typed as the design table reads them, valued from its first row) with the table as its design
// table.
// kelvory family CATALOG_PATH PART_PATH [CHAPTER]: a part-family chapter made in the catalog (made
// when the file does not exist) from the part's one design table, then saved.
// kelvory resolve CATALOG_PATH CHAPTER [MEMBER]: the member, or every member of the chapter's
// families, resolved into a part file; the path of each resolved part is printed, the catalog
// saved. Resolved parts go to the settings' resolved-components directory, else to "resolved"
// beside the catalog.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIACatalogDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXIDocId.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXInit.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXParmDictionary.h"
#include "QAXPartServices.h"
#include "QAXPath.h"

namespace kelvory::host {

namespace {

namespace fs = std::filesystem;

// Owns the BSTR made from a string for as long as an automation call needs it. Copying is deleted
// because two owners would free the same string.
class Text {
public:
  explicit Text(const std::string& iText) { QAXUnicodeString(iText.c_str()).ConvertToBSTR(&_b); }
  ~Text() { QAXSysFreeString(_b); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  const BSTR& get() const { return _b; }

private:
  BSTR _b = nullptr;
};

// The parameter type name of a column: the type the design table reads in it; "PartNumber" is a
// String whatever its cells.
const char* TypeNameOf(QAXIDesignTable& iTable, int iColumn, const QAXUnicodeString& iName) {
  if (iName == QAXUnicodeString("PartNumber"))
    return "String";
  // The type comes with a reference, or null, and is released once the comparisons are done. Null
  // and types other than the three below stay "String".
  QAXIFepType* type = iTable.GetColumnType(iColumn);
  const char* name = "String";
  if (type == QAXParmDictionary::IntegerType)
    name = "Integer";
  else if (type == QAXParmDictionary::RealType)
    name = "Real";
  else if (type == QAXParmDictionary::BooleanType)
    name = "Boolean";
  if (type)
    type->Release();
  return name;
}

template <class I> I* Ask(QAXBaseUnknown* iObject, const char* iIID) {
  const IID* iid = LibraryIID(iIID);
  void* found = nullptr;
  if (iObject && iid)
    iObject->QueryInterface(*iid, &found);
  return static_cast<I*>(found);
}

// The resolved part file a member points to.
std::string PointedFile(QAXICatalogDescription& iMember) {
  QAXIDocId* id = nullptr;
  // A member without a document id gives an empty text, so its printed line ends after the tab.
  if (FAILED(iMember.GetObjectDocId(id)) || !id)
    return std::string();
  const std::string path = id->GetIdentifier().ToUTF8();
  id->Release();
  return path;
}

// Where resolved parts go: the settings' directory, else "resolved" beside the catalog.
bool PrepareResolvedDirectory(const char* iCatalogPath) {
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1);
  if (!settings)
    return false;
  QAXUnicodeString directory;
  settings->GetResolvedComponentsPath(directory);
  std::error_code error;
  // A directory already in the settings wins. Otherwise the catalog's place decides:
  // "/data/screws.catalog" gives "/data/resolved", and that choice is put into the settings.
  if (directory.IsEmpty()) {
    const fs::path beside = fs::absolute(fs::path(iCatalogPath), error).parent_path() / "resolved";
    directory = QAXUnicodeString(beside.string().c_str());
    settings->SetResolvedComponentsPath(directory);
  }
  // The error code is not read: a directory that already exists is as good as a new one, and the
  // test that follows decides.
  fs::create_directories(QAXNativePath(directory), error);
  if (!fs::is_directory(QAXNativePath(directory))) {
    std::fprintf(stderr, "kelvory: %s: not a directory for resolved parts\n",
                 directory.ToUTF8().c_str());
    return false;
  }
  return true;
}

} // namespace

// Makes the part in the session, attaches the table, adds a parameter for each column and links
// the two, then saves. Once the document exists, it is removed again on success and on failure
// alike.
int RunPartCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kelvory: part takes PART_PATH TABLE_FILE\n");
    Usage(stderr);
    return 2;
  }
  QAXDocument* part = nullptr;
  if (FAILED(QAXDocumentServices::New("QAXPart", part)) || !part) {
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("a part document cannot be made").c_str());
    return 1;
  }
  std::error_code error;
  const std::string table = fs::absolute(argv[1], error).string();
  QAXIDesignTable* made = QAXPartServices::AddDesignTable(part, table.c_str(), 0);
  // columns is obtained from made and not freed here, so made stays held until the loop is
  // through.
  const QAXListValQAXUnicodeString* columns = made ? made->GetColumnNames() : nullptr;
  if (!made || !columns || columns->Size() < 1) {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[1],
                 LastErrorText("not a design table with a row of column names").c_str());
    if (made)
      made->Release();
    QAXDocumentServices::Remove(part);
    return 1;
  }
  int result = 0;
  // Column numbers start at 1, in the list and in AssociateColumn alike. A failing column does not
  // end the loop, so each bad column is named on stderr.
  for (int column = 1; column <= columns->Size(); ++column) {
    const QAXUnicodeString name = (*columns)[column];
    QAXIFepParm* parm = QAXPartServices::AddParameter(part, TypeNameOf(*made, column, name), name,
                                                      QAXUnicodeString());
    if (!parm || FAILED(made->AssociateColumn(column, parm))) {
      std::fprintf(stderr, "kelvory: %s: the column \"%s\" makes no parameter\n", argv[1],
                   name.ToUTF8().c_str());
      // One failed column is enough to skip both the row selection and the save, so no partly
      // linked part is written.
      result = 1;
    }
    if (parm)
      parm->Release();
  }
  // The part shows its first row (a table of names only leaves the parameters unset).
  if (result == 0)
    made->SetCurrentConfiguration(1);
  made->Release();
  if (result == 0 && FAILED(QAXDocumentServices::SaveAs(part, QAXUnicodeString(argv[0])))) {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[0],
                 LastErrorText("the part cannot be saved").c_str());
    result = 1;
  }
  // The storage name is read after the save and before Remove, while the document is still there.
  if (result == 0)
    std::printf("%s\n", part->StorageName().ToUTF8().c_str());
  QAXDocumentServices::Remove(part);
  return result;
}

// Opens or makes the catalog, lets the automation interface build the chapter, then looks the
// chapter up by name to learn the outcome. Saving comes last, so this command saves nothing when
// no chapter is found.
int RunFamilyCommand(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "kelvory: family takes CATALOG_PATH PART_PATH [CHAPTER]\n");
    Usage(stderr);
    return 2;
  }
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  QAXDocument* document = nullptr;
  const bool exists = fs::exists(argv[0]);
  const HRESULT opened = exists ? QAXDocumentServices::Open(QAXUnicodeString(argv[0]), document)
                                : QAXDocumentServices::New("catalog", document);
  if (FAILED(opened) || !document || document->GetType() != "catalog") {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[0],
                 LastErrorText("not a catalog document").c_str());
    return 1;
  }
  std::error_code error;
  const std::string part = fs::absolute(argv[1], error).string();
  // Without a CHAPTER argument, the part's file name less its last extension names the chapter:
  // "parts/bolt.m8.QAXPart" gives "bolt.m8".
  std::string chapter = argc == 3 ? argv[2] : fs::path(argv[1]).stem().string();
  auto* automation = Ask<QAXIACatalogDocument>(document, "IID_QAXIACatalogDocument");
  if (!automation) {
    std::fprintf(stderr, "kelvory: the catalog automation is not available\n");
    return 1;
  }
  const Text name(chapter), path(part);
  automation->CreateChapterFromDesignTable(name.get(), path.get());
  automation->Release();
  // The automation method reports only through its trace: the chapter tells whether it was made.
  QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
  QAXBaseUnknown* root = !!init ? init->GetRootContainer("QAXIContainer") : nullptr;
  auto* factory = Ask<QAXICatalogChapterFactory>(root, "IID_QAXICatalogChapterFactory");
  if (root)
    root->Release();
  QAXICatalogChapter* made = nullptr;
  if (!factory || FAILED(factory->FindChapter(QAXUnicodeString(chapter.c_str()), made)) || !made) {
    std::fprintf(stderr,
                 "kelvory: %s: no family chapter was made (the part needs exactly one design "
                 "table with a \"PartNumber\" column)\n",
                 argv[1]);
    if (factory)
      factory->Release();
    return 1;
  }
  factory->Release();
  // The list is taken before the chapter is released, and the unique_ptr deletes it; a null list
  // is printed as 0 members.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> members(made->ListDescriptions());
  made->Release();
  if (FAILED(QAXDocumentServices::SaveAs(document, QAXUnicodeString(argv[0])))) {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[0],
                 LastErrorText("the catalog cannot be saved").c_str());
    return 1;
  }
  std::printf("%s: %d members\n", chapter.c_str(), members ? members->Size() : 0);
  return 0;
}

// Walks the chapter's descriptions, resolves the family members that match and prints each with
// its part file. A member that fails does not stop the others, and the catalog is saved once, at
// the end.
int RunResolveCommand(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "kelvory: resolve takes CATALOG_PATH CHAPTER [MEMBER]\n");
    Usage(stderr);
    return 2;
  }
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  OpenCatalog catalog(argv[0]);
  // The target directory is settled before the first member is resolved, so a missing one stops
  // the command early.
  if (!catalog.Document() || !PrepareResolvedDirectory(argv[0]))
    return 1;
  QAXICatalogChapterFactory* factory = catalog.Factory();
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->FindChapter(QAXUnicodeString(argv[1]), chapter)) || !chapter) {
    std::fprintf(stderr, "kelvory: %s: no chapter \"%s\"\n", argv[0], argv[1]);
    if (factory)
      factory->Release();
    return 1;
  }
  factory->Release();
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(chapter->ListDescriptions());
  chapter->Release();
  int resolved = 0, failed = 0;
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* member = (*descriptions)[i];
    auto* side = Ask<QAXICatalogDescriptionPrivate>(member, "IID_QAXICatalogDescriptionPrivate");
    int type = DescriptionInstance;
    QAXUnicodeString name;
    if (member)
      member->GetName(name);
    // Passed over without a message: entries with no private interface, no readable family type or
    // another type, and, when MEMBER is given, those with another name. side may be held or null
    // here, hence the release under a test.
    if (!side || FAILED(side->GetFamilyType(type)) || type != FamilyInstance ||
        (argc == 3 && name.ToUTF8() != argv[2])) {
      if (side)
        side->Release();
      continue;
    }
    const HRESULT hr = side->ResolveDescription(1);
    side->Release();
    if (FAILED(hr)) {
      std::fprintf(stderr, "kelvory: %s: the member \"%s\" was not resolved: %s\n", argv[0],
                   name.ToUTF8().c_str(), LastErrorText("see the session's errors").c_str());
      ++failed;
      continue;
    }
    ++resolved;
    std::printf("%s\t%s\n", name.ToUTF8().c_str(), PointedFile(*member).c_str());
  }
  // Failures count as found: a named member that did not resolve has had its own message already.
  // Without MEMBER, a chapter with no family members is no error.
  if (argc == 3 && resolved + failed == 0) {
    std::fprintf(stderr, "kelvory: %s: no member \"%s\" in \"%s\"\n", argv[0], argv[2], argv[1]);
    return 1;
  }
  // One success is enough to save: with 3 members resolved and 1 failed, the catalog is written,
  // yet the exit code is 1. With none resolved, the save is skipped.
  if (resolved > 0 && FAILED(QAXDocumentServices::Save(catalog.Document()))) {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[0],
                 LastErrorText("the catalog cannot be saved").c_str());
    return 1;
  }
  return failed ? 1 : 0;
}

} // namespace kelvory::host
