// What a persistent query points to and which chapter it searches, its owning chapter, its
// stamps, its stored results as a query result, and the reserved operations.
#include "PersistentQueriesFixture.h"
#include "QAXCatalogQueryMode.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIFepExpression.h"

namespace kelvory::test::pq {
namespace {

// Checks how a persistent query is linked to a chapter, what that link makes it search, and what
// the query hands back besides the answer of a run. The tests make queries on the selection
// chapter, change the link, stamp or expression, and read the effect back: Run gives the names a
// run finds, Pointed the chapter currently linked. Both helpers check the HRESULT and take over
// the returned pointer, so the tests compare names and objects only. Stored results exist only
// after a run with store 1, so such a run comes before they are read.
class PersistentQueryPointingTest : public PersistentQueriesTest {
protected:
  Names Run(QAXICatalogPersistentQuery& iQuery, int iStore) {
    QAXListValQAXICatalogDescription_var* results = nullptr;
    EXPECT_EQ(iQuery.RunQuery(iStore, results), S_OK);
    // Takes the list over before the names are read, so it is freed on return while the collected
    // names live on.
    List owned(results);
    return NamesOf(results);
  }
  // The Ref takes over the reference of the returned chapter. It is empty when the query points
  // nowhere, so a caller expecting E_FAIL can also check that no chapter came back.
  Ref<QAXICatalogChapter> Pointed(QAXICatalogPersistentQuery& iQuery, HRESULT iExpected) {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(iQuery.GetPointedChapter(chapter, 1), iExpected);
    return Ref<QAXICatalogChapter>(chapter);
  }
};

TEST_F(PersistentQueryPointingTest, PointingGivesTheQueryItsDefaultValuesOnce) {
  QAXICatalogPersistentQuery* made = nullptr;
  // Made on the chapter itself and not with NewQuery, so that the first S_OK below belongs to the
  // query's very first link.
  ASSERT_EQ(_selection->AddPersistentQuery("Big", made), S_OK);
  Ref<QAXICatalogPersistentQuery> query(made);
  Ref<QAXICatalogChapter> owner(query->GetChapter());
  EXPECT_TRUE(SameObject(owner.get(), _selection.get()));

  EXPECT_EQ(query->SetPointedChapter(nullptr), E_FAIL); // nothing to unlink
  EXPECT_FALSE(Pointed(*query, E_FAIL));
  EXPECT_EQ(query->SetPointedChapter(_fasteners.get()), S_OK);
  EXPECT_TRUE(SameObject(Pointed(*query, S_OK).get(), _fasteners.get()));
  // Already given its default values: the link moves, S_FALSE says the rest was there.
  EXPECT_EQ(query->SetPointedChapter(_screws.get()), S_FALSE);
  EXPECT_TRUE(SameObject(Pointed(*query, S_OK).get(), _screws.get()));
  // With a link present, null removes it and answers S_OK; the same call failed above, where there
  // was none.
  EXPECT_EQ(query->SetPointedChapter(nullptr), S_OK);
  EXPECT_FALSE(Pointed(*query, E_FAIL));
}

// Changed from the first design: looking for a chapter named like the owning chapter in the
// query's own catalog finds the owning chapter itself, which is passed over.
TEST_F(PersistentQueryPointingTest, AQueryPointingIntoItsOwnCatalogSearchesThePointedChapter) {
  // Own has size 9 and would pass Size>=4. Its absence from the answer shows that the owning
  // chapter is not searched.
  AddScrew(*_selection, "Own", 9, "Steel", 0.009);
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=4)");
  ASSERT_TRUE(query);
  EXPECT_EQ(Run(*query, 0), (Names{"M4", "M5"}));
}

TEST_F(PersistentQueryPointingTest, APointedCatalogIsSearchedAtTheChapterNamedLikeTheOwner) {
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  ASSERT_EQ(
      QAXDocumentServices::SaveAs(other, QAXUnicodeString(_dir.File("other.catalog").c_str())),
      S_OK);
  Ref<QAXICatalogChapterFactory> factory = FactoryOf(other);
  ASSERT_TRUE(factory);
  Ref<QAXICatalogChapter> root = NewChapter(*factory, "Root", false);
  // Only this chapter bears the owning chapter's name, which is what the run looks for below the
  // chapter pointed to.
  Ref<QAXICatalogChapter> named = NewChapter(*factory, "Selection", true);
  Ref<QAXICatalogChapter> sibling = NewChapter(*factory, "Washers", true);
  ASSERT_TRUE(root && named && sibling);
  AddSubChapter(*root, *named);
  AddSubChapter(*root, *sibling);
  for (QAXICatalogChapter* chapter : {named.get(), sibling.get()}) {
    AddKeyword(*chapter, "Size", "Integer");
    AddKeyword(*chapter, "Material", "String");
    AddKeyword(*chapter, "Diameter", "Length");
  }
  AddScrew(*named, "S7", 7, "Steel", 0.007);
  // W8 passes the condition as well, 8>=4, so only its chapter's name keeps it out of the answer.
  AddScrew(*sibling, "W8", 8, "Steel", 0.008);

  // The query points to the root, not to the chapter that is searched in the end.
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=4)", root.get());
  ASSERT_TRUE(query);
  EXPECT_EQ(Run(*query, 1), Names{"S7"});
  EXPECT_EQ(StoredNames(*query), Names{"S7"});
}

