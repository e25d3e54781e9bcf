/*
 * Gives the subcommands their common ground: path checks, the loaded library, and a catalog opened
 * and tested for its type. The path checks only ask the file system and answer a text, empty for
 * no objection, so a command can chain them and print the first refusal. The constructors report
 * failure on stderr and leave a false or null state that the command must test before going on.
 * Interface identifiers are looked up in the library by name, so a LoadedLibrary comes before
 * OpenCatalog::Factory.
 */
#include "HostCatalog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"

namespace kelvory::host {

namespace {
const char* kLibrary = "QAXKelvory";
}

std::string LastErrorText(const char* iFallback) {
  std::string text = iFallback;
  if (QAXError* error = QAXError::QAXGetLastError()) {
    std::string message = error->GetNLSMessage().ToUTF8();
    if (!message.empty())
      text = message;
    error->Release();
  }
  return text;
}

std::string InputRefusal(const char* iPath) {
  struct stat st;
  const std::string path(iPath);
  if (::stat(iPath, &st) != 0)
    return path + (errno == ENOENT ? " does not exist" : ": " + std::string(std::strerror(errno)));
  if (S_ISDIR(st.st_mode))
    return path + " is a directory";
  if (!S_ISREG(st.st_mode))
    return path + " is not a regular file";
  return {};
}

namespace {

// The directory part of a path, "." for a bare name.
std::string DirectoryOf(const std::string& iPath) {
  const std::size_t slash = iPath.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  // A slash at position 0 is the root: "/a.csv" gives "/", where the substring would be empty.
  return slash == 0 ? "/" : iPath.substr(0, slash);
}

} // namespace

std::string OutputRefusal(const char* iPath, std::initializer_list<InputFile> iInputs) {
  const std::string path(iPath);
  if (path.empty())
    return "an empty output path";
  struct stat st;
  // lstat looks at the name itself, so a link is seen as a link, even one that leads nowhere.
  if (::lstat(iPath, &st) != 0) {
    if (errno != ENOENT)
      return path + ": " + std::strerror(errno);
    struct stat dir;
    // An absent output passes only when its parent directory exists. A trailing slash asks for a
    // directory, so an absent "out/" is refused where "out" may pass.
    if (path.back() == '/' || ::stat(DirectoryOf(path).c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
      return "the directory of " + path + " does not exist";
    return {};
  }
  if (S_ISDIR(st.st_mode))
    return path + " is a directory";
  if (S_ISLNK(st.st_mode)) {
    // Said first when the link leads to an input: that is what the user must hear.
    struct stat target;
    for (const InputFile& input : iInputs) {
      struct stat in;
      // A dangling link has no target to compare, so it falls to the general refusal below.
      if (::stat(iPath, &target) != 0)
        break;
      if (::stat(input.path, &in) == 0 && target.st_dev == in.st_dev && target.st_ino == in.st_ino)
        return path + " is " + input.role + " " + input.path + " itself";
    }
    return path + " is a symbolic link: an output is not written through one";
  }
  if (!S_ISREG(st.st_mode))
    return path + " is not a regular file";
  for (const InputFile& input : iInputs) {
    struct stat in;
    // Device and inode together identify a file, so a hard link under another name is still
    // recognised as the input.
    if (::stat(input.path, &in) == 0 && in.st_dev == st.st_dev && in.st_ino == st.st_ino)
      return path + " is " + input.role + " " + input.path + " itself";
  }
  return {};
}

const IID* LibraryIID(const char* iName) {
  return static_cast<const IID*>(QAXGetLibrarySymbol(kLibrary, iName));
}

LoadedLibrary::LoadedLibrary() {
  _loaded = SUCCEEDED(QAXLoadLibrary(kLibrary));
  if (!_loaded)
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the library cannot be loaded").c_str());
}

LoadedLibrary::~LoadedLibrary() {
  // Objects the commands made may still be referenced by the session; the process ends next.
}

OpenCatalog::OpenCatalog(const char* iPath) {
  const HRESULT hr = QAXDocumentServices::Open(QAXUnicodeString(iPath), _document);
  if (FAILED(hr) || !_document) {
    std::fprintf(stderr, "kelvory: %s: %s\n", iPath,
                 LastErrorText("the document cannot be opened").c_str());
    _document = nullptr;
    return;
  }
  // Only S_OK marks the document as loaded by this object; after another success code, a document
  // of the wrong type is left in the session.
  _loadedHere = hr == S_OK;
  if (std::string(_document->GetType().CastToCharPtr()) != "catalog") {
    std::fprintf(stderr, "kelvory: %s: not a catalog document\n", iPath);
    if (_loadedHere)
      QAXDocumentServices::Remove(_document);
    _document = nullptr;
  }
}

OpenCatalog::~OpenCatalog() = default;

QAXICatalogChapterFactory* OpenCatalog::Factory() const {
  const IID* iid = LibraryIID("IID_QAXICatalogChapterFactory");
  if (!_document || !iid)
    return nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(_document));
  if (!init)
    return nullptr;
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  if (!container)
    return nullptr;
  void* factory = nullptr;
  // The factory carries its own reference from the query, so the container can be released at
  // once; the caller releases the factory.
  container->QueryInterface(*iid, &factory);
  container->Release();
  return static_cast<QAXICatalogChapterFactory*>(factory);
}

} // namespace kelvory::host
