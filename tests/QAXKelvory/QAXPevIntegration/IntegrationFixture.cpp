/*
 * Builds the two-chapter catalog the integration tests work on and takes it down again. SetUp
 * needs the base setup and a saved document before it makes chapters, then adds keywords before
 * the rows that give them values. The chapters stay in two members, which DropDocument releases
 * before the base class lets go of the document.
 */
#include "IntegrationFixture.h"

#include "QAXDocumentServices.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::integration {

void IntegrationTest::SetUp() {
  // An ASSERT inside a called function leaves just that function, so the wrapper is needed to stop
  // SetUp here too.
  ASSERT_NO_FATAL_FAILURE(CatalogTest::SetUp());
  ASSERT_NO_FATAL_FAILURE(SaveAs("parts.catalog"));
  _screws = NewChapter("Screws");
  _selection = NewChapter("Selection");
  ASSERT_TRUE(_screws && _selection);
  const std::vector<KeywordColumn> keywords = {
      {"Size", "Integer"}, {"Material", "String"}, {"Weight", "Real"}};
  for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()})
    ASSERT_NO_FATAL_FAILURE(Fill(*chapter, {keywords, {}}));
  AddKeyword(*_selection, "Finish", "String");
  for (const DescriptionRow& row :
       {DescriptionRow{"M3", {3, "Steel", 1.5}}, DescriptionRow{"M4", {4, "Brass", 2.5}}})
    ASSERT_NO_FATAL_FAILURE(AddRow(*_screws, keywords, row));
}

void IntegrationTest::TearDown() {
  // The test clock is static state, so it is reset to keep this test's fixed time from reaching
  // later ones.
  QAXTime::ResetTestClock();
  CatalogTest::TearDown();
}

void IntegrationTest::DropDocument() {
  _screws.reset();
  _selection.reset();
  CatalogTest::DropDocument();
}

Ref<QAXICatalogChapter> IntegrationTest::NewChapter(const char* iName) {
  Ref<QAXICatalogChapter> chapter = CatalogTest::NewChapter(iName, true);
  StoreEndFlag(chapter.get(), true);
  return chapter;
}

// Returns null if the document cannot be made; a failed save is recorded but the document is still
// returned.
QAXDocument* IntegrationTest::Part(const char* iFileName) {
  QAXDocument* part = nullptr;
  EXPECT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  if (part) {
    EXPECT_EQ(QAXDocumentServices::SaveAs(part, U(_dir.File(iFileName))), S_OK);
  }
  return part;
}

Ref<QAXISynchronize> IntegrationTest::SyncOf(QAXBaseUnknown* iObject) {
  return Ask<QAXISynchronize>(iObject, IID_QAXISynchronize);
}

// An object that is no feature yields a default-constructed time.
QAXTime IntegrationTest::Modified(QAXBaseUnknown* iObject) {
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(iObject, IID_QAXISpecObject);
  QAXTime creation, modification;
  if (feature)
    QAXSpecObjServices::GetTimeStamps(feature.get(), creation, modification);
  return modification;
}

} // namespace kelvory::test::integration
