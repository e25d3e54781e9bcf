// File names and paths of resolved part documents.
#include <algorithm>
#include <string>

#include "QAXCatalogModelServices.h"
#include "QAXCatalogModelServicesInternal.h"
#include "QAXNamingFilter.h"
#include "QAXPath.h"

namespace {

// The longest file name the file systems take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

// The path as compared: native separators, without trailing ones (the root kept).
std::string ComparablePath(const QAXUnicodeString& iPath) {
  std::string path = QAXNativePath(iPath);
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

} // namespace

HRESULT MakeValidFileName(const QAXUnicodeString& iName, QAXUnicodeString& oFileName) {
  QAXUnicodeString accepted;
  const HRESULT checked = CheckFileName(iName, accepted);
  if (SUCCEEDED(checked)) {
    oFileName = accepted;
    return checked;
  }
  if (const QAXNamingFilter* filter = QAXNamingFilter::LoadFilter(""))
    filter->ChangeName(iName, oFileName);
  return S_OK;
}

// Names come from design-table cells and part numbers: every separator and control character is
// made "_" so that a name can never leave the directory it is saved in.
HRESULT ResolvedFileName(const QAXUnicodeString& iName, QAXUnicodeString& oFileName) {
  return ResolvedFileName(iName, QAXUnicodeString(), oFileName);
}

HRESULT ResolvedFileName(const QAXUnicodeString& iName, const QAXUnicodeString& iExtension,
                         QAXUnicodeString& oFileName) {
  std::u16string units;
  units.reserve(iName.GetLengthInChar());
  for (int i = 0; i < iName.GetLengthInChar(); ++i) {
    const char16_t c = iName[i];
    units += (c == u'/' || c == u'\\' || c == u':' || c < 0x20 || c == 0x7F) ? u'_' : c;
  }
  const QAXUnicodeString cleaned(units);
  if (cleaned.IsEmpty() || cleaned == QAXUnicodeString(".") || cleaned == QAXUnicodeString(".."))
    return E_FAIL;
  QAXUnicodeString valid;
  if (FAILED(MakeValidFileName(cleaned, valid)) || valid.IsEmpty())
    return E_FAIL;
  // The extension the caller appends must still fit: the name gives way, whole characters only.
  const std::size_t room =
      kMaxFileNameBytes - std::min(kMaxFileNameBytes, iExtension.ToUTF8().size());
  std::string name = valid.ToUTF8();
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;
    name.erase(cut);
  }
  if (name.empty())
    return E_FAIL;
  oFileName = QAXUnicodeString(name.c_str());
  return S_OK;
}

HRESULT JoinInDirectory(const QAXUnicodeString& iDirectory, const QAXUnicodeString& iFile,
                        QAXUnicodeString& oPath) {
  QAXUnicodeString joined;
  if (FAILED(QAXMakePath(iDirectory, iFile, joined)))
    return E_FAIL;
  QAXUnicodeString parent, file;
  if (FAILED(QAXSplitPath(joined, parent, file)) ||
      ComparablePath(parent) != ComparablePath(iDirectory) || !(file == iFile))
    return E_FAIL;
  oPath = joined;
  return S_OK;
}
