// Link names from stored catalogs are data: any octets given to the vault-name normalisation must
// leave it with S_OK, and a name that does not belong to the vault unchanged. The input is taken
// whole as a link name, and also split at "|" into the parts of a vault name.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesLinkNames.cpp"

namespace {

_SEQUENCE_octet FromText(const std::string& iText) {
  return _SEQUENCE_octet(iText.data(), (unsigned int)iText.size());
}

void Normalize(const _SEQUENCE_octet& iName) {
  for (int mode : {0, 1}) {
    _SEQUENCE_octet name = iName;
    if (NormalizePDMLinkName(name, mode) != S_OK)
      std::abort();
  }
  OctetsToHexString(iName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  // An empty vault of its own, removed at exit: no run reads the user's.
  static std::string vault;
  static const bool vaultSet = [] {
    vault = (std::filesystem::temp_directory_path() / "kelvory-fuzz-vault-XXXXXX").string();
    if (!mkdtemp(vault.data()) || setenv("QAXPDMVaultPath", vault.c_str(), 1) != 0)
      std::abort();
    return std::atexit([] { std::filesystem::remove_all(vault); }) == 0;
  }();
  (void)vaultSet;
  const std::string input(reinterpret_cast<const char*>(iData), iSize);
  Normalize(FromText(input));

  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = input.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(input.substr(start, bar - start));
  parts.push_back(input.substr(start));
  parts.resize(4);
  _SEQUENCE_octet docid, hint, name;
  QAXAssembleDocIdSequence(FromText("ORVANE5"), FromText(parts[1]), FromText(parts[2]),
                           FromText(parts[3]), docid);
  QAXAssembleHint_B(FromText("DOCID"), docid, _SEQUENCE_octet(), _SEQUENCE_octet(), hint);
  if (SUCCEEDED(QAXAssembleName_B(FromText(parts[0]), _SEQUENCE_octet(), FromText("ORVNLR4"), hint,
                                  name)))
    Normalize(name);
  return 0;
}
