// The result table's classes as the library registers them when it loads.
#include <gtest/gtest.h>

#include <string>

#include "KelvoryLibraryCalls.h"
#include "QAXMetaClass.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;

using ResultTableRegistrationTest = KelvoryLoaded;

TEST_F(ResultTableRegistrationTest, TheClassesAreKnownWithTheirBaseLateTypeAndFramework) {
  struct Row {
    const char* name;
    const char* base;
  };
  const Row rows[] = {{"QAXJomQueryResultTableFrame", "QAXDlgFrame"},
                      {"QAXJomSelectRepTableNotification", "QAXNotification"},
                      {"QAXJomActivateRepTableNotification", "QAXNotification"}};
  for (const Row& row : rows) {
    const QAXMetaClass* meta = fct_FindMetaObject(row.name);
    ASSERT_NE(meta, nullptr) << row.name;
    EXPECT_EQ(meta->GetKind(), QAXMetaClass::Implementation) << row.name;
    ASSERT_NE(meta->GetBase(), nullptr) << row.name;
    EXPECT_EQ(std::string(meta->GetBase()->GetClassName()), row.base) << row.name;
    EXPECT_EQ(std::string(meta->GetLateType() ? meta->GetLateType() : ""), "QAXNull") << row.name;
    EXPECT_EQ(std::string(meta->GetFWname()), "Kelvory") << row.name;
    EXPECT_GT(meta->GetSize(), 0u) << row.name;
  }
}

TEST_F(ResultTableRegistrationTest, TheTableIsMadeOnlyByItsConstructor) {
  using Create = QAXBaseUnknown*();
  Create* create = LibraryFunction<Create>("_ZN27QAXJomQueryResultTableFrame12CreateItselfEv");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create(), nullptr);
}

} // namespace
