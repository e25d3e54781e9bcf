// Helpers shared by the benchmarks that compare with plain SQLite.
#pragma once

#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace kelvory::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A fresh directory under the system temporary directory; the caller removes it.
inline std::string TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "kelvory-bench-XXXXXX").string();
  if (!mkdtemp(t.data()))
    throw std::runtime_error("mkdtemp");
  return t;
}

// Throws on any SQLite answer that is not a success.
inline void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace kelvory::bench
