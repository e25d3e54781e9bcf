// The editor's three sets, attached to a table frame of the catalog window as the window attaches
// them, through the frame's exported AttachToCSO, AttachToHSO and AttachToPSO.
#pragma once

#include <string>

#include "KelvoryLibraryCalls.h"
#include "QAXCSO.h"
#include "QAXHSO.h"
#include "QAXPSO.h"

namespace kelvory::test {

class TableSets {
protected:
  // iClass: the frame's class as its symbols spell it, length first
  // ("25QAXJomFrameReferenceTable").
  void AttachSets(const char* iClass, void* iFrame) const {
    using Attach = void(void*, QAXBaseUnknown*);
    const std::string prefix = std::string("_ZN") + iClass;
    const auto attach = [&](const char* iMember, QAXBaseUnknown* iSet) {
      if (Attach* call = LibraryFunction<Attach>((prefix + iMember).c_str()))
        call(iFrame, iSet);
    };
    attach("11AttachToCSOEP6QAXCSO", _cso);
    attach("11AttachToHSOEP6QAXHSO", _hso);
    attach("11AttachToPSOEP6QAXPSO", _pso);
  }
  // At the end of the test, once the frame has let them go.
  void ReleaseSets() {
    for (QAXBaseUnknown* set :
         {(QAXBaseUnknown*)_cso, (QAXBaseUnknown*)_pso, (QAXBaseUnknown*)_hso})
      set->Release();
  }

  QAXCSO* _cso = new QAXCSO;
  QAXPSO* _pso = new QAXPSO;
  QAXHSO* _hso = new QAXHSO;
};

} // namespace kelvory::test
