// A message as a value: catalog, key and parameters, built on demand.
#pragma once

#include <vector>

#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXMsg {
public:
  QAXMsg() = default;
  QAXMsg(const QAXString& iCatalog, const QAXString& iKey) : _catalog(iCatalog), _key(iKey) {}

  QAXMsg& AddParameter(const QAXUnicodeString& iParam) {
    _params.push_back(iParam);
    return *this;
  }
  const QAXString& GetCatalog() const { return _catalog; }
  const QAXString& GetKey() const { return _key; }
  const std::vector<QAXUnicodeString>& GetParameters() const { return _params; }

  // QAXMsgCatalog::BuildMessage with an empty default.
  QAXUnicodeString Build() const;

private:
  QAXString _catalog, _key;
  std::vector<QAXUnicodeString> _params;
};
