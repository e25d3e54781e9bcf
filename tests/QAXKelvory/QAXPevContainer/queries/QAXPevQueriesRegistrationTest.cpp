// The rows that make chapters knowledge instances and queries, and results chapters and queries;
// and what a query leaves in the error manager.
#include "QAXCatalogQueryMode.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXIInstance.h"
#include "QAXIInstanceAttributes.h"
#include "QAXLifErrorManager.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

class RegistrationTest : public QueriesTest {};

TEST_F(RegistrationTest, AChapterAnswersItsKnowledgeInterfacesThroughOneExtension) {
  const IID* interfaces[] = {&IID_QAXIAllowUserInfo, &IID_QAXIAttributesDescription,
                             &IID_QAXIInstanceAttributes, &IID_QAXIInstance};
  QAXBaseUnknown* extension = nullptr;
  for (const IID* iid : interfaces) {
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(_screws->QueryInterface(*iid, &first), S_OK);
    ASSERT_EQ(_screws->QueryInterface(*iid, &second), S_OK);
    Ref<QAXBaseUnknown> a(static_cast<QAXBaseUnknown*>(first));
    Ref<QAXBaseUnknown> b(static_cast<QAXBaseUnknown*>(second));
    EXPECT_EQ(a.get(), b.get()) << "one adapter per interface";
    EXPECT_EQ(a->GetImpl(), _screws->GetImpl());
    if (!extension)
      extension = a->GetTiedObject();
    EXPECT_EQ(a->GetTiedObject(), extension);
  }
  ASSERT_NE(extension, nullptr);
  EXPECT_STREQ(extension->IsA(), "QAXCatalogChapterExtForExpr");
  Ref<QAXICatalogQuery> query = QueryOf(_screws.get());
  ASSERT_TRUE(query);
  EXPECT_STREQ(query->IsA(), "QAXCatalogQueryExt");
}

TEST_F(RegistrationTest, AResultAnswersAsChapterAndAsQuery) {
  Ref<QAXICatalogQuery> query = QueryOf(_screws.get());
  Ref<QAXICatalogQueryResult> result(query->RunQuery("", CatalogQueryOnChapter));
  ASSERT_TRUE(result);
  Ref<QAXICatalogChapter> chapter = Ask<QAXICatalogChapter>(result.get(), "IID_QAXICatalogChapter");
  Ref<QAXICatalogQuery> refine = QueryOf(result.get());
  ASSERT_TRUE(chapter && refine);
  EXPECT_EQ(chapter->GetTiedObject(), refine->GetTiedObject());
  EXPECT_STREQ(chapter->GetTiedObject()->IsA(), "QAXCatalogQueryResultExt");
  EXPECT_EQ(chapter->GetImpl(), result->GetImpl());
}

// Every scope a query operation opens it closes, and the failed evaluations of its walks are
// handled there: a caller's scope is left as it was, and nothing reaches the error report.
TEST_F(RegistrationTest, AQueryClosesItsScopesAndHandlesFailedEvaluations) {
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  errors->ClearReported();
  errors->OpenScope(); // the caller's
  Ref<QAXICatalogQuery> screws = QueryOf(_screws.get());
  Ref<QAXICatalogQuery> all = QueryOf(_fasteners.get());
  // Blank has no Size, the nuts no Ratio: their evaluations fail, which selects nothing.
  EXPECT_EQ(Run(_screws.get(), "(x.\"Size\"==10)", CatalogQueryOnChapter), Names{});
  EXPECT_EQ(Run(_fasteners.get(), "(x.\"Ratio\">1.0)", CatalogQueryOnEndChapters),
            (Names{"M4", "M5", "M6 nylon"}));
  QAXICatalogQueryResult* result = nullptr;
  EXPECT_EQ(all->RunQuery(result, "(x.\"Ratio\">1.0)", CatalogQueryOnEndChapters), S_OK);
  Ref<QAXICatalogQueryResult> held(result);
  EXPECT_EQ(NameOf(screws->FindFirstDescription("(x.\"Size\"==NULL) OR (x.\"Size\">5)")),
            "M6 nylon");
  unsigned char match = 1;
  EXPECT_EQ(screws->IsDescriptionMatching(match, DescriptionNamed(*_screws, "Blank").get(),
                                          "(x.\"Size\"==10)"),
            S_OK);
  EXPECT_EQ(match, 0);
  EXPECT_EQ(errors->GetScopeCount(), 1);
  errors->CloseScope(2);
  EXPECT_EQ(errors->Reported().size(), 0u);
}

} // namespace
} // namespace kelvory::test::queries
