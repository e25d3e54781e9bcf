// The query result: a snapshot made by the exported constructor and read through
// QAXICatalogQueryResult; its preview range through the class's own members.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CatalogInterfaceDoubles.h"
#include "KelvoryLibraryCalls.h"
#include "QAXCatalogQueryMode.h"
#include "QAXICatalogQueryResult.h"
#include "QAXObject.h"

namespace {

using kelvory::test::ChapterDouble;
using kelvory::test::DescriptionDouble;
using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;
using kelvory::test::MakeDouble;
using kelvory::test::NewExported;
using kelvory::test::QueryByName;
using kelvory::test::RefCount;

using Descriptions = QAXListValQAXICatalogDescription_var;
using ResultConstructor = void(void*, QAXICatalogChapter*, const QAXUnicodeString&, Descriptions*,
                               int);
// The exported symbol of the constructor. Its parameter types must stay in step with
// ResultConstructor, since nothing checks one against the other when the call is made.
const char* const kConstructor = "_ZN21QAXCatalogQueryResultC1EP18QAXICatalogChapterRK16QAXUnicodeS"
                                 "tringP36QAXListValQAXICatalogDescription_vari";

// The class object with the maker's reference.
QAXBaseUnknown* NewResultObject(QAXICatalogChapter* iChapter, const char* iQuery,
                                Descriptions* iDescriptions, int iMode) {
  // The text passed is a temporary that dies with this statement, while tests read the query text
  // later, so the result has to hold a text of its own.
  return NewExported<ResultConstructor>("QAXCatalogQueryResult", kConstructor, iChapter,
                                        QAXUnicodeString(iQuery), iDescriptions, iMode);
}

// A result as query evaluation hands it out: the interface with the caller's one reference.
QAXICatalogQueryResult* NewResult(QAXICatalogChapter* iChapter, const char* iQuery,
                                  Descriptions* iDescriptions, int iMode = CatalogQueryOnChapter) {
  // The object starts with the maker's reference and the interface adds one. Releasing the maker's
  // leaves one, which the caller must release. If the interface is not answered, that same release
  // destroys the object and null is returned.
  QAXBaseUnknown* made = NewResultObject(iChapter, iQuery, iDescriptions, iMode);
  if (!made)
    return nullptr;
  QAXICatalogQueryResult* result =
      QueryByName<QAXICatalogQueryResult>(made, "QAXICatalogQueryResult");
  made->Release();
  return result;
}

// Gives the reference back instead of deleting, as the object decides itself when it ends. The
// unique_ptr does not call this for null, so a failed NewResult does no harm before the assertion.
struct ResultReleaser {
  void operator()(QAXICatalogQueryResult* iResult) const { iResult->Release(); }
};
using ResultPtr = std::unique_ptr<QAXICatalogQueryResult, ResultReleaser>;

// The list returned is the sole holder of its doubles, one reference each; the reference counts
// expected below build on that.
Descriptions MakeDescriptions(std::initializer_list<const char*> iNames) {
  Descriptions list;
  for (const char* name : iNames)
    list.Append(MakeDouble<QAXICatalogDescription_var, DescriptionDouble>(name));
  return list;
}

// The description must not be null; callers assert the pointer or the size of the list first.
std::string NameOf(QAXICatalogDescription* iDescription) {
  QAXUnicodeString name;
  iDescription->GetName(name);
  return name.ToUTF8();
}

class QAXCatalogQueryResultTest : public KelvoryLoaded {};

TEST_F(QAXCatalogQueryResultTest, AResultWithoutListHoldsNoDescription) {
  ResultPtr result(NewResult(nullptr, "", nullptr));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Size(), 0);
  // The form that returns a list gives an empty one of the caller's own, whereas the form with a
  // parameter, called below, fails and leaves null.
  std::unique_ptr<Descriptions> copy(result->AsAList());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Size(), 0);
  // Must come from the heap, because the call deletes the list it is given even when it has
  // nothing to put in its place.
  Descriptions* out = new Descriptions(MakeDescriptions({"stale"})); // deleted by the call
  EXPECT_EQ(result->AsAList(out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  // Positions count from 1, so this is the first one beyond the end of an empty result.
  EXPECT_EQ(result->DescriptionAt(1), nullptr);
}

TEST_F(QAXCatalogQueryResultTest, AnEmptyListGivesNoListToo) {
  // A list without entries is a different input from no list at all, yet reading gives the same
  // failure. It lives on the stack, as the result does not take over the list it is made from.
  Descriptions none;
  ResultPtr result(NewResult(nullptr, "", &none));
  ASSERT_TRUE(result);
  Descriptions* out = nullptr;
  EXPECT_EQ(result->AsAList(out), E_FAIL);
  EXPECT_EQ(out, nullptr);
}

TEST_F(QAXCatalogQueryResultTest, DescriptionsComeInOrderWithAReferenceForTheCaller) {
  Descriptions given = MakeDescriptions({"A", "B", "C"});
  // The mode differs from the default of NewResult, so a mode that was not kept would show.
  ResultPtr result(NewResult(nullptr, R"((x."Size"==10))", &given, CatalogQueryOnEndChapters));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetQuery().ToUTF8(), R"((x."Size"==10))");
  EXPECT_EQ(result->GetQueryMode(), CatalogQueryOnEndChapters);
  ASSERT_EQ(result->Size(), 3);
  EXPECT_EQ(RefCount(given[1]), 2u); // the caller's list and the result's copy

  // The valid positions are 1 to 3; 0 and 4 are the nearest ones outside and give null.
  EXPECT_EQ(result->DescriptionAt(0), nullptr);
  EXPECT_EQ(result->DescriptionAt(4), nullptr);
  for (int position : {1, 3}) {
    QAXICatalogDescription* at = result->DescriptionAt(position);
    ASSERT_TRUE(at) << position;
    EXPECT_EQ(at, static_cast<QAXICatalogDescription*>(given[position]));
    // Two references from the lists plus the one handed out by DescriptionAt make 3. The release
    // below gives that one back, or the description would outlive both lists.
    EXPECT_EQ(RefCount(at), 3u);
    at->Release();
  }

  Descriptions* out = nullptr;
  ASSERT_EQ(result->AsAList(out), S_OK);
  ASSERT_TRUE(out);
  // The same descriptions in the same order. The list itself belongs to the caller, hence the
  // delete.
  EXPECT_EQ(*out, given);
  delete out;
}

