// The by-name index: which library serves a (type name, interface name) pair, known before that
// library is loaded. Read once, on first use, from every file dico/*.dico of the resource
// directories (QAXResourcePath, ":"-separated, else the configured resources directory); lines
// "<type name> <interface name> <library>", blank lines and lines starting with "#" ignored. The
// first line of a pair wins.
#pragma once

#include <string>
#include <vector>

#include "QAXBaseUnknown.h"

struct QAXByNameIndexLine {
  std::string typeName;
  std::string interfaceName;
  std::string library;
};

class QAXByNameIndex {
public:
  // The library of the pair; null when the index has no such line.
  static const char* FindLibrary(const char* iTypeName, const char* iInterfaceName);
  static const std::vector<QAXByNameIndexLine>& Lines();
};

// Loads the library of the index line when needed (else the library of a by-name registration),
// makes a QAXObject(iTypeName) and answers it queried for the interface, with one reference; null
// when the library cannot be loaded or the object does not answer.
QAXBaseUnknown* QAXCreateByName(const char* iTypeName, const char* iInterfaceName);
