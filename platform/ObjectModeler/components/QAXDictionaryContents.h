// What the dictionary holds, in registration order, for the host's listing and for tests. Each
// row names the library that was being loaded when it was registered ("" for the platform and
// for registrations made outside a library load).
#pragma once

#include <string>
#include <vector>

#include "QAXSysTypes.h"

struct QAXDictionaryRowInfo {
  std::string lateType;
  std::string interfaceName;
  std::string className; // "test double" for QAXTestComponent entries
  std::string library;
};

struct QAXDeclaredInterfaceInfo {
  std::string name;
  IID iid{};
  std::string library;
};

struct QAXByNameRowInfo {
  std::string typeName;
  std::string interfaceName;
  std::string library;
};

// One row per late type of each entry (a class that also extends other late types gives several).
void QAXListDictionaryRows(std::vector<QAXDictionaryRowInfo>& oRows);
void QAXListDeclaredInterfaces(std::vector<QAXDeclaredInterfaceInfo>& oInterfaces);
void QAXListByNameRows(std::vector<QAXByNameRowInfo>& oRows);
