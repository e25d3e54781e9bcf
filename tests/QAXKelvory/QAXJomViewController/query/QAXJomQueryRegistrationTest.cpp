// The query frames' classes as the library registers them when it loads.
#include <gtest/gtest.h>

#include <string>

#include "KelvoryLibraryCalls.h"
#include "QAXMetaClass.h"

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

} // namespace
