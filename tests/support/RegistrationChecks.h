// Checks on what a library enters into the dictionary when it loads.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "QAXDictionaryContents.h"
#include "QAXMetaClass.h"

namespace kelvory::test {

// The class has a metaclass of that kind and late type, and the library put exactly one row for
// it into the dictionary: that late type answering that interface.
inline void ExpectRegistered(const std::vector<QAXDictionaryRowInfo>& iDictionary,
                             const char* iClassName, const char* iLateType,
                             const char* iInterfaceName, int iKind, const char* iLibrary) {
  const QAXMetaClass* meta = fct_FindMetaObject(iClassName);
  ASSERT_TRUE(meta) << iClassName;
  EXPECT_EQ(meta->GetKind(), iKind) << iClassName;
  EXPECT_STREQ(meta->GetLateType(), iLateType) << iClassName;
  int entries = 0;
  for (const QAXDictionaryRowInfo& entry : iDictionary)
    if (entry.className == iClassName)
      entries += entry.lateType == iLateType && entry.interfaceName == iInterfaceName &&
                 entry.library == iLibrary;
  EXPECT_EQ(entries, 1) << iClassName;
}

} // namespace kelvory::test
