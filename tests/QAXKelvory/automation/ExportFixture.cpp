/*
 * Builds a small catalog of bolts and nuts in the current document and turns documents into text
 * that a test can compare. The catalog is saved before its chapters are made, because links
 * between chapters bind through the document's file. Export and Dump each write to a fixed file in
 * the test's private directory and return its content, so a second call in the same test reuses
 * the path. FamiliesLine works out the line a dump should hold for a chapter from that chapter's
 * private interface.
 */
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

void ExportTest::SetValue(QAXICatalogDescription& iDescription, const char* iKeyword,
                          const char* iValue) {
  // Keyword and value go into the failure message, since many calls share this one check.
  EXPECT_EQ(iDescription.SetValue(U(iKeyword), U(iValue)), S_OK) << iKeyword << " " << iValue;
}

void ExportTest::MakeFixtureCatalog() {
  // The pointed document exists, so that the export opens it for its part number.
  QAXDocument* shaft = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", shaft), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(shaft, U(ShaftPath())), S_OK);
  // Removing the document from the session leaves just its file, so the export has to open it
  // again.
  ASSERT_EQ(QAXDocumentServices::Remove(shaft), S_OK);
  // Links to chapters bind through the file of their document.
  ASSERT_NO_FATAL_FAILURE(SaveAs("fixture.catalog"));

  Ref<QAXICatalogChapter> root = NewChapter("Catalog", false);
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Ref<QAXICatalogChapter> nuts = NewChapter("Nuts", true);
  ASSERT_TRUE(root && bolts && nuts);
  const std::vector<KeywordColumn> boltKeywords = {{"Size", "Integer"},
                                                   {"Load", "Real"},
                                                   {"Coated", "Boolean"},
                                                   {"Series", "String"},
                                                   {"Length", "Length"}};
  // Bolts gets its keywords without rows first, so that the default values are in place before M6
  // and M8 are added.
  ASSERT_NO_FATAL_FAILURE(Fill(*bolts, {boltKeywords, {}}));
  EXPECT_EQ(bolts->SetDefaultValue(U("Size"), 6), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Load"), 1.5), S_OK);
  // The cast picks the boolean overload; a plain 1 would be taken as an integer.
  EXPECT_EQ(bolts->SetDefaultValue(U("Coated"), (unsigned char)1), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Series"), U("ISO")), S_OK);
  EXPECT_EQ(bolts->SetDefaultValue(U("Length"), 0.03), S_OK);
  using T = Cell;
  // M6 gives a value for each of the five keywords, in the order of boltKeywords.
  ASSERT_NO_FATAL_FAILURE(AddRow(*bolts, boltKeywords,
                                 {"M6",
                                  {T::AsText("6"), T::AsText("2.5"), T::AsText("false"),
                                   T::AsText("DIN 933"), T::AsText("0.02")}}));
  Ref<QAXICatalogDescription> m8;
  // M8 fills the first cell, Size, and leaves the other four out. The description is handed back
  // so that it can be pointed to the shaft document.
  ASSERT_NO_FATAL_FAILURE(AddRow(*bolts, boltKeywords, {"M8", {T::AsText("8")}}, &m8));
  EXPECT_EQ(m8->SetDocumentName(U(ShaftPath())), S_OK);

  // Length has a unit here and its value is written as 5mm, while Bolts gives no unit and a bare
  // number, so the catalog holds both forms.
  ASSERT_NO_FATAL_FAILURE(
      Fill(*nuts, {{{"Size", "Integer"}, {"Thread", "String"}, {"Length", "Length", "mm"}},
                   {{"N6", {T::AsText("6"), T::AsText("coarse"), T::AsText("5mm")}}}}));

  // The order of these calls puts Bolts before Nuts under the root.
  LinkSubChapter(*root, *bolts);
  LinkSubChapter(*root, *nuts);
}

// Each call makes a new exporter, and the Ref takes over its reference.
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
  // The marker tells a dump that wrote no file from one that wrote an empty file.
  return std::filesystem::exists(out) ? ReadFile(out) : "<no file>";
}

std::string ExportTest::FamiliesLine(QAXICatalogChapter& iChapter) {
  Ref<QAXICatalogChapterPrivate> privateSide =
      Ask<QAXICatalogChapterPrivate>(&iChapter, LibraryIID("IID_QAXICatalogChapterPrivate"));
  QAXListValQAXBaseUnknown_var* families = nullptr;
  if (privateSide)
    privateSide->ListFamilies(families);
  // The list belongs to this function once returned. The result of ListFamilies is not looked at:
  // an empty list still gives "Dump families: 0 \n", and the empty text is for a chapter that
  // yields no list.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(families);
  return families ? "Dump families: " + std::to_string(families->Size()) + " \n" : "";
}

} // namespace kelvory::test::exporttest
