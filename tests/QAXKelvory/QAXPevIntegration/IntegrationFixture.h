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

#include <ctime>

#include "KelvoryCatalogFixture.h"
#include "QAXISynchronize.h"
#include "QAXTime.h"

namespace kelvory::test::integration {

// Seconds after the fixture's start, as a time_t for the test clock.
inline time_t At(int iSeconds) {
  QAXTime start;
  start.SetDateTime(2026, 6, 1, 9, 0, 0);
  return start.ConvertToTimeT() + iSeconds;
}

class IntegrationTest : public CatalogTest {
protected:
  void SetUp() override;
  void TearDown() override;
  void BeforeDocument() override { QAXTime::SetTestClock(At(0)); }
  void DropDocument() override;

  // An end chapter of the factory, its end flag written as stored.
  Ref<QAXICatalogChapter> NewChapter(const char* iName);
  // A new part document saved beside the catalog (the session owns it).
  QAXDocument* Part(const char* iFileName);

  static Ref<QAXISynchronize> SyncOf(QAXBaseUnknown* iObject);
  // The object's modification stamp.
  static QAXTime Modified(QAXBaseUnknown* iObject);

  Ref<QAXICatalogChapter> _screws, _selection;
};

} // namespace kelvory::test::integration
