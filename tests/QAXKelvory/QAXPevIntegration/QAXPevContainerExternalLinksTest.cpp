// The links of a catalog as the host lists them on its container, and what each link answers.
#include <memory>

#include "IntegrationFixture.h"
#include "QAXIBreak.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinks.h"
#include "QAXLinkTypeServices.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace kelvory::test::integration {
namespace {

// One listed link with the two answers used to find it. The references keep the link and its
// pointing element alive after the host's list is gone.
struct Listed {
  Ref<QAXIExternalLink> link;
  Ref<QAXBaseUnknown> pointing;
  std::string type;
};

// Lists the container's links anew when a test asks, then finds an entry by the object it points
// from and its type text, so tests need not know what else the catalog lists.
class ContainerExternalLinksTest : public IntegrationTest {
protected:
  // Turns the host's list into entries in the same order. An entry that does not answer the link
  // interface is recorded as a failure and left out, so later positions would then shift against
  // the host's list.
  std::vector<Listed> List(HRESULT iExpected = S_OK) {
    std::vector<Listed> listed;
    Ref<QAXIExternalLinks> links = Ask<QAXIExternalLinks>(_container.get(), IID_QAXIExternalLinks);
    EXPECT_TRUE(links);
    if (!links)
      return listed;
    QAXListValQAXBaseUnknown_var list;
    EXPECT_EQ(links->ListExternalLinks(list), iExpected);
    for (int i = 1; i <= list.Size(); ++i) {
      Listed entry;
      entry.link = Ask<QAXIExternalLink>(list[i], IID_QAXIExternalLink);
      EXPECT_TRUE(entry.link) << "entry " << i;
      if (!entry.link)
        continue;
      QAXBaseUnknown* pointing = nullptr;
      EXPECT_EQ(entry.link->GetPointingElement(pointing), S_OK);
      // The returned pointer goes straight into the entry's Ref, which then looks after its
      // release.
      entry.pointing.reset(pointing);
      QAXUnicodeString type;
      entry.link->GetLinkTypeName(type);
      entry.type = type.ToUTF8();
      listed.push_back(std::move(entry));
    }
    return listed;
  }
  // The position of the first entry pointing from iObject with that type, or -1.
  static int Find(const std::vector<Listed>& iListed, QAXBaseUnknown* iObject,
                  const std::string& iType) {
    // The object alone is not enough to identify an entry: a description with a local preview is
    // listed twice, once as "Component" and once as "Preview".
    for (size_t i = 0; i < iListed.size(); ++i)
      if (SameObject(iListed[i].pointing.get(), iObject) && iListed[i].type == iType)
        return (int)i;
    return -1;
  }
};

// The link runs from the description to the part document, while its owner is the chapter that
// holds the description. Its scope is 1, where links that stay inside the catalog give 0.
TEST_F(ContainerExternalLinksTest, ADescriptionPointingToADocumentIsListedAsALinkOutOfTheCatalog) {
  QAXDocument* part = Part("bracket.QAXPart");
  ASSERT_NE(part, nullptr);
  Ref<QAXICatalogDescription> bracket = AddDescription(*_selection, "Bracket", part);
  ASSERT_TRUE(bracket);

  std::vector<Listed> listed = List();
  const int at = Find(listed, bracket.get(), "File component");
  // Find returns -1 when there is no match, so this must stop the test before the value is used as
  // an index.
  ASSERT_GE(at, 0);
  QAXIExternalLink& link = *listed[at].link;
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(link.GetPointedElement(pointed, 0), S_OK);
  Ref<QAXBaseUnknown> target(pointed);
  EXPECT_TRUE(SameObject(target.get(), part));
  // Starting from -1, which is neither of the scopes expected in these tests, shows up a call that
  // returns S_OK without writing its result.
  int scope = -1;
  EXPECT_EQ(link.GetScope(scope), S_OK);
  EXPECT_EQ(scope, 1);
  _SEQUENCE_octet name;
  EXPECT_EQ(link.GetLinkName(name), S_OK);
  EXPECT_GT(name.length(), 0u);
  QAXBaseUnknown* owner = nullptr;
  EXPECT_EQ(link.GetOwner(owner), S_OK);
  Ref<QAXBaseUnknown> ownerHeld(owner);
  EXPECT_TRUE(SameObject(owner, _selection.get()));
  Ref<QAXIExternalLinkType> type =
      Ask<QAXIExternalLinkType>(listed[at].link.get(), IID_QAXIExternalLinkType);
  ASSERT_TRUE(type);
  const QAXLinkType* kind = nullptr;
  EXPECT_EQ(type->GetLinkType(kind), S_OK);
  EXPECT_EQ(kind, QAXLinkTypeServices::GetReference());
}

// The type text depends on what the description points to: another description gives "Description
// component" and no target gives "Component". Both have scope 0, even though M3 is in a different
// chapter, because that chapter is in the same catalog.
TEST_F(ContainerExternalLinksTest, EachDescriptionIsListedWithItsTypeTextAndScope) {
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> toDescription = AddDescription(*_selection, "ToM3", m3.get());
  Ref<QAXICatalogDescription> unlinked = AddDescription(*_selection, "Unlinked");
  std::vector<Listed> listed = List();
  struct Case {
    QAXICatalogDescription* description;
    const char* type;
    int scope;
  };
  for (const Case& c : {Case{toDescription.get(), "Description component", 0},
                        Case{unlinked.get(), "Component", 0}}) {
    const int at = Find(listed, c.description, c.type);
    ASSERT_GE(at, 0) << c.type;
    int scope = -1;
    EXPECT_EQ(listed[at].link->GetScope(scope), S_OK);
    EXPECT_EQ(scope, c.scope) << c.type;
  }
}

// The preview is a link of its own beside that of its description: both point from the same
// object, but the preview has scope 1 and can be broken separately.
TEST_F(ContainerExternalLinksTest, ALocalPreviewIsListedRightAfterItsDescriptionAndCanBeBroken) {
  Ref<QAXICatalogDescription> pictured = AddDescription(*_selection, "Pictured");
  ASSERT_EQ(pictured->SetPreviewName(_dir.File("pictured.jpg").c_str()), S_OK);

  std::vector<Listed> listed = List();
  const int own = Find(listed, pictured.get(), "Component");
  ASSERT_GE(own, 0);
  // Guards the access to the next entry, in case the description is the last one listed.
  ASSERT_LT(own + 1, (int)listed.size());
  Listed& preview = listed[own + 1];
  EXPECT_TRUE(SameObject(preview.pointing.get(), pictured.get()));
  EXPECT_EQ(preview.type, "Preview");
  _SEQUENCE_octet name;
  EXPECT_EQ(preview.link->GetLinkName(name), S_OK);
  EXPECT_GT(name.length(), 0u);
  int scope = -1;
  EXPECT_EQ(preview.link->GetScope(scope), S_OK);
  EXPECT_EQ(scope, 1);

  Ref<QAXIExternalLinkType> type =
      Ask<QAXIExternalLinkType>(preview.link.get(), IID_QAXIExternalLinkType);
  ASSERT_TRUE(type);
  const QAXLinkType* kind = nullptr;
  EXPECT_EQ(type->GetLinkType(kind), S_OK);
  EXPECT_EQ(kind, QAXLinkTypeServices::GetReference());

  // The break interface is asked of the link itself. Its status is 1 while the link stands and 2
  // once Break has succeeded.
  Ref<QAXIBreak> cut = Ask<QAXIBreak>(preview.link.get(), IID_QAXIBreak);
  ASSERT_TRUE(cut);
  int status = 0;
  EXPECT_EQ(cut->GetBreakStatus(status), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(cut->Break(), S_OK);
  EXPECT_EQ(cut->GetBreakStatus(status), S_OK);
  EXPECT_EQ(status, 2);
  // Listing again shows that the break reached the catalog and not just this link object. The
  // assignment replaces the vector that preview refers into, so preview must not be used from here
  // on.
  listed = List();
  EXPECT_EQ(Find(listed, pictured.get(), "Preview"), -1);
}

// Owner and target are different chapters here: the query is stored in Selection, which owns the
// link, and searches Screws, which the link points to.
TEST_F(ContainerExternalLinksTest, AStoredQueryIsListedAsALinkToTheChapterItSearches) {
  QAXICatalogPersistentQuery* made = nullptr;
  ASSERT_EQ(_selection->AddPersistentQuery("Big", made), S_OK);
  Ref<QAXICatalogPersistentQuery> query(made);
  ASSERT_EQ(query->SetPointedChapter(_screws.get()), S_OK);

  std::vector<Listed> listed = List();
  const int at = Find(listed, query.get(), "Persistent query");
  ASSERT_GE(at, 0);
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(listed[at].link->GetPointedElement(pointed, 1), S_OK);
  Ref<QAXBaseUnknown> target(pointed);
  EXPECT_TRUE(SameObject(target.get(), _screws.get()));
  QAXBaseUnknown* owner = nullptr;
  EXPECT_EQ(listed[at].link->GetOwner(owner), S_OK);
  Ref<QAXBaseUnknown> ownerHeld(owner);
  EXPECT_TRUE(SameObject(owner, _selection.get()));
  _SEQUENCE_octet name;
  EXPECT_EQ(listed[at].link->GetLinkName(name), S_OK);
  QAXUnicodeString text;
  // A query link has a link name but no link string: the first call succeeds and this one answers
  // E_FAIL.
  EXPECT_EQ(listed[at].link->GetLinkString(text), E_FAIL);
}

// Having no links is not an error: the call succeeds and the list stays empty.
TEST_F(ContainerExternalLinksTest, AChapterWithoutSupportingDocumentListsNothing) {
  Ref<QAXIExternalLinks> links = Ask<QAXIExternalLinks>(_selection.get(), IID_QAXIExternalLinks);
  ASSERT_TRUE(links);
  QAXListValQAXBaseUnknown_var list;
  EXPECT_EQ(links->ListExternalLinks(list), S_OK);
  EXPECT_EQ(list.Size(), 0);
}

// The document must give the very same link objects as its container, in the same order, and not
// merely equal descriptions of them.
TEST_F(ContainerExternalLinksTest, TheCatalogDocumentListsTheLinksOfItsContainer) {
  QAXDocument* part = Part("bracket.QAXPart");
  Ref<QAXICatalogDescription> bracket = AddDescription(*_selection, "Bracket", part);
  ASSERT_TRUE(bracket);
  std::vector<Listed> fromContainer = List();
  Ref<QAXIExternalLinks> links =
      Ask<QAXIExternalLinks>(static_cast<QAXBaseUnknown*>(_doc), IID_QAXIExternalLinks);
  ASSERT_TRUE(links);
  QAXListValQAXBaseUnknown_var list;
  EXPECT_EQ(links->ListExternalLinks(list), S_OK);
  // Equal sizes are required before the loop, which uses positions of the first list to index the
  // second: entry 1 here is compared with fromContainer[0].
  ASSERT_EQ(list.Size(), (int)fromContainer.size());
  for (int i = 1; i <= list.Size(); ++i)
    EXPECT_TRUE(SameObject(list[i], fromContainer[i - 1].link.get())) << "entry " << i;
}

} // namespace
} // namespace kelvory::test::integration
