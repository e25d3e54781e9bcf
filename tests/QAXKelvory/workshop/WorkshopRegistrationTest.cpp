// What the workshop module enters into the dictionary when the library loads: the workshop, its
// factory on the frame and the transition, each with the kind and late type it is made with; the
// header class has a metaclass and no row.
#include "QAXDictionaryContents.h"
#include "QAXMetaClass.h"
#include "RegistrationChecks.h"
#include "WorkshopFixture.h"

namespace kelvory::test::workshop {
namespace {

class WorkshopRegistrationTest : public KelvoryLoaded {};

TEST_F(WorkshopRegistrationTest, TheModuleRegistersItsThreeRowsInTheirForms) {
  struct Row {
    const char* className;
    const char* lateType;
    const char* interfaceName;
    int kind;
    const char* base;
  };
  const Row rows[] = {
      {"CATALOGWorkshop", "QAXNull", "QAXIWorkshop", QAXMetaClass::Implementation,
       "QAXBaseUnknown"},
      {"CATALOGWorkshopFactory", "QAXApplicationFrame", "QAXICATALOGWorkshopWorkshopFactory",
       QAXMetaClass::CodeExtension, "QAXWorkshopFactory"},
      {"QAXCatalogTransition", "CATALOGWorkshop_trans", "QAXIWorkbenchTransition",
       QAXMetaClass::DataExtension, "QAXExtIWorkbenchTransition"},
  };
  std::vector<QAXDictionaryRowInfo> dictionary;
  QAXListDictionaryRows(dictionary);
  for (const Row& row : rows) {
    ASSERT_NO_FATAL_FAILURE(ExpectRegistered(dictionary, row.className, row.lateType,
                                             row.interfaceName, row.kind, kKelvory));
    const QAXMetaClass* meta = fct_FindMetaObject(row.className);
    ASSERT_TRUE(meta->GetBase()) << row.className;
    EXPECT_STREQ(meta->GetBase()->GetClassName(), row.base) << row.className;
  }
}

// Its metaclass is made on first use: once the workshop made its headers.
class WorkshopHeaderClassTest : public WorkshopTest {};

TEST_F(WorkshopHeaderClassTest, TheHeaderClassIsAComponentOfItsOwnOnTheCommandHeaderWithoutRows) {
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  std::vector<QAXDictionaryRowInfo> dictionary;
  QAXListDictionaryRows(dictionary);
  const QAXMetaClass* header = HeaderOf("AddChapter")->GetMetaObject();
  ASSERT_TRUE(header);
  EXPECT_STREQ(header->GetClassName(), "QAXCATALOGCmdHeader");
  EXPECT_EQ(fct_FindMetaObject("QAXCATALOGCmdHeader"), header);
  EXPECT_EQ(header->GetKind(), QAXMetaClass::Implementation);
  EXPECT_STREQ(header->GetLateType(), "QAXNull");
  ASSERT_TRUE(header->GetBase());
  EXPECT_STREQ(header->GetBase()->GetClassName(), "QAXCommandHeader");
  for (const QAXDictionaryRowInfo& entry : dictionary)
    EXPECT_NE(entry.className, "QAXCATALOGCmdHeader");
}

} // namespace
} // namespace kelvory::test::workshop
