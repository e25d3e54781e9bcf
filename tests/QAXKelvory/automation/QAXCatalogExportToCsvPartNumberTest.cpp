// The part number of a description's pointed document: read through the part document's root
// container, its part and its product, and the document
// removed again only when the export loaded it.
#include <gtest/gtest.h>

#include <memory>

#include "ExportFixture.h"
#include "QAXDocumentServices.h"
#include "QAXIAProduct.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"
#include "QAXInit.h"
#include "QAXListPtrQAXDocument.h"

namespace kelvory::test::exporttest {
namespace {

// The product of a new part document given that part number.
void SetPartNumber(QAXDocument* iPart, const char* iPartNumber) {
  // The part number is reached in steps: document, root container, part, product. A null at one
  // step is carried through the following ones, so the single assertion on the product catches a
  // break anywhere in the chain.
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iPart));
  QAXBaseUnknown* root = !!init ? init->GetRootContainer("QAXIPrtContainer") : nullptr;
  // The handler is built before the raw pointer is released; the other way round it would be built
  // from a pointer whose reference had already been given up. The part and the product below
  // follow the same order.
  QAXIPrtContainer_var container(root);
  if (root)
    root->Release();
  QAXBaseUnknown* part = !!container ? container->GetPart() : nullptr;
  QAXIPrtPart_var asPart(part);
  if (part)
    part->Release();
  QAXBaseUnknown* product = !!asPart ? asPart->GetProduct() : nullptr;
  QAXIAProduct_var identification(product);
  if (product)
    product->Release();
  // A fatal assertion leaves this helper only, so the calling test goes on.
  ASSERT_TRUE(!!identification);
  BSTR text = nullptr;
  // The converted string belongs to this function, which frees it after the call that reads it.
  QAXUnicodeString(iPartNumber).ConvertToBSTR(&text);
  EXPECT_EQ(identification->put_PartNumber(text), S_OK);
  QAXSysFreeString(text);
}

// SavedDocument prepares files that are no longer loaded, so an export that wants their part
// number has to open them; LoadedCount lets a test see whether such documents stayed behind.
class QAXCatalogExportToCsvPartNumberTest : public ExportTest {
protected:
  // A saved, then removed, document of that type; a part gets the part number "ISO-4017-M6".
  std::string SavedDocument(const char* iType, const char* iFile) {
    QAXDocument* doc = nullptr;
    // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(QAXDocumentServices::New(iType, doc), S_OK);
    // The number has to be set before SaveAs, or the file read later by the export would not hold
    // it.
    if (std::string(iType) == "QAXPart")
      SetPartNumber(doc, "ISO-4017-M6");
    const std::string path = _dir.File(iFile);
    EXPECT_EQ(QAXDocumentServices::SaveAs(doc, U(path)), S_OK);
    EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
    return path;
  }
  static int LoadedCount() {
    QAXListPtrQAXDocument documents;
    QAXDocumentServices::ListDocuments(documents);
    return documents.Size();
  }
};

TEST_F(QAXCatalogExportToCsvPartNumberTest, APartGivesItsProductsPartNumberAndOtherDocumentsNone) {
  const std::string part = SavedDocument("QAXPart", "screw.QAXPart");
  const std::string product = SavedDocument("QAXProduct", "kit.QAXProduct");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("parts.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Parts", 1);
  ASSERT_EQ(AddDescription(*root, "Screw")->SetDocumentName(U(part)), S_OK);
  ASSERT_EQ(AddDescription(*root, "Kit")->SetDocumentName(U(product)), S_OK);
  // This file is never created. Its row still shows the path and DOCUMENT, with an empty part
  // number.
  ASSERT_EQ(AddDescription(*root, "Gone")->SetDocumentName(U(_dir.File("gone.QAXPart"))), S_OK);
  // Counted after the setup and right before the export, so the catalog itself is in both counts.
  const int loaded = LoadedCount();
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;\n"
                          ";;;;;;\n"
                          "Parts;CHAPTER;;;;;\n"
                          "Parts#Screw;DESCRIPTION;" +
                              part +
                              ";ISO-4017-M6;;DOCUMENT;\n"
                              "Parts#Kit;DESCRIPTION;" +
                              product +
                              ";;;DOCUMENT;\n"
                              "Parts#Gone;DESCRIPTION;" +
                              _dir.File("gone.QAXPart") + ";;;DOCUMENT;\n");
  EXPECT_EQ(LoadedCount(), loaded) << "the documents opened for their part number are removed";
}

TEST_F(QAXCatalogExportToCsvPartNumberTest, DescriptionsSharingADocumentEachShowTheirOwnCells) {
  const std::string part = SavedDocument("QAXPart", "screw.QAXPart");
  const std::string product = SavedDocument("QAXProduct", "kit.QAXProduct");
  const std::string gone = _dir.File("gone.QAXPart");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("parts.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Parts", 1);
  // Documents met again after others, and a description that points at nothing.
  const struct {
    const char* name;
    const std::string* document;
    const char* partNumber;
  } rows[] = {{"A", &part, "ISO-4017-M6"}, {"B", &product, ""},        {"C", &part, "ISO-4017-M6"},
              {"D", nullptr, ""},          {"E", &gone, ""},           {"F", &product, ""},
              {"G", nullptr, ""},          {"H", &part, "ISO-4017-M6"}};
  std::string expected = "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                         "PointedEltType;\n;;;;;;\nParts;CHAPTER;;;;;\n";
  // A, C and H share the part, B and F the product, and others stand between them. A part number
  // kept from the row before would show at once: D follows C and must have an empty cell.
  for (const auto& row : rows) {
    Ref<QAXICatalogDescription> description = AddDescription(*root, row.name);
    if (row.document) {
      ASSERT_EQ(description->SetDocumentName(U(*row.document)), S_OK);
    }
    // The path cell is taken from what the description itself displays, while the part number and
    // the type come from the table above.
    QAXUnicodeString shown;
    description->GetObjectDisplayName(shown);
    QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeUnset;
    description->GetDescriptionType(type);
    expected += std::string("Parts#") + row.name + ";DESCRIPTION;" + shown.ToUTF8() + ";" +
                row.partNumber + ";;" + (row.document ? "DOCUMENT" : "UNSET") + ";\n";
  }
  EXPECT_EQ(Export(_doc), expected);
}

TEST_F(QAXCatalogExportToCsvPartNumberTest, APartTheUserHasOpenStaysLoaded) {
  const std::string part = SavedDocument("QAXPart", "screw.QAXPart");
  QAXDocument* open = nullptr;
  // Opened before the export, so the export meets a document that is already in the session.
  ASSERT_EQ(QAXDocumentServices::Open(U(part), open), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("parts.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Parts", 1);
  ASSERT_EQ(AddDescription(*root, "Screw")->SetDocumentName(U(part)), S_OK);
  const std::string csv = Export(_doc);
  EXPECT_NE(csv.find(";ISO-4017-M6;;DOCUMENT;"), std::string::npos) << csv;
  QAXDocument* again = nullptr;
  // S_FALSE together with the same pointer shows that the document was neither removed nor loaded
  // a second time.
  EXPECT_EQ(QAXDocumentServices::Open(U(part), again), S_FALSE) << "still loaded";
  EXPECT_EQ(again, open);
}

} // namespace
} // namespace kelvory::test::exporttest
