// The `kelvory ui` script reader over arbitrary lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "HostUiScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Kept across lines, so each parse starts with what the line before left in them.
  kelvory::host::UiLine line;
  std::string reason;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    kelvory::host::ParseUiLine(text.substr(0, end), line, reason);
    // The arguments are read whether or not the line was accepted.
    for (const auto& argument : line.arguments) {
      int value = 0;
      std::vector<int> values;
      kelvory::host::UiNumber(argument, value);
      kelvory::host::UiNumberList(argument, values);
    }
    // The last line has no line end; without this break, npos + 1 would wrap to 0, remove nothing
    // and loop forever.
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
