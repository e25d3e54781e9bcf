// A clipboard format, by name. Formats are registered once per process and never go: a pointer
// handed out stays valid; two formats are the same when their names are. Binding a format to the
// feature modeler's copy (SpecBindNativeFormat) registers it.
#pragma once

#include <string>
#include <vector>

#include "QAXSysTypes.h"

class QAXFormat {
public:
  explicit QAXFormat(const char* iName) : _name(iName ? iName : "") {}
  QAXFormat(const QAXFormat&) = delete;
  QAXFormat& operator=(const QAXFormat&) = delete;

  const char* GetName() const { return _name.c_str(); }
  bool operator==(const QAXFormat& iOther) const { return _name == iOther._name; }

  // The registered format of that name, else null.
  static const QAXFormat* GetRegisteredFormat(const char* iName);
  // The native formats bound so far, in binding order.
  static void ListNativeFormats(std::vector<const QAXFormat*>& oFormats);
  // Forgets every binding (a fresh session); the format objects stay for those who hold them.
  static void ResetBindings();

private:
  std::string _name;
};

// Registers the format as bound to the feature modeler's copy of features. S_OK when bound now,
// S_FALSE when it was already; E_FAIL for an empty name.
HRESULT SpecBindNativeFormat(const char* iName, void* iReserved = nullptr);
