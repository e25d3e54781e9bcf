#include "QAXSpecAttrNames.h"

#include <cstdint>
#include <cstring>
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

namespace {
// A cheap mix of the length and the first and last eight bytes: only the small table of recent
// answers uses it, and every hit there is checked against the name itself.
std::uint32_t QuickHash(std::string_view iText) {
  const char* p = iText.data();
  const std::size_t n = iText.size();
  std::uint64_t a = 0, b = 0;
  if (n >= 8) {
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
  } else if (n > 0) {
    std::memcpy(&a, p, n);
  }
  const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ n;
  return std::uint32_t(h >> 32) ^ std::uint32_t(h);
}
} // namespace

int FindAttrId(std::string_view iName) {
  Table& t = Names();
  // Callers ask the same few names, from the same buffers or from temporary ones: the last
  // answers by address, then by a quick hash of the text, both checked against the name itself,
  // before the map.
  struct Recent {
    const char* data = nullptr;
    int id = 0;
  };
  static Recent recent[16];
  Recent& r = recent[(reinterpret_cast<std::uintptr_t>(iName.data()) >> 3 ^ iName.size()) % 16];
  if (r.data == iName.data() && r.id && t.names[size_t(r.id)] == iName)
    return r.id;
  struct Known {
    std::string_view name; // into the table's names, which never move
    int id = 0;
  };
  static Known known[64];
  Known& k = known[QuickHash(iName) % 64];
  if (k.id && k.name == iName) {
    r = {iName.data(), k.id};
    return k.id;
  }
  auto it = t.ids.find(iName);
  if (it == t.ids.end())
    return 0;
  r = {iName.data(), it->second};
  k = {it->first, it->second};
  return it->second;
}

const std::string& AttrName(int iId) {
  Table& t = Names();
  return iId > 0 && size_t(iId) < t.names.size() ? t.names[size_t(iId)] : t.names[0];
}

} // namespace qax::spec
