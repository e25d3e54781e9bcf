// Document types by file extension: ".catalog" is "catalog", ".QAXPart" "QAXPart", and any other
// extension names the type by itself; a path without an extension has no type.
#pragma once

#include <string>

#include "QAXUnicodeString.h"

namespace qax::docs {

// The type the path's extension names; "" when the file name has none.
std::string TypeFromPath(const QAXUnicodeString& iPath);
// The path as a document of that type is saved: iPath when it ends with "." + the type's
// extension, else iPath with it appended.
QAXUnicodeString PathWithExtension(const QAXUnicodeString& iPath, const std::string& iType);
// The absolute, lexically normal form of a path ("\\" as "/"), without resolving links.
std::string AbsolutePath(const QAXUnicodeString& iPath);
// The real path when the file exists, else the absolute normal form.
std::string FileIdentity(const QAXUnicodeString& iPath);

} // namespace qax::docs
