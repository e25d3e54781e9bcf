// The catalog's knowledge library: made by name through its maker, it adds the type
// "QAXCatalogChapterLib" to the knowledge type dictionary; the knowledge platform does so on its
// own once the library is loaded.
#include <gtest/gtest.h>

#include "KelvoryLibraryCalls.h"
#include "QAXAttributeInfos.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAddLibrary.h"
#include "QAXICreateInstance.h"
#include "QAXIType.h"
#include "QAXListVal.h"
#include "QAXObject.h"
#include "QAXParmDictionary.h"

namespace {

using namespace kelvory::test;

using QAXCatalogAddLibraryTest = KelvoryLoaded;

QAXIType* ChapterLibType() {
  QAXIType* type = nullptr;
  QAXParmDictionary* dictionary = QAXParmDictionary::Get();
  if (dictionary)
    dictionary->FindType(QAXUnicodeString("QAXCatalogChapterLib"), type);
  return type;
}

void ExpectTheType() {
  QAXIType* type = ChapterLibType();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetShownName().ToUTF8(), "Catalog Chapter");
  QAXListVal<QAXAttributeInfos*> attributes;
  type->List(attributes);
  EXPECT_EQ(attributes.Size(), 0);
  type->Release();
}

TEST_F(QAXCatalogAddLibraryTest, TheKnowledgePlatformAddsTheTypeOnFirstUse) {
  ASSERT_NE(QAXGlobalFunctions::GetTypeDictionary(), nullptr);
  ExpectTheType();
}

TEST_F(QAXCatalogAddLibraryTest, TheMakerByNameMakesALibraryThatAddsTheType) {
  QAXObject* named = new QAXObject("QAXCatalogAddLibrary");
  QAXICreateInstance_var maker(static_cast<QAXBaseUnknown*>(named));
  named->Release();
  ASSERT_TRUE(!!maker);
  EXPECT_EQ(maker->CreateInstance(nullptr), E_INVALIDARG);
  void* made = nullptr;
  ASSERT_EQ(maker->CreateInstance(&made), S_OK);
  auto* instance = static_cast<QAXBaseUnknown*>(made);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(RefCount(instance), 1u);
  QAXIAddLibrary_var library(instance);
  instance->Release();
  ASSERT_TRUE(!!library);

  // The platform's first use of the dictionary has added the type already.
  ASSERT_NE(QAXGlobalFunctions::GetTypeDictionary(), nullptr);
  QAXIType* before = ChapterLibType();
  EXPECT_NE(before, nullptr);
  // Adding it again leaves the type that is there.
  library->AddLibrary();
  library->AddLibrary();
  ExpectTheType();
  QAXIType* after = ChapterLibType();
  EXPECT_EQ(after, before);
  if (before)
    before->Release();
  if (after)
    after->Release();
}

} // namespace
