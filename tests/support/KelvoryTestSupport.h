// Shared test helpers: a private temporary directory per test.
#pragma once

#include <filesystem>
#include <string>

namespace kelvory::test {

// A fresh directory under the system temporary directory, removed with the object.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return _path; }
  std::string File(const std::string& iName) const { return (_path / iName).string(); }

private:
  std::filesystem::path _path;
};

std::string ReadFile(const std::string& iPath);
void WriteFile(const std::string& iPath, const std::string& iContent);

} // namespace kelvory::test
