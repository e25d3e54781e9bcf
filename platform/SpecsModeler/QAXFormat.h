// A clipboard format, known by its name. Formats live for the process once registered and compare
// by name; a registered format is handed out as a plain pointer that stays valid until exit.
#pragma once

#include <string>
#include <utility>

class QAXFormat {
public:
  explicit QAXFormat(const char* iName) : _name(iName ? iName : "") {}
  QAXFormat(const QAXFormat&) = delete;
  QAXFormat& operator=(const QAXFormat&) = delete;

  // The registered format of that name, or null while none is registered.
  static const QAXFormat* GetRegisteredFormat(const char* iName);

  const char* GetName() const { return _name.c_str(); }
  bool operator==(const QAXFormat& iOther) const { return _name == iOther._name; }

private:
  std::string _name;
};

namespace qax::ccp {
// Registers a format bound to the feature modeler's copy. The registered format, and whether it
// was new; null (false) for a null or empty name.
std::pair<const QAXFormat*, bool> RegisterNativeFormat(const char* iName);
} // namespace qax::ccp
