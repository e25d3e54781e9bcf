/*
 * Wraps one SQLite statement through its cycle: prepare, bind, step or run, read columns,
 * finalise. Errors in preparing, binding and stepping all end in Database::Fail, so callers test
 * no return codes. Text and blobs are bound without a copy (SQLITE_STATIC), so the caller's bytes
 * must stay alive and unchanged until the run that uses them is over.
 */
#include "QAXSpecStoreStmt.h"

#include <sqlite3.h>

#include "QAXSpecStoreDb.h"

namespace qax::store {

namespace {
// What a failing step says of a document: SQLite found its pages damaged, or something else.
QAXSpecStoreResult::Check CheckOf(sqlite3* iDb) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xFF is 11, SQLITE_CORRUPT.
  const int rc = sqlite3_errcode(iDb) & 0xFF;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB ? QAXSpecStoreResult::IntegrityCheck
                                                     : QAXSpecStoreResult::Content;
}
} // namespace

Statement::Statement(Database& iDb, const char* iSql) : _db(iDb) {
  // The statements are the format's own: one that does not prepare meets tables of another shape.
  if (sqlite3_prepare_v3(_db.Handle(), iSql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) !=
      SQLITE_OK) {
    // A missing table or column comes back from CheckOf as Content and is reported as Tables;
    // damaged pages stay IntegrityCheck.
    const QAXSpecStoreResult::Check check = CheckOf(_db.Handle());
    _db.Fail(std::string(sqlite3_errmsg(_db.Handle())) + " (in: " + iSql + ")",
             check == QAXSpecStoreResult::Content ? QAXSpecStoreResult::Tables : check);
  }
}

Statement::~Statement() {
  sqlite3_finalize(_stmt);
}

namespace {
void Check(Database& iDb, int iRc) {
  if (iRc != SQLITE_OK)
    iDb.Fail(sqlite3_errmsg(iDb.Handle()));
}
} // namespace

void Statement::BindInt(int i, int64_t v) {
  Check(_db, sqlite3_bind_int64(_stmt, i, v));
}

void Statement::BindReal(int i, double v) {
  Check(_db, sqlite3_bind_double(_stmt, i, v));
}

void Statement::BindText(int i, std::string_view t) {
  // A null pointer would bind NULL; an empty text must stay a text.
  Check(_db, sqlite3_bind_text64(_stmt, i, t.empty() ? "" : t.data(), t.size(), SQLITE_STATIC,
                                 SQLITE_UTF8));
}

void Statement::BindBlob(int i, const std::vector<unsigned char>& o) {
  // The data pointer of an empty vector may be null, which SQLite would bind as NULL; a NOT NULL
  // column such as features.data refuses that.
  if (o.empty())
    Check(_db, sqlite3_bind_zeroblob(_stmt, i, 0));
  else
    Check(_db, sqlite3_bind_blob64(_stmt, i, o.data(), o.size(), SQLITE_STATIC));
}

void Statement::BindNull(int i) {
  Check(_db, sqlite3_bind_null(_stmt, i));
}

bool Statement::Step() {
  int rc = sqlite3_step(_stmt);
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The reset
    // keeps the old bindings.
    sqlite3_reset(_stmt);
    return false;
  }
  // Message and code are taken before the reset, since a later SQLite call may overwrite both.
  std::string text = sqlite3_errmsg(_db.Handle());
  const QAXSpecStoreResult::Check check = CheckOf(_db.Handle());
  sqlite3_reset(_stmt);
  _db.Fail(text, check);
}

void Statement::Run() {
  if (Step()) {
    sqlite3_reset(_stmt);
    _db.Fail("a statement answered a row where none was expected");
  }
}

void Statement::Reset() {
  sqlite3_reset(_stmt);
}

int Statement::Type(int c) const {
  return sqlite3_column_type(_stmt, c);
}

int64_t Statement::Int(int c) const {
  return sqlite3_column_int64(_stmt, c);
}

double Statement::Real(int c) const {
  return sqlite3_column_double(_stmt, c);
}

std::string Statement::Text(int c) const {
  const unsigned char* p = sqlite3_column_text(_stmt, c);
  // The length is asked after the text, because fetching the text may convert the value and change
  // its size. Using the length keeps text with embedded zero bytes whole.
  int n = sqlite3_column_bytes(_stmt, c);
  return p ? std::string(reinterpret_cast<const char*>(p), size_t(n)) : std::string();
}

std::vector<unsigned char> Statement::Blob(int c) const {
  const unsigned char* p = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, c));
  int n = sqlite3_column_bytes(_stmt, c);
  return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>();
}

std::pair<const unsigned char*, size_t> Statement::BlobView(int c) const {
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, c));
  const int n = sqlite3_column_bytes(_stmt, c);
  // SQLite answers a null pointer for a zero-length blob as well as for NULL, so both come out
  // with size 0; Type tells them apart.
  return {p, p ? size_t(n) : 0};
}

} // namespace qax::store
