// Internal to the store: one open SQLite connection, closed with the object. Every SQLite error
// throws a Failure of the code given at opening (SaveFailed when writing, Corrupted when reading).
// A database is in memory: made empty and taken whole as bytes (a save), or opened on the bytes
// of a file, read-only (a load), so that no journal or side file ever exists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QAXSpecStoreResult.h"

struct sqlite3;

namespace qax::store {

class Database {
public:
  struct Empty {};
  // A new, empty database in memory.
  Database(Empty, QAXSpecStoreResult::Code iFailCode);
  // The database those bytes hold, read-only; the bytes must outlive the object.
  Database(const std::vector<unsigned char>& iBytes, QAXSpecStoreResult::Code iFailCode);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(const char* iSql);
  // The integer answered by a one-row statement such as "PRAGMA user_version".
  long long QueryInt(const char* iSql);
  // The bytes of the whole database as it is now, valid until it changes or closes.
  std::pair<const unsigned char*, size_t> Bytes();
  // Closes now; a failure to close throws.
  void Close();

  sqlite3* Handle() const { return _db; }
  QAXSpecStoreResult::Code FailCode() const { return _failCode; }
  [[noreturn]] void Fail(const std::string& iWhat,
                         QAXSpecStoreResult::Check iCheck = QAXSpecStoreResult::Content) const;

private:
  void Open(QAXSpecStoreResult::Code iFailCode);

  sqlite3* _db = nullptr;
  QAXSpecStoreResult::Code _failCode;
};

} // namespace qax::store
