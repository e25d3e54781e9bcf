// Internal to the store: what it does with files outside SQLite. Failures throw Failure.
#pragma once

#include <string>
#include <vector>

namespace qax::store {

// The whole file: NotFound when it cannot be opened, NotADocument when it is not a regular file
// (refused before anything waits on it: a FIFO, a device or a socket) or is empty.
void ReadDocumentFile(const std::string& iPath, std::vector<unsigned char>& oBytes);

// Classifies a file's bytes before SQLite opens them, from their first 100 bytes and their size:
// NotADocument (not a database, or another application's), TooNew, Corrupted (truncated). Answers
// the format version of a whole document of a version this reader knows.
long long Probe(const std::vector<unsigned char>& iBytes);

// The directory that holds iPath ("." for a bare file name).
std::string DirectoryOf(const std::string& iPath);

// fsync of a directory; false on failure, with errno set.
bool SyncDirectory(const std::string& iPath);

} // namespace qax::store
