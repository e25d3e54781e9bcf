// The part number of a description's pointed document: read through the part document's root
// container, its part and its product (doubles stand for part documents), and the document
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
#include "QAXTestComponent.h"

namespace kelvory::test::exporttest {
namespace {

// A double answering one interface with itself; what it hands on is made on demand.
template <class I> class Answering : public I {
public:
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (iIID == I::ClassId()) {
      this->AddRef();
      *oPtr = static_cast<I*>(this);
      return S_OK;
    }
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  }
};

class ProductDouble : public Answering<QAXIAProduct> {
public:
  explicit ProductDouble(const char* iPartNumber) : _partNumber(iPartNumber) {}
  HRESULT get_PartNumber(BSTR* oText) override { return _partNumber.ConvertToBSTR(oText); }
  HRESULT put_PartNumber(BSTR) override { return E_NOTIMPL; }
  HRESULT get_Revision(BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Revision(BSTR) override { return E_NOTIMPL; }
  HRESULT get_Definition(BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Definition(BSTR) override { return E_NOTIMPL; }
  HRESULT get_Nomenclature(BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Nomenclature(BSTR) override { return E_NOTIMPL; }

private:
  QAXUnicodeString _partNumber;
};

class PartDouble : public Answering<QAXIPrtPart> {
public:
  explicit PartDouble(const char* iPartNumber) : _partNumber(iPartNumber) {}
  int IsUpToDate() override { return 1; }
  HRESULT Update() override { return S_OK; }
  QAXBaseUnknown* GetProduct() override { return new ProductDouble(_partNumber); }

private:
  const char* _partNumber;
};

// The root container of a part document; a product document has no part.
class ContainerDouble : public Answering<QAXIPrtContainer> {
public:
  explicit ContainerDouble(const char* iPartNumber) : _partNumber(iPartNumber) {}
  QAXBaseUnknown* GetPart() override { return _partNumber ? new PartDouble(_partNumber) : nullptr; }

private:
  const char* _partNumber;
};

class InitDouble : public Answering<QAXInit> {
public:
  explicit InitDouble(const char* iPartNumber) : _partNumber(iPartNumber) {}
  void Init(bool) override {}
  QAXBaseUnknown* GetRootContainer(const char* iInterface) override {
    return std::string(iInterface) == "QAXIPrtContainer" ? new ContainerDouble(_partNumber)
                                                         : nullptr;
  }

private:
  const char* _partNumber;
};

class QAXCatalogExportToCsvPartNumberTest : public ExportTest {
protected:
  void SetUp() override {
    ExportTest::SetUp();
    _parts = QAXTestRegisterComponent("QAXPart", IID_QAXInit, [](QAXBaseUnknown*) {
      return static_cast<QAXBaseUnknown*>(new InitDouble("ISO-4017-M6"));
    });
    _products = QAXTestRegisterComponent("QAXProduct", IID_QAXInit, [](QAXBaseUnknown*) {
      return static_cast<QAXBaseUnknown*>(new InitDouble(nullptr));
    });
  }
  void TearDown() override {
    _parts.reset();
    _products.reset();
    ExportTest::TearDown();
  }

  // A saved, then removed, document of that type.
  std::string SavedDocument(const char* iType, const char* iFile) {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::New(iType, doc), S_OK);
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

  std::unique_ptr<QAXTestComponent> _parts, _products;
};

TEST_F(QAXCatalogExportToCsvPartNumberTest, APartGivesItsProductsPartNumberAndOtherDocumentsNone) {
  const std::string part = SavedDocument("QAXPart", "screw.QAXPart");
  const std::string product = SavedDocument("QAXProduct", "kit.QAXProduct");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("parts.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Parts", 1);
  ASSERT_EQ(AddDescription(*root, "Screw")->SetDocumentName(U(part)), S_OK);
  ASSERT_EQ(AddDescription(*root, "Kit")->SetDocumentName(U(product)), S_OK);
  ASSERT_EQ(AddDescription(*root, "Gone")->SetDocumentName(U(_dir.File("gone.QAXPart"))), S_OK);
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

TEST_F(QAXCatalogExportToCsvPartNumberTest, APartTheUserHasOpenStaysLoaded) {
  const std::string part = SavedDocument("QAXPart", "screw.QAXPart");
  QAXDocument* open = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(U(part), open), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("parts.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Parts", 1);
  ASSERT_EQ(AddDescription(*root, "Screw")->SetDocumentName(U(part)), S_OK);
  const std::string csv = Export(_doc);
  EXPECT_NE(csv.find(";ISO-4017-M6;;DOCUMENT;"), std::string::npos) << csv;
  QAXDocument* again = nullptr;
  EXPECT_EQ(QAXDocumentServices::Open(U(part), again), S_FALSE) << "still loaded";
  EXPECT_EQ(again, open);
}

} // namespace
} // namespace kelvory::test::exporttest
