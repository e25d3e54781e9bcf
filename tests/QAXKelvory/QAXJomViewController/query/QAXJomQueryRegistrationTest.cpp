// The query frames' classes as the library registers them when it loads.
#include <gtest/gtest.h>

#include "KelvoryLibraryCalls.h"
#include "RegistrationChecks.h"

namespace {

using kelvory::test::KelvoryLoaded;

using QAXJomQueryRegistrationTest = KelvoryLoaded;

TEST_F(QAXJomQueryRegistrationTest, TheClassesAreKnownWithTheirBaseLateTypeAndFramework) {
  struct Row {
    const char* name;
    const char* base;
  };
  const Row rows[] = {{"QAXJomQueryChangedNotification", "QAXNotification"},
                      {"QAXJomPanelQuery", "QAXDlgDialog"},
                      {"QAXJomFrameBasicQuery", "QAXDlgFrame"}};
  for (const Row& row : rows)
    kelvory::test::ExpectKelvoryClass(row.name, row.base);
}

} // namespace
