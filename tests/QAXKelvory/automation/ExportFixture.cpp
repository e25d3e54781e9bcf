#include "ExportFixture.h"

#include "QAXDataExportDestination.h"
#include "QAXDocumentServices.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXIFepParm.h"
#include "QAXIFepUnit.h"
#include "QAXILinkableObject.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXByNameIndex.h"
#include "QAXObject.h"
#include "QAXParmDictionary.h"
#include "QAXSession.h"

namespace kelvory::test::exporttest {

const IID& LibraryIID(const char* iName) {
  const void* iid = QAXGetLibrarySymbol(kKelvory, iName);
  EXPECT_NE(iid, nullptr) << iName;
  static const IID none{};
  return iid ? *static_cast<const IID*>(iid) : none;
}

void ExportTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  _doc = NewCatalog(_factory);
  ASSERT_TRUE(_doc && _factory);
}

void ExportTest::TearDown() {
  _factory.reset();
  QAXSession::ResetForTests();
  KelvoryLoaded::TearDown();
}

QAXDocument* ExportTest::NewCatalog(Ref<QAXICatalogChapterFactory>& oFactory) {
  QAXDocument* doc = nullptr;
  EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
  EXPECT_TRUE(!!init);
  if (!init)
    return doc;
  Ref<QAXBaseUnknown> container(init->GetRootContainer("QAXIContainer"));
  oFactory =
      Ask<QAXICatalogChapterFactory>(container.get(), LibraryIID("IID_QAXICatalogChapterFactory"));
  return doc;
}

Ref<QAXICatalogChapter> ExportTest::Create(QAXICatalogChapterFactory& iFactory, const char* iName,
                                           unsigned char iEnd) {
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(iFactory.CreateChapter(U(iName), iEnd, chapter), S_OK) << iName;
  return Ref<QAXICatalogChapter>(chapter);
}

Ref<QAXICatalogKeyword> ExportTest::AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                               const char* iType, const char* iUnit) {
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(iChapter.AddKeyword(U(iName), U(iType), keyword), S_OK) << iName;
  if (keyword && iUnit) {
    Ref<QAXIFepUnit> unit(QAXGlobalFunctions::GetTypeDictionary()->FindUnit(U(iUnit)));
    QAXIFepParm_var parameter(static_cast<QAXBaseUnknown*>(keyword));
    EXPECT_TRUE(unit && !!parameter) << iUnit;
    if (unit && !!parameter) {
      EXPECT_EQ(parameter->SetDisplayUnit(unit.get()), S_OK);
    }
  }
  return Ref<QAXICatalogKeyword>(keyword);
}

Ref<QAXICatalogDescription> ExportTest::AddDescription(QAXICatalogChapter& iChapter,
                                                       const char* iName) {
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, nullptr), S_OK) << iName;
  if (description) {
    EXPECT_EQ(description->SetName(U(iName)), S_OK) << iName;
  }
  return Ref<QAXICatalogDescription>(description);
}

void ExportTest::AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub) {
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(&iSub, IID_QAXILinkableObject);
  ASSERT_TRUE(linkable);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, linkable.get()), S_OK);
  ASSERT_TRUE(description);
  EXPECT_EQ(description->IsObjectASubchapter(), 1);
  description->Release();
}

void ExportTest::SetValue(QAXICatalogDescription& iDescription, const char* iKeyword,
                          const char* iValue) {
  EXPECT_EQ(iDescription.SetValue(U(iKeyword), U(iValue)), S_OK) << iKeyword << " " << iValue;
}

void ExportTest::MakeFixtureCatalog() {
  // The pointed document exists, so that the export opens it for its part number.
  QAXDocument* shaft = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", shaft), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(shaft, U(ShaftPath())), S_OK);
  ASSERT_EQ(QAXDocumentServices::Remove(shaft), S_OK);
  // Links to chapters bind through the file of their document.
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("fixture.catalog"))), S_OK);

  Ref<QAXICatalogChapter> root = Create("Catalog", 0);
  Ref<QAXICatalogChapter> bolts = Create("Bolts", 1);
  Ref<QAXICatalogChapter> nuts = Create("Nuts", 1);
  ASSERT_TRUE(root && bolts && nuts);
  AddKeyword(*bolts, "Size", "Integer");
  AddKeyword(*bolts, "Load", "Real");
  AddKeyword(*bolts, "Coated", "Boolean");
  AddKeyword(*bolts, "Series", "String");
  AddKeyword(*bolts, "Length", "Length");
  EXPECT_EQ(bolts->SetDefaultValue(U("Size"), 6), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Load"), 1.5), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Coated"), (unsigned char)1), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Series"), U("ISO")), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Length"), 0.03), S_OK);
  Ref<QAXICatalogDescription> m6 = AddDescription(*bolts, "M6");
  SetValue(*m6, "Size", "6");
  SetValue(*m6, "Load", "2.5");
  SetValue(*m6, "Coated", "false");
  SetValue(*m6, "Series", "DIN 933");
  SetValue(*m6, "Length", "0.02");
  Ref<QAXICatalogDescription> m8 = AddDescription(*bolts, "M8");
  SetValue(*m8, "Size", "8");
  EXPECT_EQ(m8->SetDocumentName(U(ShaftPath())), S_OK);

  AddKeyword(*nuts, "Size", "Integer");
  AddKeyword(*nuts, "Thread", "String");
  AddKeyword(*nuts, "Length", "Length", "mm");
  Ref<QAXICatalogDescription> n6 = AddDescription(*nuts, "N6");
  SetValue(*n6, "Size", "6");
  SetValue(*n6, "Thread", "coarse");
  SetValue(*n6, "Length", "5mm");

  AddSubChapter(*root, *bolts);
  AddSubChapter(*root, *nuts);
}

Ref<QAXIExportTypeManager> ExportTest::Exporter() {
  return Ref<QAXIExportTypeManager>(
      static_cast<QAXIExportTypeManager*>(QAXCreateByName("catalog_csv", "QAXIExportTypeManager")));
}

std::string ExportTest::Export(QAXDocument* iDocument) {
  Ref<QAXIExportTypeManager> exporter = Exporter();
  EXPECT_TRUE(exporter);
  if (!exporter)
    return "";
  const std::string out = _dir.File("export.csv");
  EXPECT_EQ(exporter->ExportFromDocument(iDocument, U(out)), S_OK);
  return ReadFile(out);
}

std::string ExportTest::Dump(QAXDocument* iDocument, const char* iFormat) {
  Ref<QAXIDataObject> dump =
      Ask<QAXIDataObject>(static_cast<QAXBaseUnknown*>(iDocument), IID_QAXIDataObject);
  EXPECT_TRUE(dump);
  if (!dump)
    return "";
  const std::string out = _dir.File("dump.txt");
  QAXDataExportDestination destination{U(out)};
  EXPECT_EQ(dump->WriteData(U(iFormat), &destination), S_OK);
  return std::filesystem::exists(out) ? ReadFile(out) : "<no file>";
}

std::string ExportTest::FamiliesLine(QAXICatalogChapter& iChapter) {
  Ref<QAXICatalogChapterPrivate> privateSide =
      Ask<QAXICatalogChapterPrivate>(&iChapter, LibraryIID("IID_QAXICatalogChapterPrivate"));
  QAXListValQAXBaseUnknown_var* families = nullptr;
  if (privateSide)
    privateSide->ListFamilies(families);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(families);
  return families ? "Dump families: " + std::to_string(families->Size()) + " \n" : "";
}

} // namespace kelvory::test::exporttest
