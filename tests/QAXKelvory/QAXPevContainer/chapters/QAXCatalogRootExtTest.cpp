/*
 * Exercises a chapter factory on its container: creating chapters, finding the root, listing,
 * searching and removing. Chapters made through NewChapter become members of the container that
 * _factory works on, so the tests create first and then compare what the factory hands back by
 * object identity. Lists count from 1 and keep the order of creation. Interfaces and lists handed
 * out belong to the caller, which is why they go into a Ref or a unique_ptr, or are released by
 * hand.
 */
#include <memory>

#include "ChapterFactoryFixture.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXSpecDUAServices.h"

namespace kelvory::test::factory {
namespace {

struct CreationCase {
  const char* name;
  unsigned char endFlag;
};

TEST_F(ChapterFactoryTest, CreateChapterMakesTheChapterAndItsDefaultValues) {
  for (const CreationCase& c : {CreationCase{"Bolts", 1}, CreationCase{"Fasteners", 0}}) {
    SCOPED_TRACE(c.name);
    Ref<QAXICatalogChapter> chapter = NewChapter(c.name, c.endFlag);
    ASSERT_TRUE(chapter);
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(chapter.get(), IID_QAXISpecObject);
    ASSERT_TRUE(feature);
    // The feature name carries a prefix that the "Name" attribute lacks: for "Bolts" the feature
    // is "QAXSU_Bolts" and the attribute reads "Bolts".
    EXPECT_EQ(Text(feature->GetName()), std::string("QAXSU_") + c.name);

    Ref<QAXISpecAttrAccess> access = AccessOf(feature.get());
    Ref<QAXISpecAttrKey> name = KeyOf(*access, "Name");
    Ref<QAXISpecAttrKey> end = KeyOf(*access, "kindIsEndChapter");
    Ref<QAXISpecAttrKey> values = KeyOf(*access, "DefaultValues");
    // The keys are dereferenced by the reads below, so a missing attribute has to end the test
    // here.
    ASSERT_TRUE(name && end && values);
    EXPECT_EQ(Text(access->GetString(name.get())), c.name);
    EXPECT_EQ(access->GetInteger(end.get()), c.endFlag);

    Ref<QAXISpecObject> defaults(access->GetSpecObject(values.get()));
    ASSERT_TRUE(defaults);
    // The default values' feature takes the plain chapter name, without the prefix of the
    // chapter's own feature.
    EXPECT_EQ(Text(defaults->GetName()), c.name);
    Ref<QAXISpecAttrAccess> defaultsAccess = AccessOf(defaults.get());
    Ref<QAXISpecAttrKey> version = KeyOf(*defaultsAccess, "Version");
    ASSERT_TRUE(version);
    EXPECT_EQ(defaultsAccess->GetInteger(version.get()), 7);
  }
}

TEST_F(ChapterFactoryTest, AnEmptyContainerHasNoChapters) {
  // The address 1 is never dereferenced. It only shows that a failing call writes null itself
  // instead of leaving its output alone.
  QAXICatalogChapter* chapter = reinterpret_cast<QAXICatalogChapter*>(1);
  EXPECT_EQ(_factory->GetRootChapter(chapter), E_FAIL);
  EXPECT_EQ(chapter, nullptr);
  chapter = reinterpret_cast<QAXICatalogChapter*>(1);
  EXPECT_EQ(_factory->FindChapter(QAXUnicodeString("Bolts"), chapter), E_FAIL);
  EXPECT_EQ(chapter, nullptr);
  EXPECT_EQ(_factory->ListChapters(), nullptr);

  // The list may be null on entry. With no chapters the call fails and creates no list, while the
  // overload that returns its result signals the same by null.
  QAXListValQAXICatalogChapter_var* list = nullptr;
  EXPECT_EQ(_factory->ListChapters(list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  QAXListValQAXICatalogChapter_var found;
  EXPECT_EQ(_factory->FindChapters(QAXUnicodeString("Bolts"), found), E_FAIL);
  EXPECT_EQ(found.Size(), 0);
}

TEST_F(ChapterFactoryTest, TheRootChapterIsTheFirstChapterOfTheContainer) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  // A second member is needed here: with one chapter alone, any choice of root would pass.
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts");
  QAXICatalogChapter* found = nullptr;
  ASSERT_EQ(_factory->GetRootChapter(found), S_OK);
  Ref<QAXICatalogChapter> owned(found);
  EXPECT_TRUE(SameObject(found, root.get()));
}

TEST_F(ChapterFactoryTest, ListChaptersEmptiesAGivenListAndKeepsMemberOrder) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts");
  QAXListValQAXICatalogChapter_var given;
  // Bolts is put in beforehand as a stale entry. If the call only appended, the size would be 3
  // and given[1] would be bolts instead of root.
  given.Append(QAXICatalogChapter_var(bolts.get()));
  QAXListValQAXICatalogChapter_var* list = &given;
  ASSERT_EQ(_factory->ListChapters(list), S_OK);
  // The pointer is passed by reference, so the call could replace it; a list given by the caller
  // has to be filled in place.
  EXPECT_EQ(list, &given);
  ASSERT_EQ(given.Size(), 2);
  EXPECT_TRUE(SameObject(given[1], root.get()));
  EXPECT_TRUE(SameObject(given[2], bolts.get()));
}

TEST_F(ChapterFactoryTest, RemoveChapterOnlyInModeZero) {
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts");
  QAXICatalogChapter* chapter = bolts.get();
  QAXUnicodeString message("kept");
  // A mode other than 0 is refused even for a valid chapter, and a null chapter is refused even in
  // mode 0. Neither failure may touch the message or the container.
  EXPECT_EQ(_factory->RemoveChapter(chapter, message, 1), E_FAIL);
  QAXICatalogChapter* none = nullptr;
  EXPECT_EQ(_factory->RemoveChapter(none, message, 0), E_FAIL);
  EXPECT_EQ(Text(message), "kept");
  std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory->ListChapters());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Size(), 1);
}

TEST_F(ChapterFactoryTest, RemoveChapterRemovesItsKeywordsAndItself) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts");
  // Counted before the keywords are added, because other members may answer to this interface too.
  // The checks then depend on the difference alone: n, n + 2 with both keywords, and n again after
  // the removal.
  const int literalsBefore = MembersAnswering("QAXIFepParm");
  for (const char* name : {"Diameter", "Material"}) {
    QAXICatalogKeyword* keyword = nullptr;
    ASSERT_EQ(bolts->AddKeyword(QAXUnicodeString(name), QAXUnicodeString("String"), keyword), S_OK);
    // This gives back only the caller's reference; the keyword lives on in the container, as the
    // count after the loop shows.
    keyword->Release();
  }
  EXPECT_EQ(MembersAnswering("QAXIFepParm"), literalsBefore + 2);

  QAXICatalogChapter* chapter = bolts.get();
  QAXUnicodeString message;
  ASSERT_EQ(_factory->RemoveChapter(chapter, message, 0), S_OK);
  EXPECT_EQ(MembersAnswering("QAXIFepParm"), literalsBefore);
  std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory->ListChapters());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 1);
  EXPECT_TRUE(SameObject((*list)[1], root.get()));
}

} // namespace
} // namespace kelvory::test::factory
