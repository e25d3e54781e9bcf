// Clipboard formats bound to the feature modeler's copy: registered once for the process, found
// by name.
#include <gtest/gtest.h>

#include "QAXFormat.h"
#include "QAXFormat.h"

namespace {

// Checks that a name is bound to one lasting format object: a repeated bind gives S_FALSE and
// keeps the same pointer, and an unnamed format is refused.
TEST(SpecBindNativeFormat, BindsOnceAndIsFoundByName) {
  // No other test in the process may bind this name first, or the next line would give S_FALSE.
  EXPECT_EQ(QAXFormat::GetRegisteredFormat("TestBoundFormat"), nullptr);
  EXPECT_EQ(SpecBindNativeFormat("TestBoundFormat"), S_OK);
  const QAXFormat* format = QAXFormat::GetRegisteredFormat("TestBoundFormat");
  ASSERT_TRUE(format);
  EXPECT_STREQ(format->GetName(), "TestBoundFormat");
  EXPECT_EQ(SpecBindNativeFormat("TestBoundFormat"), S_FALSE);
  EXPECT_EQ(QAXFormat::GetRegisteredFormat("TestBoundFormat"), format);
  EXPECT_EQ(QAXFormat::GetRegisteredFormat("TestOtherFormat"), nullptr);
}

TEST(SpecBindNativeFormat, RefusesAFormatWithoutName) {
  EXPECT_EQ(SpecBindNativeFormat(nullptr), E_FAIL);
  EXPECT_EQ(SpecBindNativeFormat(""), E_FAIL);
  EXPECT_EQ(QAXFormat::GetRegisteredFormat(""), nullptr);
  EXPECT_EQ(QAXFormat::GetRegisteredFormat(nullptr), nullptr);
}

} // namespace
