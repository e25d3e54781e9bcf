/*
 * Keeps documents as files beside a tab-separated index that is only appended to, and finds them
 * by reading that index from the top. Store copies the file first and writes the index line last,
 * so a failed copy indexes nothing. Nothing is cached between calls.
 */
#include "QAXPDMVault.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "QAXDocument.h"
#include "QAXEnvironment.h"
#include "QAXPath.h"

namespace fs = std::filesystem;

namespace {

bool UsableName(const QAXUnicodeString& iText) {
  QAXUnicodeString checked;
  // A tab inside a name would split it into two index fields, so it is refused on top of the file
  // name check.
  return SUCCEEDED(CheckFileName(iText, checked)) && iText.ToUTF8().find('\t') == std::string::npos;
}

} // namespace

std::string QAXPDMVault::Directory() {
  if (const char* path = QAXGetEnv("QAXPDMVaultPath"); path && *path)
    return path;
  const char* home = QAXGetEnv("HOME");
  return (fs::path(home ? home : ".") / ".kelvory" / "vault").string();
}

std::string QAXPDMVault::DatabasePart(const std::string& iIdentifier) {
  return "<DBMS><rdb><VAULT>" + iIdentifier;
}

bool QAXPDMVault::Find(const std::string& iIdentifier, const std::string& iRevision,
                       const char* iType, Entry& oEntry) {
  const fs::path vault(Directory());
  std::ifstream index(vault / "vault.index");
  if (!index)
    return false;
  const bool latest = iRevision.empty() || iRevision == "---";
  bool found = false;
  std::string line;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    Entry entry;
    // A line with fewer than four fields is skipped without ending the search.
    if (!std::getline(fields, entry.identifier, '\t') ||
        !std::getline(fields, entry.revision, '\t') || !std::getline(fields, entry.type, '\t') ||
        !std::getline(fields, entry.file))
      continue;
    if (entry.identifier != iIdentifier || (iType && entry.type != iType) ||
        (!latest && entry.revision != iRevision))
      continue;
    entry.file = (vault / entry.file).string();
    // For the latest revision the scan runs on and each match replaces the one before: lines P1 A
    // then P1 B give B. A named revision stops at its first match.
    oEntry = entry;
    found = true;
    if (!latest)
      break;
  }
  return found;
}

HRESULT QAXPDMVault::Store(QAXDocument* iDocument, const QAXUnicodeString& iIdentifier,
                           const QAXUnicodeString& iRevision) {
  if (!iDocument || iDocument->StorageName().IsEmpty() || !UsableName(iIdentifier) ||
      !UsableName(iRevision))
    return E_FAIL;
  const std::string type = iDocument->GetType().Str();
  const fs::path vault(Directory());
  const fs::path relative = fs::path(type) / (iIdentifier.ToUTF8() + "." + type);
  std::error_code error;
  fs::create_directories(vault / type, error);
  // This call resets error, so a directory that could not be made shows up as a failed copy.
  fs::copy_file(fs::path(iDocument->StorageName().ToUTF8()), vault / relative,
                fs::copy_options::overwrite_existing, error);
  if (error)
    return E_FAIL;
  std::ofstream index(vault / "vault.index", std::ios::app);
  index << iIdentifier.ToUTF8() << '\t' << iRevision.ToUTF8() << '\t' << type << '\t'
        << relative.string() << '\n';
  return index ? S_OK : E_FAIL;
}
