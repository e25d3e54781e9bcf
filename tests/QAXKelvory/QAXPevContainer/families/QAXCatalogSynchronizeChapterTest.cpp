// Synchronisation of whole chapters: one report row per description, six lists kept aligned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXILinkableObject.h"
#include "QAXISynchronize.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"

namespace kelvory::test::families {
namespace {

using SyncFn = HRESULT(QAXListValQAXICatalogChapter_var&, unsigned char&,
                       QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&,
                       QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&,
                       QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&);

std::vector<std::string> Texts(const QAXListValQAXUnicodeString& iList) {
  std::vector<std::string> texts;
  for (int i = 1; i <= iList.Size(); i++)
    texts.push_back(iList[i].ToUTF8());
  return texts;
}

struct Report {
  QAXListValQAXUnicodeString chapters, names, kinds, pointed, statuses, messages;
};

class QAXCatalogSynchronizeChapterTest : public CatalogTest {
protected:
  void SetUp() override {
    CatalogTest::SetUp();
    _sync = LibraryFunction<SyncFn>(
        "_ZN27QAXCatalogProtectedServices18SynchronizeChapterER32QAXListValQAXICatalogChapter_"
        "varRhR26QAXListValQAXUnicodeStringS4_S4_S4_S4_S4_");
  }
  HRESULT Sync(QAXListValQAXICatalogChapter_var& iChapters, unsigned char iAll, Report& oReport) {
    return _sync(iChapters, iAll, oReport.chapters, oReport.names, oReport.kinds, oReport.pointed,
                 oReport.statuses, oReport.messages);
  }
  SyncFn* _sync = nullptr;
};

TEST_F(QAXCatalogSynchronizeChapterTest, NoChaptersFailsWithAnEmptyReport) {
  ASSERT_TRUE(_sync);
  QAXListValQAXICatalogChapter_var none;
  Report report;
  EXPECT_EQ(Sync(none, 1, report), E_FAIL);
  EXPECT_EQ(report.names.Size(), 0);
}

// Descriptions pointing to nothing cannot read the stamp of a pointed object: each is a failed
// row, and the walk goes on. A chapter given twice reports every row twice; the sub-chapter link
// itself gets no row, the sub-chapter's descriptions do.
TEST_F(QAXCatalogSynchronizeChapterTest, ReportsEveryDescriptionOfTheChaptersReached) {
  ASSERT_TRUE(_sync);
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> sub = NewChapter("Sub", 1);
  ASSERT_TRUE(root && sub);
  LinkSubChapter(*root, *sub);
  AddDescription(*sub, "s1");
  AddDescription(*sub, "s2");

  QAXListValQAXICatalogChapter_var chapters;
  chapters.Append(QAXICatalogChapter_var(root.get()));
  chapters.Append(QAXICatalogChapter_var(root.get()));
  Report report;
  Sync(chapters, 0, report);

  const std::vector<std::string> names = Texts(report.names);
  EXPECT_EQ(names, (std::vector<std::string>{"s1", "s2", "s1", "s2"}));
  for (const QAXListValQAXUnicodeString* list :
       {&report.chapters, &report.kinds, &report.pointed, &report.statuses, &report.messages})
    EXPECT_EQ(list->Size(), (int)names.size());
  EXPECT_EQ(Texts(report.chapters), std::vector<std::string>(4, "Sub"));
  EXPECT_EQ(Texts(report.kinds), std::vector<std::string>(4, "Component"));
  EXPECT_EQ(Texts(report.statuses), std::vector<std::string>(4, "Failed"));
  EXPECT_EQ(Texts(report.messages), std::vector<std::string>(4, "ErrMsg1"));
}

// A sub-chapter stored in another catalog document is left out unless all documents are asked.
TEST_F(QAXCatalogSynchronizeChapterTest, OwnDocumentOnlyLeavesOtherDocumentsOut) {
  ASSERT_TRUE(_sync);
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> local = NewChapter("Local", 1);
  Ref<QAXICatalogChapterFactory> otherFactory;
  ASSERT_TRUE(NewCatalog(otherFactory) && otherFactory);
  Ref<QAXICatalogChapter> remote = NewChapter(*otherFactory, "Remote", 1);
  ASSERT_TRUE(root && local && remote);
  LinkSubChapter(*root, *local);
  LinkSubChapter(*root, *remote);
  AddDescription(*local, "here");
  AddDescription(*remote, "there");

  QAXListValQAXICatalogChapter_var chapters;
  chapters.Append(QAXICatalogChapter_var(root.get()));
  Report report;
  Sync(chapters, 0, report);
  EXPECT_EQ(Texts(report.names), (std::vector<std::string>{"here"}));
  EXPECT_EQ(Texts(report.chapters), (std::vector<std::string>{"Local"}));
}

// A description pointing to another description takes its stamp when made: it is reported as
// already synchronised, with an empty message, on every call.
TEST_F(QAXCatalogSynchronizeChapterTest, SynchronisedDescriptionReportsSync) {
  ASSERT_TRUE(_sync);
  Ref<QAXICatalogChapter> source = NewChapter("Source", 1);
  Ref<QAXICatalogChapter> target = NewChapter("Target", 1);
  ASSERT_TRUE(source && target);
  Ref<QAXICatalogDescription> pointed = AddDescription(*source, "pointed");
  ASSERT_TRUE(pointed);
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(pointed.get(), IID_QAXILinkableObject);
  ASSERT_TRUE(linkable);
  QAXICatalogDescription* pointing = nullptr;
  ASSERT_EQ(target->AddDescription(pointing, linkable.get()), S_OK);
  ASSERT_TRUE(pointing);
  // Stamps have a resolution of one second: synchronise first, so the report does not depend on
  // whether the two descriptions were made within the same second.
  Ref<QAXISynchronize> synchronize = Ask<QAXISynchronize>(pointing, IID_QAXISynchronize);
  pointing->Release();
  ASSERT_TRUE(synchronize);
  ASSERT_TRUE(SUCCEEDED(synchronize->Synchronize()));

  QAXListValQAXICatalogChapter_var chapters;
  chapters.Append(QAXICatalogChapter_var(target.get()));
  Report first, second;
  Sync(chapters, 0, first);
  Sync(chapters, 0, second);
  EXPECT_EQ(Texts(first.statuses), (std::vector<std::string>{"Sync"}));
  EXPECT_EQ(Texts(first.messages), (std::vector<std::string>{""}));
  EXPECT_EQ(Texts(second.statuses), (std::vector<std::string>{"Sync"}));
  EXPECT_EQ(Texts(second.messages), (std::vector<std::string>{""}));
  EXPECT_EQ(Texts(second.chapters), (std::vector<std::string>{"Target"}));
}

} // namespace
} // namespace kelvory::test::families
