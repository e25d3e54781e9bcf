// A type of external link, named; the platform's two are given by QAXLinkTypeServices and
// compare by address.
#pragma once

#include <string>

class QAXLinkType {
public:
  explicit QAXLinkType(const char* iName) : _name(iName) {}
  QAXLinkType(const QAXLinkType&) = delete;
  QAXLinkType& operator=(const QAXLinkType&) = delete;
  const char* GetName() const { return _name.c_str(); }

private:
  std::string _name;
};
