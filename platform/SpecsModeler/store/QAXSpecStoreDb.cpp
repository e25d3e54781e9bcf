#include "QAXSpecStoreDb.h"

#include <sqlite3.h>

#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreStmt.h"

namespace qax::store {

Database::Database(const std::string& iUri, int iFlags, QAXSpecStoreResult::Code iFailCode)
    : _failCode(iFailCode) {
  // One connection, used by one thread: no per-call locking.
  int rc =
      sqlite3_open_v2(iUri.c_str(), &_db, iFlags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string text = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    sqlite3_close_v2(_db);
    _db = nullptr;
    throw Failure{_failCode, "cannot open the database: " + text};
  }
  sqlite3_extended_result_codes(_db, 1);
  // A document is data: its schema may not run functions with side effects.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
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

void Database::Fail(const std::string& iWhat) const {
  throw Failure{_failCode, iWhat};
}

} // namespace qax::store
