#include "QAXSpecAttrNames.h"

#include <deque>
#include <unordered_map>

namespace qax::spec {

namespace {
struct Table {
  std::deque<std::string> names{std::string()}; // index 0: no name
  std::unordered_map<std::string_view, int> ids;
};
Table& Names() {
  static Table* table = new Table; // used by objects destroyed at exit
  return *table;
}
} // namespace

int AttrId(std::string_view iName) {
  Table& t = Names();
  auto it = t.ids.find(iName);
  if (it != t.ids.end())
    return it->second;
  t.names.emplace_back(iName);
  const int id = int(t.names.size() - 1);
  t.ids.emplace(t.names.back(), id);
  return id;
}

int FindAttrId(std::string_view iName) {
  Table& t = Names();
  auto it = t.ids.find(iName);
  return it == t.ids.end() ? 0 : it->second;
}

const std::string& AttrName(int iId) {
  Table& t = Names();
  return iId > 0 && size_t(iId) < t.names.size() ? t.names[size_t(iId)] : t.names[0];
}

} // namespace qax::spec
