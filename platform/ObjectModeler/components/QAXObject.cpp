/*
 * Copies the late type name and lends it as the chain's single entry while the object lives; an
 * empty name adds none.
 */
#include "QAXObject.h"

QAXObject::QAXObject(const char* iLateType) : _lateType(iLateType ? iLateType : "") {}

QAXObject::~QAXObject() = default;

void QAXObject::GetLateTypeChain(std::vector<const char*>& oChain) const {
  if (!_lateType.empty())
    oChain.push_back(_lateType.c_str());
}
