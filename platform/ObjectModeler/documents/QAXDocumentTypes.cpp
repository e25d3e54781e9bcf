/*
 * Turns paths into document types and into comparable file names. FileIdentity is the key for
 * finding loaded documents, and it falls back to AbsolutePath when no real path can be had.
 */
#include "QAXDocumentTypes.h"

#include <filesystem>

#include "QAXPath.h"

namespace qax::docs {

std::string TypeFromPath(const QAXUnicodeString& iPath) {
  int dot = -1;
  QAXUnicodeString ext, rest;
  if (GetFileNamePosExtAndRem(iPath, dot, ext, rest) != S_OK)
    return {};
  return ext.ToUTF8();
}

QAXUnicodeString PathWithExtension(const QAXUnicodeString& iPath, const std::string& iType) {
  if (iType.empty())
    return iPath;
  const QAXUnicodeString suffix(("." + iType).c_str());
  const int n = iPath.GetLengthInChar(), k = suffix.GetLengthInChar();
  // The strict comparison demands a name before the extension: "x.catalog" is kept, but a bare
  // ".catalog" becomes ".catalog.catalog".
  if (n > k && iPath.SubString(n - k, k) == suffix)
    return iPath;
  return iPath + suffix;
}

std::string AbsolutePath(const QAXUnicodeString& iPath) {
  const std::string native = QAXNativePath(iPath);
  if (native.empty())
    return {};
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(native, ec);
  // If the path cannot be made absolute, the native form is normalized as it stands.
  if (ec)
    p = native;
  return p.lexically_normal().string();
}

std::string FileIdentity(const QAXUnicodeString& iPath) {
  QAXUnicodeString real;
  if (!iPath.IsEmpty() && SUCCEEDED(QAXGetRealPath(iPath, real)))
    return real.ToUTF8();
  return AbsolutePath(iPath);
}

} // namespace qax::docs
