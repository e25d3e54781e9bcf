// A saved catalog with two end chapters keyed by an integer "Size": "Screws" holding M3, M4 and
// M5, and "Selection", empty, where the stored queries on "Screws" are made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXICatalogPersistentQuery.h"

namespace kelvory::test {

class StoredQueriesTest : public CatalogTest {
protected:
  // The catalog saved under iFile in the test's directory, with both chapters.
  void SetUpChapters(const std::string& iFile) {
    ASSERT_NO_FATAL_FAILURE(SaveAs(iFile));
    _screws = NewChapter("Screws");
    _selection = NewChapter("Selection");
    ASSERT_TRUE(_screws && _selection);
    StoreEndFlag(_screws.get(), true);
    StoreEndFlag(_selection.get(), true);
    const std::vector<KeywordColumn> keywords = {{"Size", "Integer"}};
    for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()})
      ASSERT_NO_FATAL_FAILURE(Fill(*chapter, {keywords, {}}));
    for (const DescriptionRow& row :
         {DescriptionRow{"M3", {3}}, DescriptionRow{"M4", {4}}, DescriptionRow{"M5", {5}}})
      ASSERT_NO_FATAL_FAILURE(AddRow(*_screws, keywords, row));
  }
  void TearDown() override {
    _screws.reset();
    _selection.reset();
    CatalogTest::TearDown();
  }

  // A stored query of "Selection" on "Screws"; an empty iText leaves it without a text.
  Ref<QAXICatalogPersistentQuery> Query(const char* iName, const char* iText) {
    QAXICatalogPersistentQuery* made = nullptr;
    EXPECT_EQ(_selection->AddPersistentQuery(iName, made), S_OK);
    Ref<QAXICatalogPersistentQuery> query(made);
    EXPECT_EQ(query->SetPointedChapter(_screws.get()), S_OK);
    if (*iText) { // a query never given a text has none
      EXPECT_EQ(query->SetQuery(iText), S_OK);
    }
    return query;
  }

  Ref<QAXICatalogChapter> _screws, _selection;
};

} // namespace kelvory::test
