// What the object modeler registered and unregistered, in order: dictionary entries ("entry":
// "<class> <interface>"), declared interfaces ("interface": name), by-name entries ("byname":
// "<type> <interface>") and libraries ("library": name, after load and after unload). Kept for
// tests and diagnostics; the library is the one being loaded ("" outside a load).
#pragma once

#include <string>
#include <vector>

struct QAXRegistrationEvent {
  bool added = false;
  std::string kind;
  std::string name;
  std::string library;
};

class QAXRegistrationLog {
public:
  static void Record(bool iAdded, const char* iKind, const std::string& iName,
                     const std::string& iLibrary);
  static const std::vector<QAXRegistrationEvent>& Events();
  static void Clear();
};
