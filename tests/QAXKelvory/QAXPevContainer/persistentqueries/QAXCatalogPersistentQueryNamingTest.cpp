// How stored results are named and valued: the owning chapter's naming rule "NamingRuleKW", its
// open keywords, and its valued keywords.
#include "PersistentQueriesFixture.h"

namespace kelvory::test::pq {
namespace {

class PersistentQueryNamingTest : public PersistentQueriesTest {
protected:
  Names StoreRun(QAXICatalogPersistentQuery& iQuery) {
    QAXListValQAXICatalogDescription_var* results = nullptr;
    EXPECT_EQ(iQuery.RunQuery(1, results), S_OK);
    delete results;
    return StoredNames(iQuery);
  }
  std::string ValueOf(const char* iStoredName, const char* iKeyword) {
    Ref<QAXICatalogDescription> stored = DescriptionNamed(*_selection, iStoredName);
    QAXUnicodeString text;
    if (!stored || FAILED(stored->GetValue(iKeyword, text)))
      return "<none>";
    return text.ToUTF8();
  }
};

TEST_F(PersistentQueryNamingTest, WithoutNamingRuleEveryStoredResultTakesItsResultsName) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=4)", _screws.get());
  ASSERT_TRUE(query);
  EXPECT_EQ(StoreRun(*query), (Names{"M4", "M5"}));
}

TEST_F(PersistentQueryNamingTest, TheNamingRuleBuildsTheNames) {
  AddKeyword(*_selection, "NamingRuleKW", "String");
  AddScrew(*_screws, "M10", 10, "Zinc", 0.01);
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=5)", _screws.get());
  ASSERT_TRUE(query);
  struct Case {
    const char* rule; // null: the rule keyword holds no value
    Names names;
  };
  // Size is in the query; Material and Diameter are open unless the rule names them. Diameter is
  // written in its magnitude's unit, directly followed by the unit.
  const Case cases[] = {
      {"PartNumber,Material", {"M5_Steel_0.005m", "M10_Zinc_0.01m"}},
      {"NamingRuleOnly,Material", {"_Steel", "_Zinc"}},
      {"Material,PartNumber", {"Steel_M5_0.005m", "Zinc_M10_0.01m"}},
      {"Finish,PartNumber", {"M5_Steel_0.005m", "M10_Zinc_0.01m"}},
      {"PartNumber,,Diameter", {"M5_0.005m_Steel", "M10_0.01m_Zinc"}},
      {nullptr, {"Steel_0.005m", "Zinc_0.01m"}},
      {"NamingRuleOnly", {"M5", "M10"}},
  };
  for (const Case& c : cases) {
    const char* rule = c.rule ? c.rule : "<no value>";
    if (c.rule) {
      ASSERT_EQ(_selection->SetDefaultValue("NamingRuleKW", QAXUnicodeString(c.rule)), S_OK);
    } else {
      ASSERT_EQ(_selection->UnsetDefaultValue("NamingRuleKW"), S_OK);
    }
    EXPECT_EQ(StoreRun(*query), c.names) << rule;
  }
}

TEST_F(PersistentQueryNamingTest, AnOpenKeywordGivesTheStoredResultTheResultsOwnText) {
  AddKeyword(*_selection, "NamingRuleKW", "String");
  ASSERT_EQ(_selection->SetDefaultValue("NamingRuleKW", QAXUnicodeString("PartNumber")), S_OK);
  AddScrew(*_screws, "M10", 10, "Zinc", 0.01);
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=10)", _screws.get());
  ASSERT_TRUE(query);
  EXPECT_EQ(StoreRun(*query), Names{"M10_Zinc_0.01m"});
  Ref<QAXICatalogDescription> result = DescriptionNamed(*_screws, "M10");
  ASSERT_TRUE(result);
  QAXUnicodeString own;
  ASSERT_EQ(result->GetValue("Diameter", own), S_OK);
  EXPECT_EQ(ValueOf("M10_Zinc_0.01m", "Diameter"), own.ToUTF8());
}

// Changed from the first design: the searched chapter's default value is written only when it
// has one; otherwise the stored result keeps the value it took over from its result.
TEST_F(PersistentQueryNamingTest, AValuedKeywordTakesTheSearchedChaptersDefaultOnlyWhenThereIsOne) {
  ASSERT_EQ(_selection->SetDefaultValue("Material", QAXUnicodeString("Steel")), S_OK);
  struct Case {
    const char* pointed;
    const char* searchedDefault; // null: none
    const char* material;        // of the stored M4
  };
  const Case cases[] = {
      {"Fasteners", nullptr, "Brass"}, // an intermediate chapter without defaults
      {"Screws", nullptr, "Brass"},
      {"Screws", "Zinc", "Zinc"},
  };
  for (const Case& c : cases) {
    QAXICatalogChapter* pointed = nullptr;
    ASSERT_EQ(_factory->FindChapter(c.pointed, pointed), S_OK);
    Ref<QAXICatalogChapter> held(pointed);
    if (c.searchedDefault) {
      ASSERT_EQ(held->SetDefaultValue("Material", QAXUnicodeString(c.searchedDefault)), S_OK);
    }
    Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\"==4)", held.get());
    ASSERT_TRUE(query);
    EXPECT_EQ(StoreRun(*query), Names{"M4"}) << c.pointed;
    EXPECT_EQ(ValueOf("M4", "Material"), c.material) << c.pointed;
    ASSERT_EQ(_selection->RemovePersistentQuery(query.get(), 1), S_OK);
  }
}

} // namespace
} // namespace kelvory::test::pq