TEST_F(QAXCatalogQueryResultTest, TheResultKeepsItsOwnCopyOfTheDescriptions) {
  auto given = std::make_unique<Descriptions>(MakeDescriptions({"A", "B"}));
  ResultPtr result(NewResult(nullptr, "", given.get()));
  ASSERT_TRUE(result);
  // The given list becomes B, Z while the result still holds A, B. Both have size 2, so the names
  // read below are what tells them apart.
  given->RemovePosition(1);
  given->Append(MakeDouble<QAXICatalogDescription_var, DescriptionDouble>("Z"));
  ASSERT_EQ(result->Size(), 2);
  // From here on the result alone keeps A and B alive.
  given.reset();
  QAXICatalogDescription* first = result->DescriptionAt(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(NameOf(first), "A");
  first->Release();
  std::unique_ptr<Descriptions> copy(result->AsAList());
  ASSERT_EQ(copy->Size(), 2);
  EXPECT_EQ(NameOf((*copy)[2]), "B");
}

TEST_F(QAXCatalogQueryResultTest, TheChapterIsHeldByOneReferenceUntilTheResultGoes) {
  QAXICatalogChapter_var screws = MakeDouble<QAXICatalogChapter_var, ChapterDouble>("Screws");
  // A plain pointer, as the test has to release the result at a chosen point and count the
  // references of the chapter afterwards.
  QAXICatalogQueryResult* result = NewResult(screws, "", nullptr);
  ASSERT_TRUE(result);
  // One reference is held by the variable above and one by the result.
  EXPECT_EQ(RefCount(screws), 2u);

  QAXICatalogChapter* chapter = result->GetChapter();
  ASSERT_EQ(chapter, static_cast<QAXICatalogChapter*>(screws));
  EXPECT_EQ(chapter->GetName().ToUTF8(), "Screws");
  chapter->Release();
  // Cleared so that the next call has to write the pointer; the old value would otherwise pass for
  // an answer.
  chapter = nullptr;
  ASSERT_EQ(result->GetChapter(chapter), S_OK);
  // The form with a parameter also adds a reference for the caller: 2 becomes 3 until the release
  // below.
  EXPECT_EQ(RefCount(screws), 3u);
  chapter->Release();

  result->Release();
  // The result has given back its one reference, and the variable above holds the last.
  EXPECT_EQ(RefCount(screws), 1u);
}

TEST_F(QAXCatalogQueryResultTest, AResultWithoutChapterAnswersNone) {
  ResultPtr result(NewResult(nullptr, "", nullptr));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetChapter(), nullptr);
  // A marker that is compared and never followed. Starting from null could not show whether the
  // call left the argument alone or cleared it; AsAList, by contrast, does set its argument to
  // null when it fails.
  auto* untouched = reinterpret_cast<QAXICatalogChapter*>(0x10);
  QAXICatalogChapter* chapter = untouched;
  EXPECT_EQ(result->GetChapter(chapter), E_FAIL);
  EXPECT_EQ(chapter, untouched);
}

