// The catalog document's initialisation, reached as the host reaches it: the platform makes and
// opens "catalog" documents and calls their QAXInit; the tests ask the document for it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "CatalogDocumentTest.h"
#include "QAXDocEvents.h"
#include "QAXFormat.h"
#include "QAXICatalogManager.h"

namespace {

using kelvory::test::CatalogDocumentTest;
using kelvory::test::LibraryFunction;
using Image = QAXSpecDocImage;

using InitCatalogDocumentFn = QAXBaseUnknown*(QAXDocument*&, const IID&);
const char* const kInitCatalogDocument = "_Z19InitCatalogDocumentRP11QAXDocumentRK3IID";

std::set<std::string> CatalogsOf(const Image::Container* iContainer) {
  return iContainer
             ? std::set<std::string>(iContainer->catalogs.begin(), iContainer->catalogs.end())
             : std::set<std::string>();
}

class QAXCATALOGDocEditAndInitExtTest : public CatalogDocumentTest {
protected:
  // One subscription to each of the document's two notifications: what Init makes.
  static void ExpectSubscribedOnce(QAXDocument* iDocument) {
    EXPECT_EQ(iDocument->GetCallbackCount(QAXDocEvents::DELETION), 1);
    EXPECT_EQ(iDocument->GetCallbackCount(QAXDocEvents::CHANGE), 1);
  }
};

TEST_F(QAXCATALOGDocEditAndInitExtTest,
       ANewCatalogGetsItsContainersCatalogsFormatsAndSubscriptions) {
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);

  QAXBaseUnknown* root = MemberOf(doc, "catalogRoot");
  QAXBaseUnknown* catalog = MemberOf(doc, "catalogContainer");
  ASSERT_TRUE(root && catalog);
  EXPECT_EQ(ContainerCount(doc), 2);
  EXPECT_TRUE(catalog->GetImpl()->IsAKindOf("catalogContainer"));
  EXPECT_TRUE(catalog->GetImpl()->IsAKindOf("QAXFeatCont"));
  EXPECT_TRUE(root->GetImpl()->IsAKindOf("QAXFeatCont"));

  QAXBaseUnknown* found = RootContainerOf(doc);
  EXPECT_TRUE(SameComponent(found, catalog));
  if (found)
    found->Release();
  // The catalog container answers what it is asked by name, and nothing it does not implement.
  QAXBaseUnknown* manager = RootContainerOf(doc, "QAXICatalogManager");
  EXPECT_TRUE(SameComponent(manager, catalog));
  if (manager)
    manager->Release();
  EXPECT_EQ(RootContainerOf(doc, "QAXINoSuchInterface"), nullptr);
  EXPECT_EQ(RootContainerOf(doc, "QAXICatalogChapter"), nullptr);
  root->Release();
  catalog->Release();

