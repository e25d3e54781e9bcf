// The generative table reached through the library's exported members, and the paths of its
// widgets under the test window "Window" (the frame is named "Gen").
#pragma once

#include "KelvoryLibraryCalls.h"
#include "QAXDialog.h"
#include "QAXICatalogQueryResult.h"

namespace kelvory::test {

struct GenerativeCalls {
  using New = void(void*, QAXDialog*, const QAXString&, int, unsigned long long);
  using SetResult = void(void*, const QAXICatalogQueryResult*);
  using Member = void(void*);
  using CleanUp = void(void*, int);

  SetResult* setResult = LibraryFunction<SetResult>(
      "_ZN26QAXJomFrameGenerativeTable14SetQueryResultEPK22QAXICatalogQueryResult");
  Member* update = LibraryFunction<Member>("_ZN26QAXJomFrameGenerativeTable6UpdateEv");
  CleanUp* cleanUp = LibraryFunction<CleanUp>("_ZN26QAXJomFrameGenerativeTable7CleanUpEi");
};

inline const char* const kList = "Window/Gen/splitter/TopFrame/QueryFrame/GenerativeData";
inline const char* const kMenu = "Window/Gen/splitter/TopFrame/QueryFrame/GenerativeData/CtxMenu";
inline const char* const kResults =
    "Window/Gen/splitter/BottomFrame/ResultFrame/GenerativeTableResult/keywords";

} // namespace kelvory::test
