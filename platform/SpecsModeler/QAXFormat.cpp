/*
 * Keeps one table of formats by name for the whole process; lookups read it and registrations add
 * to it.
 */
#include "QAXFormat.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace {
// Formats are few and looked up by name; they stay for the process.
std::map<std::string, std::unique_ptr<QAXFormat>, std::less<>>& Registry() {
  // Built at the first call, so code that runs before main can already use it.
  static std::map<std::string, std::unique_ptr<QAXFormat>, std::less<>> formats;
  return formats;
}
} // namespace

const QAXFormat* QAXFormat::GetRegisteredFormat(const char* iName) {
  if (!iName)
    return nullptr;
  auto found = Registry().find(std::string_view(iName));
  return found == Registry().end() ? nullptr : found->second.get();
}

namespace qax::ccp {
std::pair<const QAXFormat*, bool> RegisterNativeFormat(const char* iName) {
  if (!iName || !*iName)
    return {nullptr, false};
  // An existing entry is left alone, so pointers handed out earlier stay good.
  auto [where, made] = Registry().try_emplace(iName);
  if (made)
    where->second = std::make_unique<QAXFormat>(iName);
  return {where->second.get(), made};
}
} // namespace qax::ccp
