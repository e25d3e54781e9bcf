/*
 * Builds one process-wide list of index lines from text files and creates objects by type name and
 * interface name. Creation looks in that list first, then among the by-name registrations, loads
 * the library found, and only then makes the object and queries it. The list is not read again
 * after its first use, so index files added later have no effect.
 */
#include "QAXByNameIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "QAXLibraryLoader.h"
#include "QAXObject.h"
#include "QAXOmRegistry.h"
#include "QAXResourcePath.h"

namespace {

void ReadFile(const std::filesystem::path& iFile, std::vector<QAXByNameIndexLine>& ioLines) {
  std::ifstream in(iFile);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream words(text);
    QAXByNameIndexLine line;
    if (!(words >> line.typeName) || line.typeName[0] == '#')
      continue;
    if (!(words >> line.interfaceName >> line.library))
      continue; // not a line of the index
    bool known = false;
    for (const auto& l : ioLines)
      known = known || (l.typeName == line.typeName && l.interfaceName == line.interfaceName);
    if (!known)
      ioLines.push_back(std::move(line));
  }
}

std::vector<QAXByNameIndexLine> ReadIndex() {
  std::vector<QAXByNameIndexLine> lines;
  for (const std::string& dir : QAXGetResourceDirectories()) {
    std::error_code ec;
    std::filesystem::path dico = std::filesystem::path(dir) / "dico";
    std::vector<std::filesystem::path> files;
    // With ec, a directory that has no dico folder gives an empty loop instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(dico, ec))
      if (item.path().extension() == ".dico")
        files.push_back(item.path());
    // Directory iteration has no defined order; sorting makes the winner of a duplicate pair
    // predictable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
      ReadFile(file, lines);
  }
  return lines;
}

} // namespace

const std::vector<QAXByNameIndexLine>& QAXByNameIndex::Lines() {
  // Never deleted, so the pointers FindLibrary hands out stay valid until the process ends.
  static const auto* lines = new std::vector<QAXByNameIndexLine>(ReadIndex());
  return *lines;
}

const char* QAXByNameIndex::FindLibrary(const char* iTypeName, const char* iInterfaceName) {
  if (!iTypeName || !iInterfaceName)
    return nullptr;
  for (const auto& line : Lines())
    if (line.typeName == iTypeName && line.interfaceName == iInterfaceName)
      return line.library.c_str();
  return nullptr;
}

QAXBaseUnknown* QAXCreateByName(const char* iTypeName, const char* iInterfaceName) {
  if (!iTypeName || !*iTypeName || !iInterfaceName || !*iInterfaceName)
    return nullptr;
  std::string library;
  if (const char* indexed = QAXByNameIndex::FindLibrary(iTypeName, iInterfaceName))
    library = indexed;
  else
    for (const auto& entry : qax::om::Registry::Get().ByName())
      if (entry->typeName == iTypeName && entry->interfaceName == iInterfaceName)
        library = entry->library;
  // An empty name means neither source knows the pair; the object is still made and its query
  // decides.
  if (!library.empty() && !QAXIsLibraryLoaded(library.c_str()) &&
      FAILED(QAXLoadLibrary(library.c_str())))
    return nullptr;
  QAXObject* object = new QAXObject(iTypeName);
  void* answer = nullptr;
  object->QueryInterface(iInterfaceName, &answer);
  // Drops the creation reference; after a successful query the answer lives on by the reference
  // the query gave it.
  object->Release();
  return static_cast<QAXBaseUnknown*>(answer);
}
