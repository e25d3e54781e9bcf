// Checks on what a library enters into the dictionary when it loads.
#pragma once

#include <gtest/gtest.h>

#include <string>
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

// An implementation class of the library's framework with that base, the null late type and a
// size.
inline void ExpectKelvoryClass(const char* iClassName, const char* iBase) {
  const QAXMetaClass* meta = fct_FindMetaObject(iClassName);
  ASSERT_NE(meta, nullptr) << iClassName;
  EXPECT_EQ(meta->GetKind(), QAXMetaClass::Implementation) << iClassName;
  ASSERT_NE(meta->GetBase(), nullptr) << iClassName;
  EXPECT_EQ(std::string(meta->GetBase()->GetClassName()), iBase) << iClassName;
  EXPECT_EQ(std::string(meta->GetLateType() ? meta->GetLateType() : ""), "QAXNull") << iClassName;
  EXPECT_EQ(std::string(meta->GetFWname()), "Kelvory") << iClassName;
  EXPECT_GT(meta->GetSize(), 0u) << iClassName;
}

} // namespace kelvory::test
