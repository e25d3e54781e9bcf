// The knowledge type "QAXCatalogChapter": one attribute per keyword under its display name,
// visible unless hidden, remade in place of the previous one, keywords of several chapters once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesInternal.h"
#include "CatalogTreeDoubles.h"
#include "QAXAttributeInfos.h"
#include "QAXGlobalFunctions.h"
#include "QAXIType.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXParmDictionary.h"

using kelvory::test::TreeChapter;

namespace {

// Folds order, display name and visibility into one list of texts, so that a single vector
// comparison checks all three. A hidden attribute gets a suffix: the keyword "Code" added with a
// third argument of 1 comes back as "Code (hidden)".
std::vector<std::string> Attributes(QAXIType* iType) {
  std::vector<std::string> names;
  QAXListVal<QAXAttributeInfos*> list;
  iType->List(list);
  // Platform lists count from 1, so the last valid index is Size() itself.
  for (int i = 1; i <= list.Size(); ++i)
    names.push_back(list[i]->GetName().ToUTF8() + (list[i]->IsVisible() ? "" : " (hidden)"));
  return names;
}

// The dictionary is reached through a global function and outlives a test, so a type left in it
// would be found by the next one. FindType hands out a reference, which is given back after the
// removal; when no type is registered nothing happens.
void RemoveChapterType() {
  QAXIType* type = nullptr;
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  if (SUCCEEDED(dictionary->FindType("QAXCatalogChapter", type)) && type) {
    dictionary->RemoveType(type);
    type->Release();
  }
}

TEST(QAXCatalogChapterTypeTest, OneAttributePerKeywordByDisplayName) {
  auto* chapter = new TreeChapter("Bolts", true);
  chapter->AddKeyword("Size", "Size");
  chapter->AddKeyword("Mat", "Material");
  chapter->AddKeyword("Code", "Code", 1);
  QAXIType_var type;
  ASSERT_EQ(CreateChapterType(chapter, type), S_OK);
  ASSERT_TRUE(!!type);
  EXPECT_EQ(static_cast<QAXIType*>(type)->GetName().ToUTF8(), "QAXCatalogChapter");
  EXPECT_EQ(Attributes(type), (std::vector<std::string>{"Size", "Material", "Code (hidden)"}));

  // A second chapter's type replaces the first one in the dictionary.
  auto* other = new TreeChapter("Nuts", true);
  other->AddKeyword("Thread", "Thread");
  QAXIType_var second;
  ASSERT_EQ(CreateChapterType(other, second), S_OK);
  QAXIType* found = nullptr;
  ASSERT_EQ(QAXGlobalFunctions::GetTypeDictionary()->FindType("QAXCatalogChapter", found), S_OK);
  // The two pointers come by different ways, so the implementations behind them are compared to
  // show that the dictionary holds the second type and not an equal copy.
  EXPECT_EQ(found->GetImpl(), static_cast<QAXIType*>(second)->GetImpl());
  EXPECT_EQ(Attributes(found), (std::vector<std::string>{"Thread"}));
  found->Release();
  RemoveChapterType();
  chapter->Release();
  other->Release();
}

TEST(QAXCatalogChapterTypeTest, ListFormTakesEachKeywordOnceAndEmptyChapterFails) {
  auto* a = new TreeChapter("A", true);
  a->AddKeyword("Size", "Size");
  auto* b = new TreeChapter("B", true);
  // "Size" stands first in both chapters, yet the expected list has it once, at its place from the
  // first chapter, followed by "Length".
  b->keywords.push_back(a->keywords.front()); // the same keyword object in both
  b->AddKeyword("Length", "Length");
  QAXListValQAXICatalogChapter_var both;
  both.Append(QAXICatalogChapter_var(a));
  both.Append(QAXICatalogChapter_var(b));
  QAXIType_var type;
  ASSERT_EQ(CreateChapterType(both, type), S_OK);
  EXPECT_EQ(Attributes(type), (std::vector<std::string>{"Size", "Length"}));
  RemoveChapterType();

  auto* empty = new TreeChapter("Empty", true);
  QAXIType_var none;
  // A chapter without keywords has nothing to make attributes from: the call fails and the handle
  // stays null.
  EXPECT_EQ(CreateChapterType(empty, none), E_FAIL);
  EXPECT_TRUE(!none);
  EXPECT_EQ(CreateChapterType(nullptr, none), E_FAIL);
  a->Release();
  b->Release();
  empty->Release();
}

} // namespace
