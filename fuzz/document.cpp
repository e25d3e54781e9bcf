// Any bytes as a document file: loading and reading the preview answer Ok or a clear error, never
// crash; what loads saves and loads again to the same image.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "QAXSpecStore.h"

namespace {

// Made once and never destroyed, so the exit handler that removes it can still name it.
const std::string& Dir() {
  static const std::string* dir = [] {
    std::string t = (std::filesystem::temp_directory_path() / "kelvory-fuzz-XXXXXX").string();
    if (!mkdtemp(t.data()))
      std::abort();
    std::atexit([] { std::filesystem::remove_all(Dir()); });
    return new std::string(t);
  }();
  return *dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  const std::string input = Dir() + "/input.catalog";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(iData), std::streamsize(iSize));
  }
  QAXSpecDocImage::Octets preview;
  QAXSpecStoreResult p = QAXSpecStore::ReadPreview(input, preview);
  QAXSpecDocImage image;
  QAXSpecStoreResult r = QAXSpecStore::Load(input, image);
  if (!r.IsOk()) {
    if (r.Reason().empty())
      std::abort();
    return 0;
  }
  if (!p.IsOk() || preview != image.preview)
    std::abort();

  const std::string copy = Dir() + "/copy.catalog";
  if (!QAXSpecStore::Save(copy, image).IsOk())
    std::abort();
  QAXSpecDocImage again;
  if (!QAXSpecStore::Load(copy, again).IsOk() || !(again == image))
    std::abort();
  return 0;
}