TEST_F(QAXCatalogQueryResultTest, ThePreviewRangeReadsClampedToTheResult) {
  // These members are called as plain functions by their exported symbols, with the object as the
  // first argument.
  auto setFirst =
      LibraryFunction<void(void*, int)>("_ZN21QAXCatalogQueryResult18SetFirstPreviewIdxEi");
  auto setLast =
      LibraryFunction<void(void*, int)>("_ZN21QAXCatalogQueryResult17SetLastPreviewIdxEi");
  auto getFirst =
      LibraryFunction<int(const void*)>("_ZNK21QAXCatalogQueryResult18GetFirstPreviewIdxEv");
  auto getLast =
      LibraryFunction<int(const void*)>("_ZNK21QAXCatalogQueryResult17GetLastPreviewIdxEv");
  auto limited =
      LibraryFunction<unsigned char(const void*)>("_ZNK21QAXCatalogQueryResult13VisuIsLimitedEv");
  ASSERT_TRUE(setFirst && setLast && getFirst && getLast && limited);

  // With ten descriptions, an index of 0 or below reads as 1 for the first and 10 for the last,
  // and a last index of 100 reads as 10. The two are not compared with each other: 7 and 2 stay 7
  // and 2. A range of 10 to 10 counts as limited, although its last index is the end of the
  // result.
  struct Row {
    const char* what;
    bool set;
    int first, last;
    int readFirst, readLast;
    unsigned char isLimited;
  } rows[] = {
      {"nothing set: the whole result", false, 0, 0, 1, 10, 0},
      {"a last index beyond the result", true, 3, 100, 3, 10, 1},
      {"indices of 0", true, 0, 0, 1, 10, 0},
      {"negative indices", true, -4, -1, 1, 10, 0},
      {"a first index above the last is kept", true, 7, 2, 7, 2, 1},
      {"the last position itself", true, 10, 10, 10, 10, 1},
  };
  // One list serves every row, since each result copies it.
  Descriptions ten = MakeDescriptions({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The class object and not the interface, because the members above expect the object itself.
    // A new one for each row keeps the indices of one row out of the next.
    QAXBaseUnknown* result = NewResultObject(nullptr, "", &ten, CatalogQueryOnChapter);
    ASSERT_TRUE(result);
    // The first row leaves the setters uncalled and so reads what the constructor set.
    if (row.set) {
      setFirst(result, row.first);
      setLast(result, row.last);
    }
    EXPECT_EQ(getFirst(result), row.readFirst);
    EXPECT_EQ(getLast(result), row.readLast);
    EXPECT_EQ(limited(result), row.isLimited);
    result->Release();
  }
}

TEST_F(QAXCatalogQueryResultTest, AResultAnswersItsInterfaceOnItsOwnLateTypeThroughAKeptAdapter) {
  QAXBaseUnknown* made = NewResultObject(nullptr, "", nullptr, CatalogQueryOnChapter);
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "QAXCatalogQueryResult");
  // The object is of its own class by name but also of the kind "QAXnull", the late type its meta
  // object reports below.
  EXPECT_TRUE(made->IsAKindOf("QAXnull"));
  const QAXMetaClass* meta = made->GetMetaObject();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetKind(), QAXMetaClass::Implementation);
  EXPECT_STREQ(meta->GetLateType(), "QAXnull");
  EXPECT_STREQ(meta->GetFWname(), "Kelvory");

  QAXICatalogQueryResult* first =
      QueryByName<QAXICatalogQueryResult>(made, "QAXICatalogQueryResult");
  ASSERT_TRUE(first);
  // The interface is a separate adapter that leads back to the object it was asked from.
  EXPECT_EQ(first->GetImpl(), made);
  EXPECT_EQ(first->GetTiedObject(), made);
  // The object lives on through the maker's reference, so asking again must find the same adapter
  // and not make a new one.
  first->Release();
  QAXICatalogQueryResult* second =
      QueryByName<QAXICatalogQueryResult>(made, "QAXICatalogQueryResult");
  EXPECT_EQ(second, first); // kept by the result for its life
  second->Release();
  made->Release();
}

TEST_F(QAXCatalogQueryResultTest, TheObjectModelerNeverMakesAResultOfItsOwn) {
  // Plain objects of the late type and of the result's own class name. Neither name is enough to
  // get the interface: it comes with an object made by the result's constructor.
  for (const char* lateType : {"QAXnull", "QAXCatalogQueryResult"}) {
    QAXBaseUnknown* other = new QAXObject(lateType);
    // Starts as success, so E_NOINTERFACE must come from the call and not from the variable.
    HRESULT hr = S_OK;
    EXPECT_EQ(QueryByName<QAXICatalogQueryResult>(other, "QAXICatalogQueryResult", &hr), nullptr)
        << lateType;
    EXPECT_EQ(hr, E_NOINTERFACE) << lateType;
    other->Release();
  }
  // Nor does a link turn into a result.
  QAXBaseUnknown* link = NewExported<void(void*)>("QAXCatalogLink", "_ZN14QAXCatalogLinkC1Ev");
  ASSERT_TRUE(link);
  EXPECT_EQ(QueryByName<QAXICatalogQueryResult>(link, "QAXICatalogQueryResult"), nullptr);
  link->Release();
}

} // namespace
