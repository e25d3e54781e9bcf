/*
 * Keeps two parallel lists that grow together in Add, so one index means the same slot in both.
 */
#include "QAXKnowledgeNameScope.h"

namespace qax::knowledge {

int NameScope::Add(const QAXUnicodeString& iName, const QAXUnicodeString& iOwnName) {
  _names.push_back(iName);
  _ownNames.push_back(iOwnName);
  return (int)_names.size() - 1;
}

int NameScope::Find(std::u16string_view iName) const {
  for (std::size_t i = 0; i < _names.size(); ++i)
    if (std::u16string_view(_names[i].Units()) == iName)
      return (int)i;
  // Runs after the whole first list, so a later slot's name beats an earlier slot's own name.
  for (std::size_t i = 0; i < _ownNames.size(); ++i)
    if (!_ownNames[i].IsEmpty() && std::u16string_view(_ownNames[i].Units()) == iName)
      return (int)i;
  return -1;
}

} // namespace qax::knowledge
