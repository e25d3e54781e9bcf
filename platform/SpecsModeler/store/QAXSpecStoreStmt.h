// Internal to the store: one prepared statement of a Database, finalised with the object.
// Binding and stepping errors throw the database's Failure; column reads do not check types
// (the reader does that, so it can name the bad column).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace qax::store {

class Database;

class Statement {
public:
  Statement(Database& iDb, const char* iSql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are 1-based, as in SQLite.
  void BindInt(int iIndex, int64_t iValue);
  void BindReal(int iIndex, double iValue);
  void BindText(int iIndex, std::string_view iText);
  void BindBlob(int iIndex, const std::vector<unsigned char>& iOctets); // empty stays a blob
  void BindNull(int iIndex);

  // true: a row is ready; false: done. After false, or after Reset, the statement can run again.
  bool Step();
  // Runs a statement that answers no row, then resets it for the next bindings.
  void Run();
  void Reset();

  // Columns are 0-based.
  int Type(
      int iColumn) const; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
  int64_t Int(int iColumn) const;
  double Real(int iColumn) const;
  std::string Text(int iColumn) const;
  std::vector<unsigned char> Blob(int iColumn) const;
  // The column's bytes without a copy, valid until the next step.
  std::pair<const unsigned char*, size_t> BlobView(int iColumn) const;

private:
  Database& _db;
  sqlite3_stmt* _stmt = nullptr;
};

} // namespace qax::store
