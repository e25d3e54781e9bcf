// A family of a real part in the host's link protocols: its synchronisation with a design-table
// file changed on disk, a member's pointed element loading the family's part, and the members
// the container lists once resolved.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "QAXIExternalLink.h"
#include "QAXIExternalLinks.h"
#include "QAXFmuServices.h"
#include "QAXSpecDUAServices.h"
#include "QAXISynchronize.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "ResolvedPartsFixture.h"

namespace kelvory::test::families {
namespace {

class FamilyIntegrationTest : public ResolvedPartsTest {
protected:
  // The family description of the chapter.
  Ref<QAXBaseUnknown> Family() {
    Ref<QAXICatalogDescription> member = Member("B-1");
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(member.get(), IID_QAXISpecObject);
    return Ref<QAXBaseUnknown>(QAXSpecDUAServices::GetReference(feature.get()));
  }

  // The table's file gets new text, later than the part's save whatever the clock's resolution.
  void Rewrite(const std::string& iText) {
    const std::string path = _dir.File("bolts.txt");
    // Later than the part's save however long the build before took (save times are seconds).
    const auto before = std::max(std::filesystem::last_write_time(path),
                                 std::filesystem::file_time_type::clock::now());
    WriteFile(path, iText);
    std::filesystem::last_write_time(path, before + std::chrono::seconds(5));
  }

  int Synchronized(QAXBaseUnknown* iObject) {
    QAXISynchronize_var synchronize(iObject);
    int state = -1;
    if (!!synchronize)
      synchronize->IsSynchronized(state);
    return state;
  }

  // How many of the container's links the members hold.
  int ListedMembers() {
    QAXIExternalLinks_var links(_container.get());
    QAXListValQAXBaseUnknown_var listed;
    if (!!links)
      links->ListExternalLinks(listed);
    int members = 0;
    for (int i = 1; i <= listed.Size(); ++i)
      members += FamilyType(listed[i]) == FamilyInstance ? 1 : 0;
    return members;
  }
};

TEST_F(FamilyIntegrationTest,
       AChangedTableFileTakesTheFamilyOutOfStepAndItsSynchronisationFollows) {
  // Arrange: the family, synchronised once, then its file rewritten on disk.
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\nB-3;3;3\n"));
  Ref<QAXBaseUnknown> family = Family();
  QAXISynchronize_var synchronize(family.get());
  ASSERT_TRUE(!!synchronize);
  ASSERT_EQ(synchronize->Synchronize(), S_OK);
  EXPECT_EQ(Synchronized(family.get()), 1);
  Rewrite("PartNumber;Size;Length\nB-1;7;1\nB-3;3;3\nB-4;4;4\n");
  EXPECT_EQ(Synchronized(family.get()), 0) << "the file changed since the part was saved";

  // Act
  synchronize->Synchronize();

  // Assert: the vanished row's member is gone, the new row has one, cells overwrite values.
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-3", "B-4"}));
  EXPECT_EQ(ValueOf(Member("B-1").get(), "Size"), "7");
  EXPECT_EQ(ValueOf(Member("B-4").get(), "Size"), "4");
}

TEST_F(FamilyIntegrationTest, ATableWithoutPartNumberColumnRemovesNoMember) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\n"));
  Ref<QAXBaseUnknown> family = Family();
  Rewrite("Part;Size;Length\nB-1;1;1\n");
  QAXISynchronize_var synchronize(family.get());
  EXPECT_TRUE(FAILED(synchronize->Synchronize()));
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2"}));
}

TEST_F(FamilyIntegrationTest, AMembersPointedElementLoadsItsFamilysPart) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\n"));
  _table = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(_part), S_OK);
  QAXIExternalLink_var link(Member("B-1").get());
  ASSERT_TRUE(!!link);
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(link->GetPointedElement(pointed, 1), S_OK);
  if (pointed)
    pointed->Release();
  QAXDocument* loaded = nullptr;
  EXPECT_EQ(QAXFmuServices::GetDocumentInSession(_dir.File("bolt.QAXPart").c_str(), loaded), S_OK);
}

TEST_F(FamilyIntegrationTest, TheContainerListsAMemberOnceItIsResolved) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\n"));
  EXPECT_EQ(ListedMembers(), 0);
  ASSERT_EQ(Resolve("B-2"), S_OK);
  EXPECT_EQ(ListedMembers(), 1);
}

} // namespace
} // namespace kelvory::test::families
