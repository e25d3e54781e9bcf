// Internal to the store: one open SQLite connection, closed with the object. Every SQLite error
// throws a Failure of the code given at opening (SaveFailed when writing, Corrupted when reading).
// A save writes into a new file of its own that no one else uses, without a journal; a load reads
// a document file through its own descriptor (never by its name again) or bytes in memory,
// read-only. No journal or side file ever exists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QAXSpecStoreResult.h"

struct sqlite3;

namespace qax::store {

class DocumentFile;

class Database {
public:
  struct Create {};
  // The database of an empty file that exists (a save's new file), read and written.
  Database(Create, const std::string& iPath, QAXSpecStoreResult::Code iFailCode);
  // The database of an open document file, read-only, read where needed; the file must outlive
  // the object.
  Database(const DocumentFile& iFile, QAXSpecStoreResult::Code iFailCode);
  // The database those bytes hold, read-only; the bytes must outlive the object.
  Database(const std::vector<unsigned char>& iBytes, QAXSpecStoreResult::Code iFailCode);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(const char* iSql);
  // The integer answered by a one-row statement such as "PRAGMA user_version".
  long long QueryInt(const char* iSql);
  // A save's file: writes what it gathered; a failure throws.
  void FlushWrites();
  // Closes now; a failure to close throws.
  void Close();

  sqlite3* Handle() const { return _db; }
  QAXSpecStoreResult::Code FailCode() const { return _failCode; }
  [[noreturn]] void Fail(const std::string& iWhat,
                         QAXSpecStoreResult::Check iCheck = QAXSpecStoreResult::Content) const;

private:
  void Open(const char* iPath, int iFlags, QAXSpecStoreResult::Code iFailCode,
            const char* iFileSystem = nullptr);

  sqlite3* _db = nullptr;
  QAXSpecStoreResult::Code _failCode;
};

} // namespace qax::store
