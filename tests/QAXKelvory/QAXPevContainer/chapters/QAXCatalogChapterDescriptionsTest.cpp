// Adding, removing and listing a chapter's descriptions: instances of the default values, the
// count kept in step, the vault-mode check of a linked object, and what a failure leaves.
#include "ChapterContentsFixture.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXILinkableObject.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"

namespace kelvory::test::chaptercontents {
namespace {

using QAXCatalogChapterDescriptionsTest = ChapterContentsTest;

// Adds descriptions through both forms of AddDescription, the one with an output pointer and the
// one that returns the new description, and checks that they end up in the list in the order they
// were added.
TEST_F(QAXCatalogChapterDescriptionsTest, ANewDescriptionIsAnInstanceOfTheDefaultValues) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter);
  ASSERT_TRUE(first);
  EXPECT_EQ(Count(*chapter), 1);
  EXPECT_TRUE(SameObject(ReferenceOf(first.get()).get(), values.get()));

  // A description given in the output is released, and the output receives the new one.
  QAXICatalogDescription* out = first.get();
  // The call below releases whatever the output holds. This extra reference is the one it may use
  // up, so that first keeps its own.
  out->AddRef();
  // Counted after the AddRef, so a release of exactly one reference shows as held - 1.
  const ULONG held = RefCount(first.get());
  ASSERT_EQ(chapter->AddDescription(out, nullptr), S_OK);
  // Takes over the reference the call left in the output.
  Ref<QAXICatalogDescription> second(out);
  EXPECT_FALSE(SameObject(second.get(), first.get()));
  EXPECT_EQ(RefCount(first.get()), held - 1);
  Ref<QAXICatalogDescription> third(chapter->AddDescription(nullptr));
  ASSERT_TRUE(third);

  EXPECT_EQ(Count(*chapter), 3);
  std::vector<Ref<QAXISpecObject>> listed = FeaturesOf(chapter.get(), "Descriptions");
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_TRUE(SameObject(listed[0].get(), first.get()));
  EXPECT_TRUE(SameObject(listed[1].get(), second.get()));
  EXPECT_TRUE(SameObject(listed[2].get(), third.get()));
  // Each description is the chapter's component, in the chapter's container.
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(third.get(), IID_QAXISpecObject);
  // GetFather hands over a reference, which the Ref releases.
  Ref<QAXISpecObject> father(feature->GetFather());
  EXPECT_TRUE(SameObject(father.get(), chapter.get()));
}

// One naming convention of the object to link, and the outcome. The created field is 0 or 1 and
// serves both as the expected count and as the answer to whether a description was made.
struct VaultCase {
  const char* what;
  int objectConvention;
  HRESULT result;
  int created;
};

// The suite makes a second document for each row and tries to link it to a new description.
class AddLinkedDescriptionTest : public ChapterContentsTest,
                                 public ::testing::WithParamInterface<VaultCase> {};

// The chapter's document keeps convention 0: only an object of convention 0 may be linked.
TEST_P(AddLinkedDescriptionTest, TheObjectsNamingConventionDecides) {
  const VaultCase& row = GetParam();
  Ref<QAXICatalogChapter> chapter = MakeChapter("Linked");
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  // The convention is set before the document is saved and offered for linking, so the check sees
  // the row's value.
  other->SetNamingConvention(row.objectConvention);
  // Saved, so that a description can link to it.
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, QAXUnicodeString(_dir.File("Other").c_str())), S_OK);
  Ref<QAXILinkableObject> object =
      Ask<QAXILinkableObject>(static_cast<QAXBaseUnknown*>(other), IID_QAXILinkableObject);
  ASSERT_TRUE(object);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(chapter->AddDescription(description, object.get()), row.result) << row.what;
  Ref<QAXICatalogDescription> made(description);
  EXPECT_EQ(made != nullptr, row.created == 1) << row.what;
  // The count and the list are checked apart, because a refused object must leave no entry in
  // either.
  EXPECT_EQ(Count(*chapter), row.created) << row.what;
  EXPECT_EQ(FeaturesOf(chapter.get(), "Descriptions").size(), std::size_t(row.created));
  if (made) {
    // The new description points to the object.
    QAXBaseUnknown* pointed = nullptr;
    // GetObject also hands over a reference, released by hand below once the pointers have been
    // compared.
    EXPECT_EQ(made->GetObject(pointed), S_OK);
    EXPECT_TRUE(SameObject(pointed, object.get()));
    if (pointed)
      pointed->Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Conventions, AddLinkedDescriptionTest,
                         ::testing::Values(VaultCase{"object 0", 0, S_OK, 1},
                                           VaultCase{"object 1", 1, E_INVALIDARG, 0},
                                           VaultCase{"object 2", 2, E_INVALIDARG, 0}));

