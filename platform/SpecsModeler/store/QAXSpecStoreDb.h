// Internal to the store: one open SQLite connection, closed with the object. Every SQLite error
// throws a Failure of the code given at opening (SaveFailed when writing, Corrupted when reading).
#pragma once

#include <string>

#include "QAXSpecStoreResult.h"

struct sqlite3;

namespace qax::store {

class Database {
public:
  // iUri: a "file:" URI (SQLITE_OPEN_URI is always added).
  Database(const std::string& iUri, int iFlags, QAXSpecStoreResult::Code iFailCode);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(const char* iSql);
  // The integer answered by a one-row statement such as "PRAGMA user_version".
  long long QueryInt(const char* iSql);
  // Closes now; a failure to close throws.
  void Close();

  sqlite3* Handle() const { return _db; }
  QAXSpecStoreResult::Code FailCode() const { return _failCode; }
  [[noreturn]] void Fail(const std::string& iWhat) const;

private:
  sqlite3* _db = nullptr;
  QAXSpecStoreResult::Code _failCode;
};

} // namespace qax::store
