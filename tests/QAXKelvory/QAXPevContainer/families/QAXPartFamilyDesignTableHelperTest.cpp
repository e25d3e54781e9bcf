// Storing a family's design table and making it again in the same container.
#include <gtest/gtest.h>

#include <string>

#include "../../../../QAXKelvory/QAXPevContainer/src/families/QAXPartFamilyDesignTableHelper.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXContainerCreation.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogManager.h"
#include "QAXIAlias.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXSession.h"

namespace {

using kelvory::test::TempDir;
using kelvory::test::WriteFile;

// Builds a design table from a text file, ties its columns to parameters, lets the helper store it
// and compares the table it makes again. SetUp prepares a catalog document and keeps two factories
// of its container: one makes the parameters, the other the tables. Factory calls hand out a raw
// pointer with one reference; it is wrapped in a handle, which holds its own, and the raw one is
// then released, here and in Table. A null pointer gives an empty handle.
QAXIFepParm_var Take(QAXIFepParm* iParm) {
  QAXIFepParm_var handle(iParm);
  if (iParm)
    iParm->Release();
  return handle;
}

class QAXPartFamilyDesignTableHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    void* made = nullptr;
    ASSERT_EQ(QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer,
                                            "QAXFeatCont", "", &made),
              S_OK);
    auto* root = static_cast<QAXBaseUnknown*>(made);
    QAXICatalogManager_var catalogs(root);
    void* literals = nullptr;
    ASSERT_EQ(catalogs->OpenCatalog("Literals.feat", "QAXIContainer", &literals), S_OK);
    // The opened catalog is not used directly, so its reference is given back at once.
    static_cast<QAXBaseUnknown*>(literals)->Release();
    _parms = QAXIFepParmFactory_var(root);
    _relations = QAXIFepRelationFactory_var(root);
    // Both factory handles hold their own references on the container by now.
    root->Release();
    ASSERT_TRUE(!!_parms && !!_relations);
  }
  void TearDown() override {
    // The handles are members and would otherwise live past the session reset below.
    _parms = QAXIFepParmFactory_var();
    _relations = QAXIFepRelationFactory_var();
    QAXSession::ResetForTests();
  }

  QAXIDesignTable_var Table(const std::string& iText) {
    const std::string path = _dir.File("sizes.txt");
    WriteFile(path, iText);
    QAXIDesignTable* made = _relations->CreateDesignTable("Sizes", "", path.c_str(), 0, 0);
    QAXIDesignTable_var table(made);
    if (made)
      made->Release();
    return table;
  }

  // Gives "" for a column without a parameter and "?" for a parameter that has no alias, so the
  // two cases differ in a failed comparison.
  static std::string AssociatedName(QAXIDesignTable& iTable, int iColumn) {
    QAXIFepParm* parameter = iTable.GetAssociatedParameter(iColumn);
    if (!parameter)
      return "";
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(parameter));
    parameter->Release();
    return !!alias ? alias->GetAlias().ToUTF8() : "?";
  }

  TempDir _dir;
  QAXIFepParmFactory_var _parms;
  QAXIFepRelationFactory_var _relations;
};

// The PartNumber column carries no parameter: only the two parameter columns are stored, and the
// restored table gets both associations back with the stored configuration.
TEST_F(QAXPartFamilyDesignTableHelperTest, RestoresTheAssociationsOfTheParameterColumns) {
  QAXIFepParm_var diameter = Take(_parms->CreateReal("Diameter", 0.0));
  QAXIFepParm_var length = Take(_parms->CreateReal("Length", 0.0));
  ASSERT_TRUE(!!diameter && !!length);
  QAXIDesignTable_var table = Table("PartNumber;Diameter;Length\nA;1;2\nB;3;4\n");
  ASSERT_TRUE(!!table);
  ASSERT_EQ(table->AssociateColumn(2, diameter), S_OK);
  ASSERT_EQ(table->AssociateColumn(3, length), S_OK);
  // Columns and rows count from 1: column 2 is Diameter, and configuration 2 is the row "B;3;4".
  ASSERT_EQ(table->SetCurrentConfiguration(2), S_OK);

  QAXPartFamilyDesignTableHelper helper;
  helper.StoreDesignTableInfo(table);
  QAXIDesignTable_var restored = helper.RestoreDesignTable();
  ASSERT_TRUE(!!restored);
  // The objects behind the handles are compared. The first table is still held, so the restored
  // one must be a second object.
  EXPECT_NE(restored->GetImpl(), table->GetImpl());
  EXPECT_EQ(AssociatedName(*restored, 1), "");
  EXPECT_EQ(AssociatedName(*restored, 2), "Diameter");
  EXPECT_EQ(AssociatedName(*restored, 3), "Length");
  EXPECT_EQ(restored->GetCurrentConfiguration(), 2);
  // It can be made again.
  EXPECT_TRUE(!!helper.RestoreDesignTable());
}

// Covers a helper that was given no table and one that was given an empty handle; both must answer
// with an empty handle.
TEST_F(QAXPartFamilyDesignTableHelperTest, NothingStoredRestoresNothing) {
  QAXPartFamilyDesignTableHelper never;
  EXPECT_FALSE(!!never.RestoreDesignTable());
  QAXPartFamilyDesignTableHelper nullTable;
  nullTable.StoreDesignTableInfo(QAXIDesignTable_var());
  EXPECT_FALSE(!!nullTable.RestoreDesignTable());
}

} // namespace