// The output's previous description is released only when a new one takes its place. On a refused
// object the pointer stays as it was, and so do the count and the list.
TEST_F(QAXCatalogChapterDescriptionsTest, AnIncompatibleObjectLeavesTheOutputAsItWas) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Kept");
  Ref<QAXICatalogDescription> kept = AddDescription(*chapter);
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  other->SetNamingConvention(1);
  Ref<QAXILinkableObject> object =
      Ask<QAXILinkableObject>(static_cast<QAXBaseUnknown*>(other), IID_QAXILinkableObject);
  // No AddRef here, unlike in the test of a successful call: the pointer is only borrowed from
  // kept, and a failing call must not release it.
  QAXICatalogDescription* out = kept.get();
  EXPECT_EQ(chapter->AddDescription(out, object.get()), E_INVALIDARG);
  EXPECT_EQ(out, kept.get());
  EXPECT_EQ(Count(*chapter), 1);
}

// Default values that are no description: the instance does not stay in the list.
TEST_F(QAXCatalogChapterDescriptionsTest, AnInstanceThatIsNoDescriptionIsNotKept) {
  Ref<QAXISpecObject> feature = Make("QAXCatalogChapter", "QAXSU_Odd");
  // A value feature stands where the default values should be, so an instance of it does not
  // answer the description interface.
  Ref<QAXISpecObject> values = Make("QAXCatalogValue", "Odd");
  SetFeature(feature.get(), "DefaultValues", values.get());
  Ref<QAXICatalogChapter> chapter = Chapter(feature.get());
  ASSERT_TRUE(chapter);
  QAXICatalogDescription* out = nullptr;
  EXPECT_EQ(chapter->AddDescription(out, nullptr), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(FeaturesOf(feature.get(), "Descriptions").empty());
  EXPECT_EQ(Count(*chapter), 0);
  // Leaving the list is not enough: the instance itself must be gone too, so the odd default
  // values may have no instances left.
  std::unique_ptr<QAXSpecIterator> instances(QAXSpecObjServices::ListInstances(values.get()));
  ASSERT_TRUE(instances);
  EXPECT_EQ(instances->Size(), 0);
}

// A chapter without a count keeps the description it made, listed, and says it failed.
TEST_F(QAXCatalogChapterDescriptionsTest, WithoutACountTheDescriptionStaysListed) {
  // A free feature has only the attributes added to it here. The two below are enough to create
  // and list a description, but nothing is there to hold the count.
  Ref<QAXISpecObject> feature(QAXSpecObjServices::CreateFreeFeature(
      _container.get(), "QAXCatalogChapter", QAXUnicodeString("QAXSU_Free")));
  ASSERT_TRUE(feature);
  // AddAttribute hands over the new key. The unnamed Ref releases it at once, as only the
  // attribute is wanted.
  Ref<QAXISpecAttrKey>(feature->AddAttribute("DefaultValues", QAXSpecKindFeature));
  Ref<QAXISpecAttrKey>(
      feature->AddAttribute("Descriptions", QAXSpecKindList, 0, QAXSpecKindFeature));
  Ref<QAXISpecObject> values = Make("QAXCatalogDescription", "Free");
  SetFeature(feature.get(), "DefaultValues", values.get());
  Ref<QAXICatalogChapter> chapter = Chapter(feature.get());
  ASSERT_TRUE(chapter);
  QAXICatalogDescription* out = nullptr;
  // Failure does not mean an empty output here. The description was made and listed before the
  // count failed, so the caller still receives a reference and has to release it.
  EXPECT_EQ(chapter->AddDescription(out, nullptr), E_FAIL);
  Ref<QAXICatalogDescription> made(out);
  EXPECT_TRUE(made);
  EXPECT_EQ(FeaturesOf(feature.get(), "Descriptions").size(), 1u);
  // Starts at 7 to show that the failing call resets the count to 0.
  int count = 7;
  EXPECT_EQ(chapter->GetNumberOfDescriptions(count), E_FAIL);
  EXPECT_EQ(count, 0);
}

TEST_F(QAXCatalogChapterDescriptionsTest, RemovingADescriptionLowersTheCount) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Nuts");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter);
  Ref<QAXICatalogDescription> second = AddDescription(*chapter);
  // The names are taken while both descriptions are listed, so the check after the removal can
  // tell which of the two is left.
  const std::vector<std::string> before = Listed(chapter.get());
  // Empties the log first, so that only a check raised during the removal can be found in it.
  QAXSysCheckLog::Clear();
  EXPECT_EQ(chapter->RemoveDescription(first.get()), S_OK);
  // Descriptions answer their private side: no soft check.
  EXPECT_FALSE(QAXSysCheckLog::Contains("ExpressionCheck:!!PrivDesc"));
  EXPECT_EQ(Count(*chapter), 1);
  EXPECT_EQ(Listed(chapter.get()), std::vector<std::string>{before[1]});
  // Null is refused with a failure, and the count must not go down for it.
  EXPECT_EQ(chapter->RemoveDescription(nullptr), E_FAIL);
  // Removed already: no longer this chapter's.
  EXPECT_EQ(chapter->RemoveDescription(first.get()), E_FAIL);
  EXPECT_EQ(Count(*chapter), 1);
}

