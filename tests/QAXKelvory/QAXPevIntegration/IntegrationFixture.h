// A small catalog reached as the host reaches it, built at a fixed test clock so that time
// stamps can be told apart (the clock moves only when a test moves it):
//
//   Screws (end): Size (Integer), Material (String), Weight (Real); M3 (3, Steel, 1.5), M4 (4,
//     Brass, 2.5)
//   Selection (end): Size (Integer), Material (String), Weight (Real), Finish (String); no
//     description
//
// The catalog is saved as "parts.catalog" in the test's own directory; Part makes a saved part
// document beside it.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXISynchronize.h"
#include "QAXTime.h"

namespace kelvory::test::integration {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

inline bool SameObject(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

// Seconds after the fixture's start, as a time_t for the test clock.
inline time_t At(int iSeconds) {
  QAXTime start;
  start.SetDateTime(2026, 6, 1, 9, 0, 0);
  return start.ConvertToTimeT() + iSeconds;
}

class IntegrationTest : public KelvoryLoaded {
protected:
  void SetUp() override;
  void TearDown() override;

  const IID& Iid(const char* iName);
  template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const char* iIIDName) {
    void* found = nullptr;
    if (iObject)
      iObject->QueryInterface(Iid(iIIDName), &found);
    return Ref<T>(static_cast<T*>(found));
  }
  template <class T> static Ref<T> AskPlatform(QAXBaseUnknown* iObject, const IID& iIID) {
    void* found = nullptr;
    if (iObject)
      iObject->QueryInterface(iIID, &found);
    return Ref<T>(static_cast<T*>(found));
  }

  Ref<QAXICatalogChapter> NewChapter(const char* iName);
  void AddKeyword(QAXICatalogChapter& iChapter, const char* iName, const char* iType);
  // A new description of the chapter, named (when iName is not empty) and pointing to iTarget.
  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName,
                                             QAXBaseUnknown* iTarget = nullptr);
  Ref<QAXICatalogDescription> Description(QAXICatalogChapter& iChapter, const char* iName);
  // A new part document saved beside the catalog (the session owns it).
  QAXDocument* Part(const char* iFileName);

  static Ref<QAXISynchronize> SyncOf(QAXBaseUnknown* iObject);
  static std::string NameOf(QAXICatalogDescription& iDescription);
  // The object's modification stamp.
  static QAXTime Modified(QAXBaseUnknown* iObject);

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  Ref<QAXBaseUnknown> _container;
  Ref<QAXICatalogChapterFactory> _factory;
  Ref<QAXICatalogChapter> _screws, _selection;
};

} // namespace kelvory::test::integration
