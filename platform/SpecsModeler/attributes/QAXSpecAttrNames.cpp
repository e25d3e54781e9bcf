#include "QAXSpecAttrNames.h"

#include <cstdint>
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
  // Callers ask the same few names from the same buffers: the last answers by address, checked
  // against the name itself, before the hash.
  struct Recent {
    const char* data = nullptr;
    int id = 0;
  };
  static Recent recent[16];
  Recent& r = recent[(reinterpret_cast<std::uintptr_t>(iName.data()) >> 3 ^ iName.size()) % 16];
  if (r.data == iName.data() && r.id && t.names[size_t(r.id)] == iName)
    return r.id;
  auto it = t.ids.find(iName);
  if (it == t.ids.end())
    return 0;
  r = {iName.data(), it->second};
  return it->second;
}

const std::string& AttrName(int iId) {
  Table& t = Names();
  return iId > 0 && size_t(iId) < t.names.size() ? t.names[size_t(iId)] : t.names[0];
}

} // namespace qax::spec
