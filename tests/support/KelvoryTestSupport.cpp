/*
 * Creates and removes the tests' directories, and reads and writes whole files in binary mode so
 * bytes stay unchanged.
 */
#include "KelvoryTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelvory::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kelvory-test-XXXXXX").string();
  // mkdtemp fills in the X characters inside tmpl, so the path is copied only afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  _path = tmpl;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::string ReadFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& p, const std::string& c) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << c;
}

} // namespace kelvory::test