  EXPECT_TRUE(QAXFormat::GetRegisteredFormat("QAXDescriptionFormat"));
  EXPECT_TRUE(QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat"));
  ExpectSubscribedOnce(doc);

  const std::string path = File("new.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str())), S_OK);
  Image image = ImageOf(path);
  const Image::Container* stored = FindContainer(image, "catalogContainer");
  const Image::Container* storedRoot = FindContainer(image, "catalogRoot");
  ASSERT_TRUE(stored && storedRoot);
  EXPECT_TRUE(storedRoot->isRoot);
  EXPECT_TRUE(stored->applicative);
  EXPECT_EQ(stored->type, "QAXFeatCont");
  EXPECT_EQ(storedRoot->type, "QAXFeatCont");
  EXPECT_EQ(CatalogsOf(stored), (std::set<std::string>{"Literals.feat", "QAXCatalogModel.feat"}));
  EXPECT_TRUE(storedRoot->catalogs.empty());
}

// Init runs again when asked (item instantiation does so): it makes nothing more, binds again and
// keeps one subscription per notification, where each run used to add its own.
TEST_F(QAXCATALOGDocEditAndInitExtTest, InitAgainMakesNothingAndKeepsOneSubscriptionEach) {
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  QAXInit* init = InitOf(doc);
  ASSERT_TRUE(init);
  init->Init(true);
  init->Init(false);
  init->Release();
  EXPECT_EQ(ContainerCount(doc), 2);
  ExpectSubscribedOnce(doc);
  QAXBaseUnknown* found = RootContainerOf(doc);
  QAXBaseUnknown* catalog = MemberOf(doc, "catalogContainer");
  EXPECT_TRUE(SameComponent(found, catalog));
  for (QAXBaseUnknown* p : {found, catalog})
    if (p)
      p->Release();
}

TEST_F(QAXCATALOGDocEditAndInitExtTest, AReopenedCatalogFindsItsContainerAndMakesNothing) {
  const std::string path = SavedCatalog("kept.catalog");
  const Image before = ImageOf(path);

  QAXDocument* doc = Open(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(ContainerCount(doc), 2);
  // The platform initialised the loaded document: only Init subscribes.
  ExpectSubscribedOnce(doc);
  QAXBaseUnknown* found = RootContainerOf(doc);
  QAXBaseUnknown* catalog = MemberOf(doc, "catalogContainer");
  EXPECT_TRUE(SameComponent(found, catalog));
  for (QAXBaseUnknown* p : {found, catalog})
    if (p)
      p->Release();

  // Opening it again answers the loaded document and initialises nothing more.
  QAXDocument* again = nullptr;
  EXPECT_EQ(QAXDocumentServices::Open(QAXUnicodeString(path.c_str()), again), S_FALSE);
  EXPECT_EQ(again, doc);
  ExpectSubscribedOnce(doc);

  const std::string copy = File("copy.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(copy.c_str())), S_OK);
  const Image after = ImageOf(copy);
  EXPECT_EQ(after.containers, before.containers);
}

// A document whose file holds, before the member "catalogContainer", another container of late
// type "catalogContainer"; without that member, the other container is the catalog container.
TEST_F(QAXCATALOGDocEditAndInitExtTest, TheMemberNamedCatalogContainerWinsOverOthersOfItsType) {
  const std::string path = SavedCatalog("decoy.catalog");
  Image image = ImageOf(path);
  int64_t next = 1;
  for (const Image::Container& c : image.containers)
    next = std::max(next, c.id + 1);
  Image::Container decoy{next, "decoy", "QAXFeatCont", "catalogContainer", false, false, {}};
  image.containers.insert(image.containers.begin() + 1, decoy);
  WriteImage(path, image);

  QAXDocument* doc = Open(path);
  ASSERT_TRUE(doc);
  QAXBaseUnknown* other = MemberOf(doc, "decoy");
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->GetImpl()->IsAKindOf("catalogContainer"));
  QAXBaseUnknown* found = RootContainerOf(doc);
  QAXBaseUnknown* catalog = MemberOf(doc, "catalogContainer");
  EXPECT_TRUE(SameComponent(found, catalog));
  EXPECT_FALSE(SameComponent(found, other));
  for (QAXBaseUnknown* p : {found, catalog, other})
    if (p)
      p->Release();
  EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);

  // Without the member of that name the first container of the late type serves, and nothing is
  // made.
  Image only = ImageOf(path);
  only.containers.erase(
      std::remove_if(only.containers.begin(), only.containers.end(),
                     [](const Image::Container& c) { return c.name == "catalogContainer"; }),
      only.containers.end());
  WriteImage(path, only);
  doc = Open(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(ContainerCount(doc), 2);
  EXPECT_EQ(MemberOf(doc, "catalogContainer"), nullptr);
  other = MemberOf(doc, "decoy");
  found = RootContainerOf(doc);
  EXPECT_TRUE(SameComponent(found, other));
  for (QAXBaseUnknown* p : {found, other})
    if (p)
      p->Release();
  ExpectSubscribedOnce(doc);
}

// The file declares a catalog container that cannot be made: Init leaves the document alone.
TEST_F(QAXCATALOGDocEditAndInitExtTest, ADeclaredCatalogContainerThatCannotBeMadeStopsInit) {
  const std::string path = SavedCatalog("unmade.catalog");
  Image image = ImageOf(path);
  for (Image::Container& c : image.containers)
    if (c.name == "catalogContainer")
      c.type = "QAXNoSuchContainerType";
  WriteImage(path, image);

  QAXDocument* doc = Open(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(ContainerCount(doc), 1);
  EXPECT_EQ(MemberOf(doc, "catalogContainer"), nullptr);
  EXPECT_EQ(RootContainerOf(doc), nullptr);
  EXPECT_EQ(doc->GetCallbackCount(QAXDocEvents::DELETION), 0);
  EXPECT_EQ(doc->GetCallbackCount(QAXDocEvents::CHANGE), 0);

  QAXInit* init = InitOf(doc);
  ASSERT_TRUE(init);
  init->Init(false);
  init->Release();
  EXPECT_EQ(ContainerCount(doc), 1);
  EXPECT_EQ(RootContainerOf(doc), nullptr);
  EXPECT_EQ(doc->GetCallbackCount(nullptr), 0);
}

TEST_F(QAXCATALOGDocEditAndInitExtTest, InitCatalogDocumentRefusesANullDocument) {
  auto* initCatalogDocument = LibraryFunction<InitCatalogDocumentFn>(kInitCatalogDocument);
  ASSERT_TRUE(initCatalogDocument);
  QAXDocument* none = nullptr;
  EXPECT_EQ(initCatalogDocument(none, IID_QAXIContainer), nullptr);
  ASSERT_EQ(QAXSysCheckLog::Count(), 1);
  EXPECT_EQ(QAXSysCheckLog::Entries()[0].text, "ExpressionCheck:doc != NULL");
}

// On a document that has its containers the root container is answered again, the catalog
// container cannot be made twice and nothing else changes; an interface the root container lacks
// gives null.
TEST_F(QAXCATALOGDocEditAndInitExtTest, InitCatalogDocumentOnACatalogThatHasItsContainers) {
  auto* initCatalogDocument = LibraryFunction<InitCatalogDocumentFn>(kInitCatalogDocument);
  ASSERT_TRUE(initCatalogDocument);
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  QAXBaseUnknown* root = initCatalogDocument(doc, IID_QAXIContainer);
  QAXBaseUnknown* member = MemberOf(doc, "catalogRoot");
  EXPECT_TRUE(SameComponent(root, member));
  for (QAXBaseUnknown* p : {root, member})
    if (p)
      p->Release();
  EXPECT_EQ(ContainerCount(doc), 2);
  EXPECT_EQ(initCatalogDocument(doc, IID_QAXInit), nullptr);
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

// A catalog document answers QAXInit through the library's extension, one adapter for all.
TEST_F(QAXCATALOGDocEditAndInitExtTest, QAXInitOfACatalogIsTheLibrarysExtension) {
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  QAXInit* init = InitOf(doc);
  ASSERT_TRUE(init);
  EXPECT_EQ(init->GetImpl(), static_cast<QAXBaseUnknown*>(doc));
  const QAXMetaClass* meta = init->GetTiedObject()->GetMetaObject();
  ASSERT_TRUE(meta);
  EXPECT_STREQ(meta->GetClassName(), "QAXCATALOGDocEditAndInitExt");
  EXPECT_STREQ(init->GetTiedObject()->IsA(), "QAXCATALOGDocEditAndInitExt");
  QAXInit* second = InitOf(doc);
  EXPECT_EQ(second, init);
  if (second)
    second->Release();
  init->Release();
  EXPECT_NE(fct_FindMetaObject("QAXCATALOGDocEditAndInitExt"), nullptr);
}

} // namespace
