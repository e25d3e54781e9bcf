// The names a body may use, one per slot of the values it is evaluated over: a function's
// parameters, or a formula's inputs with their own names (aliases). A name is looked up among the
// names first, then among the own names; the first match wins.
#pragma once

#include <string_view>
#include <vector>

#include "QAXUnicodeString.h"

namespace qax::knowledge {

class NameScope {
public:
  // A new slot named iName, also reachable by iOwnName when that is not empty; its index.
  int Add(const QAXUnicodeString& iName, const QAXUnicodeString& iOwnName = QAXUnicodeString());
  // The slot of that name, or -1.
  int Find(std::u16string_view iName) const;
  int GetCount() const { return (int)_names.size(); }

private:
  std::vector<QAXUnicodeString> _names;
  std::vector<QAXUnicodeString> _ownNames;
};

} // namespace qax::knowledge
