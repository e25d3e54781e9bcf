// What the host's subcommands share: the loaded library, an opened catalog document, its chapter
// factory, and the texts of errors.
#pragma once

#include <string>

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXICatalogChapterFactory;

namespace kelvory::host {

// The text of the last error, else the fallback.
std::string LastErrorText(const char* iFallback);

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
