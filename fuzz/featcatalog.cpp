// Any text as a feature catalog file: parsed or refused with a reason, never a crash; what is
// parsed keeps the reader's rules.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "QAXFeatCatalogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  std::string_view text(reinterpret_cast<const char*>(iData), iSize);
  QAXFeatCatalogData catalog;
  QAXFeatCatalogError error;
  if (!QAXFeatCatalogFile::Parse(text, "fuzz.feat", catalog, error)) {
    if (error.reason.empty() || error.line < 0)
      std::abort();
    return 0;
  }
  std::set<std::string> seen;
  for (const QAXSpecStartUpDef& s : catalog.startUps) {
    if (!s.superName.empty() && !seen.count(s.superName))
      std::abort();
    if (!seen.insert(s.name).second)
      std::abort();
    std::set<std::string> attrs;
    for (const QAXSpecAttrDef& a : s.attrs) {
      if (!attrs.insert(a.name).second || !QAXSpecAttrKindIsValid(a.kind))
        std::abort();
      if (a.kind == QAXSpecKindList && !QAXSpecAttrKindIsElement(a.elementKind))
        std::abort();
    }
  }
  return 0;
}
