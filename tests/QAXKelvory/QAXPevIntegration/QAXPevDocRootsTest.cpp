// The top of a catalog document: its roots, its name, the root of its parameters and its type's
// short name.
#include <memory>
#include <string>
#include <vector>

#include "IntegrationFixture.h"
#include "QAXDocumentServices.h"
#include "QAXIAlias.h"
#include "QAXIDocAlias.h"
#include "QAXIDocRoots.h"
#include "QAXILiteralsRoot.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace kelvory::test::integration {
namespace {

// Checks what a catalog document shows at its top level through the container's interfaces: its
// roots, its alias and the publisher of its parameters. The helpers turn those interfaces into
// plain strings, so that tests can compare whole lists. Most tests use the fixture's saved catalog
// with its two chapters, while NewCatalogContainer supplies the contrasting case of an unsaved
// catalog without chapters. Only the short name of the type is asked of the document itself.
class DocRootsTest : public IntegrationTest {
protected:
  std::vector<std::string> RootNames(QAXBaseUnknown* iContainer) {
    std::vector<std::string> names;
    Ref<QAXIDocRoots> roots = Ask<QAXIDocRoots>(iContainer, IID_QAXIDocRoots);
    EXPECT_TRUE(roots);
    if (!roots)
      return names;
    // The list is handed over to the caller, so the unique_ptr deletes it once the names have been
    // read.
    std::unique_ptr<QAXListValQAXBaseUnknown_var> list(roots->GetDocRoots());
    EXPECT_TRUE(list);
    // Host lists count from 1, so the loop runs up to and including Size().
    for (int i = 1; list && i <= list->Size(); ++i) {
      Ref<QAXICatalogChapter> chapter =
          Ask<QAXICatalogChapter>((*list)[i], "IID_QAXICatalogChapter");
      // A root that is no chapter still adds a "?", which keeps the count and the positions right
      // and makes the mismatch visible in the comparison.
      names.push_back(chapter ? chapter->GetName().ToUTF8() : "?");
    }
    return names;
  }
  std::string AliasOf(QAXBaseUnknown* iContainer) {
    Ref<QAXIAlias> alias = Ask<QAXIAlias>(iContainer, IID_QAXIAlias);
    EXPECT_TRUE(alias);
    return alias ? alias->GetAlias().ToUTF8() : "";
  }
  // The root container of a new catalog document that is never saved.
  Ref<QAXBaseUnknown> NewCatalogContainer() {
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
    // Yields an empty Ref if the document gives no init interface, so callers assert on the result
    // before using it.
    QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
    if (!init)
      return nullptr;
    return Ref<QAXBaseUnknown>(init->GetRootContainer("QAXIContainer"));
  }
};

TEST_F(DocRootsTest, TheRootsAreEveryChapterInTheFactorysOrder) {
  EXPECT_EQ(RootNames(_container.get()), (std::vector<std::string>{"Screws", "Selection"}));
  QAXICatalogChapter* sub = nullptr;
  // Washers is created with 0 where the other tests pass 1, and must still appear among the roots,
  // after the existing chapters.
  ASSERT_EQ(_factory->CreateChapter("Washers", 0, sub), S_OK);
  Ref<QAXICatalogChapter> washers(sub);
  EXPECT_EQ(RootNames(_container.get()),
            (std::vector<std::string>{"Screws", "Selection", "Washers"}));
}

TEST_F(DocRootsTest, ACatalogWithoutChaptersHasNoRootsAndNoParameterRoot) {
  Ref<QAXBaseUnknown> empty = NewCatalogContainer();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(RootNames(empty.get()).empty());
  Ref<QAXILiteralsRoot> literals = Ask<QAXILiteralsRoot>(empty.get(), IID_QAXILiteralsRoot);
  ASSERT_TRUE(literals);
  // Without a chapter there is nothing to publish parameters, so the answer is null, yet the
  // root's type name below is still given.
  EXPECT_FALSE(literals->GetParmPublisher());
  EXPECT_EQ(std::string(literals->GetRootTypeName()), "QAXICatalog");
}

TEST_F(DocRootsTest, TheParameterRootIsTheRootChaptersPublisher) {
  Ref<QAXILiteralsRoot> literals = Ask<QAXILiteralsRoot>(_container.get(), IID_QAXILiteralsRoot);
  ASSERT_TRUE(literals);
  QAXIParmPublisher_var publisher = literals->GetParmPublisher();
  ASSERT_TRUE(!!publisher);
  QAXICatalogChapter* root = nullptr;
  ASSERT_EQ(_factory->GetRootChapter(root), S_OK);
  // GetRootChapter hands out a reference, which held releases at the end of the test. SameObject
  // then compares identity, as publisher and root are pointers to different interfaces.
  Ref<QAXICatalogChapter> held(root);
  EXPECT_TRUE(SameObject(publisher, root));
}

TEST_F(DocRootsTest, TheContainerIsNamedAfterItsFileAndCannotBeRenamed) {
  EXPECT_EQ(AliasOf(_container.get()), "parts.catalog");
  Ref<QAXIAlias> alias = Ask<QAXIAlias>(_container.get(), IID_QAXIAlias);
  ASSERT_TRUE(alias);
  // The call has to leave the name unchanged. Its result is not examined; the alias is read again
  // through a new query instead.
  alias->SetAlias("Fasteners");
  EXPECT_EQ(AliasOf(_container.get()), "parts.catalog");
  Ref<QAXBaseUnknown> unsaved = NewCatalogContainer();
  ASSERT_TRUE(unsaved);
  // Without a file to be named after, the container answers with a fixed text.
  EXPECT_EQ(AliasOf(unsaved.get()), "new Catalog");
}

TEST_F(DocRootsTest, TheDocumentTypeIsCalledCatalog) {
  Ref<QAXIDocAlias> alias = Ask<QAXIDocAlias>(static_cast<QAXBaseUnknown*>(_doc), IID_QAXIDocAlias);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetDocAlias().ToUTF8(), "catalog");
}

} // namespace
} // namespace kelvory::test::integration
