// What the host's subcommands share: the loaded library, an opened catalog document, its chapter
// factory, and the texts of errors.
#pragma once

#include <initializer_list>
#include <string>

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXICatalogChapterFactory;

namespace kelvory::host {

// The text of the last error, else the fallback.
std::string LastErrorText(const char* iFallback);

// Why a command cannot read the file at iPath ("x does not exist", "x is a directory", "x is not
// a regular file"), or empty when it is a regular file. Nothing is opened.
std::string InputRefusal(const char* iPath);

// A file that a command reads, named by its role ("the catalog") for messages.
struct InputFile {
  const char* role;
  const char* path;
};

// Why a command must not write the file at iPath, or empty when it may: the file is absent in an
// existing directory, or a regular file (not reached through a symbolic link) that none of the
// inputs is, whatever the names (symbolic links, "./", hard links). Nothing is opened.
std::string OutputRefusal(const char* iPath, std::initializer_list<InputFile> iInputs);

// An interface identifier that the library exports, or null.
const IID* LibraryIID(const char* iName);

// Loads the library for the life of the object; Loaded() tells whether it did, after writing the
// reason to stderr.
class LoadedLibrary {
public:
  LoadedLibrary();
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  bool Loaded() const { return _loaded; }

private:
  bool _loaded = false;
};

// A catalog document opened from a path. It stays in the session when done: the process ends
// next, and the whole document goes with it at once instead of object by object.
class OpenCatalog {
public:
  explicit OpenCatalog(const char* iPath);
  ~OpenCatalog();
  OpenCatalog(const OpenCatalog&) = delete;
  OpenCatalog& operator=(const OpenCatalog&) = delete;

  // Null (after a message on stderr) when the document did not open or is not a catalog.
  QAXDocument* Document() const { return _document; }
  // The chapter factory of its catalog container (one reference), or null.
  QAXICatalogChapterFactory* Factory() const;

private:
  QAXDocument* _document = nullptr;
  bool _loadedHere = false;
};

} // namespace kelvory::host
