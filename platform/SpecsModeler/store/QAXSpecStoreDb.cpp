#include "QAXSpecStoreDb.h"

#include <sqlite3.h>

#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreStmt.h"

namespace qax::store {

void Database::Open(const char* iPath, int iFlags, QAXSpecStoreResult::Code iFailCode) {
  _failCode = iFailCode;
  // One connection, used by one thread: no per-call locking.
  const int rc = sqlite3_open_v2(iPath, &_db, iFlags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string text = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    sqlite3_close_v2(_db);
    _db = nullptr;
    throw Failure{_failCode, "cannot open a database: " + text};
  }
  sqlite3_extended_result_codes(_db, 1);
  // A document is data: its schema may not run functions with side effects.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

Database::Database(Create, const std::string& iPath, QAXSpecStoreResult::Code iFailCode) {
  // Never through a symbolic link, never a file that is not there yet.
  Open(iPath.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, iFailCode);
}

Database::Database(const std::vector<unsigned char>& iBytes, QAXSpecStoreResult::Code iFailCode) {
  Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, iFailCode);
  // Read-only: SQLite never writes into the caller's bytes.
  auto* data = const_cast<unsigned char*>(iBytes.data());
  if (sqlite3_deserialize(_db, "main", data, sqlite3_int64(iBytes.size()),
                          sqlite3_int64(iBytes.size()), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
    Fail(std::string("cannot open the database: ") + sqlite3_errmsg(_db),
         QAXSpecStoreResult::IntegrityCheck);
}

Database::~Database() {
  if (_db)
    sqlite3_close_v2(_db);
}

void Database::Exec(const char* iSql) {
  char* message = nullptr;
  if (sqlite3_exec(_db, iSql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : sqlite3_errmsg(_db);
    sqlite3_free(message);
    throw Failure{_failCode, text};
  }
}

long long Database::QueryInt(const char* iSql) {
  Statement s(*this, iSql);
  if (!s.Step() || s.Type(0) != SQLITE_INTEGER)
    Fail(std::string(iSql) + " answers no integer");
  return s.Int(0);
}

void Database::Close() {
  sqlite3* db = _db;
  _db = nullptr;
  if (sqlite3_close(db) != SQLITE_OK) {
    std::string text = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    throw Failure{_failCode, "cannot close the database: " + text};
  }
}

void Database::Fail(const std::string& iWhat, QAXSpecStoreResult::Check iCheck) const {
  throw Failure{_failCode, iWhat, iCheck};
}

} // namespace qax::store
