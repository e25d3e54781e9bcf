// A transient component of a given late type: its interfaces are the dictionary entries of that
// late type (an unknown late type answers only QAXBaseUnknown). Making one never loads a
// library. Starts with one reference for its maker.
#pragma once

#include <string>

#include "QAXBaseUnknown.h"

class QAXObject : public QAXBaseUnknown {
public:
  explicit QAXObject(const char* iLateType);

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXObject() override;

private:
  std::string _lateType;
};
