// A stand-in component answering its one interface itself.
#pragma once

#include "QAXBaseUnknown.h"

namespace kelvory::test {

template <class I> class Answering : public I {
public:
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == I::ClassId()) {
      this->AddRef();
      *oPtr = static_cast<I*>(this);
      return S_OK;
    }
    return I::QueryInterface(iIID, oPtr);
  }
};

} // namespace kelvory::test