TEST_F(PersistentQueryPointingTest, TheStoredResultsAnswerAsAQueryResultOfTheOwningChapter) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=4)");
  ASSERT_TRUE(query);
  Run(*query, 1);
  QAXICatalogQueryResult* made = nullptr;
  ASSERT_EQ(query->GetQueryResult(made), S_OK);
  Ref<QAXICatalogQueryResult> result(made);
  Ref<QAXICatalogChapter> chapter(result->GetChapter());
  // The stored descriptions lie in the owning chapter, so the result names that one and not the
  // chapter that was searched.
  EXPECT_TRUE(SameObject(chapter.get(), _selection.get()));
  // The result carries no query text, although the query it comes from has one.
  EXPECT_TRUE(result->GetQuery().IsEmpty());
  EXPECT_EQ(result->GetQueryMode(), CatalogQueryOnEndChapters);
  List list(result->AsAList());
  EXPECT_EQ(NamesOf(list.get()), (Names{"M4", "M5"}));
}

TEST_F(PersistentQueryPointingTest, TheStampReadsBackToTheSecondAndTheZeroTimeMeansNotRun) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery("(x.\"Size\">=4)");
  ASSERT_TRUE(query);
  // Starts away from zero, so that the failing GetLocalStamp must be seen to reset it.
  QAXTime stamp = Time(1999, 12, 31, 23, 59, 59);
  EXPECT_EQ(query->GetLocalStamp(stamp), E_FAIL);
  EXPECT_TRUE(stamp == QAXTime());
  // The zero time comes second and has to overwrite the 2027 one in stamp. Once set, it is read
  // back with S_OK, whereas a query never stamped answers E_FAIL.
  for (const QAXTime& time : {Time(2027, 1, 2, 3, 4, 5), QAXTime()}) {
    EXPECT_EQ(query->SetLocalStamp(time), S_OK);
    EXPECT_EQ(query->GetLocalStamp(stamp), S_OK);
    EXPECT_TRUE(stamp == time);
  }
}

TEST_F(PersistentQueryPointingTest, AnExpressionIsTakenOverWithItsSignature) {
  Ref<QAXICatalogPersistentQuery> first = NewQuery("(x.\"Size\"==5)");
  Ref<QAXICatalogPersistentQuery> second = NewQuery(nullptr);
  ASSERT_TRUE(first && second);
  QAXIFepExpression* expression = nullptr;
  ASSERT_EQ(first->GetExpression(expression), S_OK);
  Ref<QAXIFepExpression> held(expression);
  EXPECT_EQ(second->SetExpression(held.get()), S_OK);
  // A null expression is refused and leaves the one just taken over in place, as the text and the
  // run below show.
  EXPECT_EQ(second->SetExpression(nullptr), E_FAIL);
  QAXUnicodeString text;
  EXPECT_EQ(second->GetQuery(text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "(x.\"Size\"==5)");
  EXPECT_EQ(Run(*second, 0), Names{"M5"});
}

TEST_F(PersistentQueryPointingTest, TheReservedOperationsAreNotImplemented) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(nullptr);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->Reserved1(), E_NOTIMPL);
  EXPECT_EQ(query->Reserved2(), E_NOTIMPL);
  EXPECT_EQ(query->Reserved3(), E_NOTIMPL);
  EXPECT_EQ(query->Reserved4(), E_NOTIMPL);
}

} // namespace
} // namespace kelvory::test::pq
