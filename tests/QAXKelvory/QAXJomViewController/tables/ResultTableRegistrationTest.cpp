// The result table's classes as the library registers them when it loads.
#include <gtest/gtest.h>

#include "KelvoryLibraryCalls.h"
#include "RegistrationChecks.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;

using ResultTableRegistrationTest = KelvoryLoaded;

// Compares each registered class with the base it should have; the rows are independent, so one
// wrong class does not hide the others.
TEST_F(ResultTableRegistrationTest, TheClassesAreKnownWithTheirBaseLateTypeAndFramework) {
  struct Row {
    const char* name;
    const char* base;
  };
  const Row rows[] = {{"QAXJomQueryResultTableFrame", "QAXDlgFrame"},
                      {"QAXJomSelectRepTableNotification", "QAXNotification"},
                      {"QAXJomActivateRepTableNotification", "QAXNotification"}};
  for (const Row& row : rows)
    kelvory::test::ExpectKelvoryClass(row.name, row.base);
}

TEST_F(ResultTableRegistrationTest, TheTableIsMadeOnlyByItsConstructor) {
  using Create = QAXBaseUnknown*();
  // The symbol spells each name after its length: 27 letters for the class, 12 for CreateItself.
  Create* create = LibraryFunction<Create>("_ZN27QAXJomQueryResultTableFrame12CreateItselfEv");
  ASSERT_NE(create, nullptr);
  // The creation function exists but must answer null, leaving the constructor as the way to get a
  // table.
  EXPECT_EQ(create(), nullptr);
}

} // namespace
