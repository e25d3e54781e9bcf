// Start-up instantiation in a catalog container, the catalog version, and file names split into
// name and extension.
#include <gtest/gtest.h>

#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesInternal.h"
#include "KelvoryTestSupport.h"
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXSession.h"

namespace {

TEST(QAXCatalogServicesModelTest, StartUpInstantiatedInTheContainer) {
  QAXSession::ResetForTests();
  kelvory::test::TempDir dir;
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  void* app = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer, "QAXFeatCont",
                                          "", &app),
            S_OK);
  // The handle takes its own reference, so the one from the creation is released right after and
  // the container then lives by the handle.
  QAXBaseUnknown_var container(static_cast<QAXBaseUnknown*>(app));
  static_cast<QAXBaseUnknown*>(app)->Release();
  {
    // The features are held in an inner scope, so their handles are gone before the container's
    // handle is cleared and the session is reset.
    QAXISpecObject_var feature;
    InstantiateStartUp(feature, container, "QAXCatalogChapter", "QAXSU_Bolts");
    ASSERT_TRUE(!!feature);
    EXPECT_EQ(static_cast<QAXISpecObject*>(feature)->GetName().ToUTF8(), "QAXSU_Bolts");
    // Starts as a copy of a valid feature, so that a null afterwards shows that the call cleared
    // it. The same is done for the unknown start-up below.
    QAXISpecObject_var again = feature;
    EXPECT_TRUE(!InstantiateStartUp(again, NULL_var, "QAXCatalogChapter", "x"))
        << "no container: null";
    QAXISpecObject_var unknown = feature;
    InstantiateStartUp(unknown, container, "NoSuchStartUp", "x");
    EXPECT_TRUE(!unknown);
  }
  container = NULL_var;
  QAXSession::ResetForTests();
}

TEST(QAXCatalogServicesModelTest, CurrentVersionIsSeven) {
  EXPECT_EQ(GetCurrentCatalogVersion(), 7);
}

// The split is at the last dot: "a.b.c" gives "a.b" and "c", and ".." gives "." and an empty
// extension. Without a dot, or with the only dot in front as in ".jpg", both parts are empty, so a
// caller cannot count on getting the whole name back.
TEST(QAXCatalogServicesModelTest, NameAndExtension) {
  struct Row {
    const char* file;
    const char* name;
    const char* extension;
  };
  const Row rows[] = {
      {".hidden.jpg", ".hidden", "jpg"},
      {".jpg", "", ""},
      {"a.b.c", "a.b", "c"},
      {"Bolt.catalog", "Bolt", "catalog"},
      {"plain", "", ""},
      {"", "", ""},
      {"name.", "name", ""},
      {"..", ".", ""},
  };
  for (const Row& row : rows) {
    // Both texts start filled, so an empty result shows that the call wrote it.
    QAXUnicodeString name("x"), extension("y");
    ExtractNameAndExtension(QAXUnicodeString(row.file), name, extension);
    EXPECT_EQ(name.ToUTF8(), row.name) << row.file;
    EXPECT_EQ(extension.ToUTF8(), row.extension) << row.file;
  }
}

} // namespace