// Both chapters must keep their count and their list: a refused removal may touch neither the
// chapter that was asked nor the one that owns the description.
TEST_F(QAXCatalogChapterDescriptionsTest, AnotherChaptersDescriptionIsNotRemoved) {
  Ref<QAXICatalogChapter> a = MakeChapter("A");
  Ref<QAXICatalogChapter> b = MakeChapter("B");
  Ref<QAXICatalogDescription> ofA = AddDescription(*a);
  Ref<QAXICatalogDescription> ofB = AddDescription(*b);
  EXPECT_EQ(a->RemoveDescription(ofB.get()), E_FAIL);
  EXPECT_EQ(Count(*a), 1);
  EXPECT_EQ(Count(*b), 1);
  EXPECT_EQ(FeaturesOf(a.get(), "Descriptions").size(), 1u);
  EXPECT_EQ(FeaturesOf(b.get(), "Descriptions").size(), 1u);
}

// An empty chapter answers both list calls with a failure, but they treat a given list
// differently: the descriptions' list is emptied, while the queries' list keeps what it had.
TEST_F(QAXCatalogChapterDescriptionsTest, ListsOfAnEmptyChapterFail) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Empty");
  // Comes from another chapter and only serves to put something into the given list.
  Ref<QAXICatalogDescription> stray = AddDescription(*MakeChapter("Other"));

  // With a null pointer passed in, no list is created on failure.
  QAXListValQAXICatalogDescription_var* none = nullptr;
  EXPECT_EQ(chapter->ListDescriptions(none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(chapter->ListDescriptions(), nullptr);
  QAXListValQAXICatalogDescription_var given;
  given.Append(QAXICatalogDescription_var(stray.get()));
  QAXListValQAXICatalogDescription_var* ptr = &given;
  EXPECT_EQ(chapter->ListDescriptions(ptr), E_FAIL);
  EXPECT_EQ(given.Size(), 0);

  QAXListValQAXICatalogPersistentQuery_var* noQueries = nullptr;
  EXPECT_EQ(chapter->ListPersistentQueries(noQueries), E_FAIL);
  EXPECT_EQ(noQueries, nullptr);
  QAXListValQAXICatalogPersistentQuery_var queries;
  // One null handle is enough to give the list a size that can be checked afterwards.
  queries.Append(QAXICatalogPersistentQuery_var());
  QAXListValQAXICatalogPersistentQuery_var* queriesPtr = &queries;
  EXPECT_EQ(chapter->ListPersistentQueries(queriesPtr), E_FAIL);
  EXPECT_EQ(queries.Size(), 1);
}

TEST_F(QAXCatalogChapterDescriptionsTest, ListsHoldTheDescriptionsInOrder) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Washers");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter);
  Ref<QAXICatalogDescription> second = AddDescription(*chapter);
  // The list returned belongs to the caller, so the unique_ptr deletes it.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(chapter->ListDescriptions());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 2);
  // These lists are indexed from 1.
  EXPECT_TRUE(SameObject((*list)[1], first.get()));
  EXPECT_TRUE(SameObject((*list)[2], second.get()));
  // A given list is emptied and refilled.
  QAXListValQAXICatalogDescription_var* given = list.get();
  EXPECT_EQ(chapter->ListDescriptions(given), S_OK);
  // A size of 2 and not 4 shows that the list was emptied before it was refilled.
  EXPECT_EQ(list->Size(), 2);
}

} // namespace
} // namespace kelvory::test::chaptercontents
