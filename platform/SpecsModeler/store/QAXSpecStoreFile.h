// Internal to the store: what it does with files outside SQLite. Failures throw Failure.
#pragma once

#include <string>

namespace qax::store {

// The SQLite URI of a path: "file:" and the percent-escaped path, then "?" and iQuery when given.
std::string FileUri(const std::string& iPath, const char* iQuery);

// Classifies a file before SQLite opens it, from its first 100 bytes and its size: NotFound,
// NotADocument (not a database, or another application's), TooNew, Corrupted (truncated).
// Returns normally when the file looks like a whole document of a version this reader knows.
void ProbeDocument(const std::string& iPath);

// The directory that holds iPath ("." for a bare file name).
std::string DirectoryOf(const std::string& iPath);

// fsync of a file or of a directory; false on failure, with errno set.
bool SyncFile(const std::string& iPath);
bool SyncDirectory(const std::string& iPath);

} // namespace qax::store
