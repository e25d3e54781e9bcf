// Any bytes as a document file: loading and reading the preview answer Ok or a clear error, never
// crash; what loads saves and loads again to the same image. The bytes are read from memory, as
// the store reads a file it has read whole.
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
  const QAXSpecDocImage::Octets input(iData, iData + iSize);
  QAXSpecDocImage image;
  QAXSpecStoreResult r = QAXSpecStore::LoadBytes(input, image);
  if (!r.IsOk()) {
    if (r.Reason().empty())
      std::abort();
    return 0;
  }
  // Only what loads is written: the preview, then the whole document saved again.
  const std::string copy = Dir() + "/copy.catalog";
  QAXSpecDocImage::Octets preview;
  if (!QAXSpecStore::Save(copy, image).IsOk() || !QAXSpecStore::ReadPreview(copy, preview).IsOk() ||
      preview != image.preview)
    std::abort();
  QAXSpecDocImage again;
  if (!QAXSpecStore::Load(copy, again).IsOk() || !(again == image))
    std::abort();
  return 0;
}
