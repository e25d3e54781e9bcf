// Turns any text into a usable file name. The default filter (name "") replaces every character
// CheckFileName refuses by "_", makes "." and ".." (and the empty name) "_", and cuts the name
// to 255 UTF-8 bytes on a character boundary.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXNamingFilter {
public:
  // The filter of that name, owned by the platform (never freed by the caller); "" is the only
  // one, any other name answers null.
  static QAXNamingFilter* LoadFilter(const char* iName);

  // Always S_OK.
  HRESULT ChangeName(const QAXUnicodeString& iIn, QAXUnicodeString& oOut) const;

private:
  QAXNamingFilter() = default;
};
