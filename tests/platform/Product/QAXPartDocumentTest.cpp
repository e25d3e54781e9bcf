// Part, shape and product documents: what New makes, their roots and containers, parameters and
// design tables through the part's publisher, the part's update, its product and templates,
// saved and reopened.
#include <gtest/gtest.h>

#include <memory>

#include "KelvoryTestSupport.h"
#include "PartDocumentKit.h"
#include "QAXIAProduct.h"
#include "QAXIContainer.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIDocRoots.h"
#include "QAXIMuiPartModelEventManagement.h"
#include "QAXIParmPublisher.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPartModelEventLog.h"
#include "QAXSession.h"

using namespace kelvory::test;

namespace {

// A header row and two configurations: 1 is B-10 (10, 12.5, true) and 2 is B-12 (12, 20, false).
// Columns find their parameters by the header names, so a test's parameters must be spelled the
// same way.
const char* const kBolts = "PartNumber;Size;Length;Coated\nB-10;10;12.5;true\nB-12;12;20;false\n";

// PartOf, Children and Shown read a document through its interfaces only, so the same checks serve
// a new document and a reopened one. The event log is cleared beside the session, so entries of an
// earlier test do not count.
class PartDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXPartModelEventLog::Clear();
  }
  void TearDown() override { QAXSession::ResetForTests(); }

  // The part of the document, one reference, or null.
  static QAXBaseUnknown* PartOf(QAXDocument* iDocument) {
    // The path runs from the document to its root container and on to the part. Each step may give
    // null, and a product document, which has no part container, ends in null.
    QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
    QAXBaseUnknown* root = !!init ? init->GetRootContainer("QAXIPrtContainer") : nullptr;
    QAXIPrtContainer_var container(root);
    if (root)
      root->Release();
    return !!container ? container->GetPart() : nullptr;
  }

  // Names of the part's children answering the interface, in order.
  static std::vector<std::string> Children(QAXDocument* iDocument, const char* iInterface) {
    // Without a part the publisher handle stays empty and the result is an empty list, so a caller
    // sees a mismatch of names and not a crash.
    QAXBaseUnknown* part = PartOf(iDocument);
    QAXIParmPublisher_var publisher(part);
    if (part)
      part->Release();
    std::vector<std::string> names;
    QAXListValQAXISpecObject_var children;
    if (!!publisher)
      publisher->GetDirectChildren(iInterface, children);
    for (int i = 1; i <= children.Size(); ++i)
      names.push_back(children[i]->GetName().ToUTF8());
    return names;
  }

  static std::string Shown(QAXDocument* iDocument, const char* iName) {
    QAXBaseUnknown* part = PartOf(iDocument);
    QAXIParmPublisher_var publisher(part);
    if (part)
      part->Release();
    QAXListValQAXISpecObject_var children;
    if (!!publisher)
      publisher->GetDirectChildren("QAXIFepParm", children);
    for (int i = 1; i <= children.Size(); ++i) {
      QAXIFepParm_var parm(children[i]);
      if (!!parm && parm->GetName() == QAXUnicodeString(iName))
        return parm->Show().ToUTF8();
    }
    return "<none>";
  }

  TempDir _dir;
};

TEST_F(PartDocumentTest, NewMakesTheRootContainerWithItsPartOrProduct) {
  const struct {
    const char* type;
    bool hasPart;
  } rows[] = {{"QAXPart", true}, {"QAXShape", true}, {"QAXProduct", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New(row.type, document), S_OK);
    QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
    ASSERT_TRUE(!!init);
    EXPECT_EQ(init->GetRootContainer("QAXIContainer"), nullptr) << "asked by its own name only";
    QAXBaseUnknown* part = PartOf(document);
    EXPECT_EQ(part != nullptr, row.hasPart);
    QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(document));
    // GetDocRoots hands over the list itself, which the caller must delete.
    std::unique_ptr<QAXListValQAXBaseUnknown_var> all(roots->GetDocRoots());
    ASSERT_EQ(all->Size(), 1);
    // In a part document the root is the part, and the product is asked from it; in a product
    // document the root is itself the product.
    if (part) {
      // Pointers to two interfaces of one object may differ, so identity is compared through
      // GetImpl.
      EXPECT_EQ((*all)[1]->GetImpl(), part->GetImpl());
      QAXIPrtPart_var asPart(part);
      QAXBaseUnknown* product = asPart->GetProduct();
      EXPECT_TRUE(!!QAXIAProduct_var(product));
      if (product)
        product->Release();
      part->Release();
    } else {
      EXPECT_TRUE(!!QAXIAProduct_var((*all)[1]));
    }
    QAXIContainerOfDocument_var ofDocument(static_cast<QAXBaseUnknown*>(document));
    QAXIContainer* container = ofDocument->GetSpecContainer();
    ASSERT_NE(container, nullptr);
    container->Release();
  }
}

TEST_F(PartDocumentTest, ParametersAndDesignTableSurviveSaveAndReopen) {
  // Arrange: a part whose parameters are the table's columns.
  QAXDocument* part = NewPart({{"String", "PartNumber", "B-0"},
                               {"Integer", "Size", "8"},
                               {"Real", "Length", "1.5"},
                               {"Boolean", "Coated", "false"}});
  QAXIDesignTable* table = AddTable(part, _dir, "bolts.txt", kBolts);
  ASSERT_NE(table, nullptr);
  // Columns count from 1. Each of the four headers has a parameter of the same name, so no column
  // may be left without one.
  for (int column = 1; column <= 4; ++column) {
    QAXIFepParm* associated = table->GetAssociatedParameter(column);
    EXPECT_NE(associated, nullptr) << column;
    if (associated)
      associated->Release();
  }
  // Configuration 2 is the second data row: PartNumber goes from B-0 to B-12 and Size from 8 to
  // 12, while Coated is false before and after.
  EXPECT_EQ(table->SetCurrentConfiguration(2), S_OK);
  table->Release();
  ASSERT_EQ(SavePart(part, _dir, "bolt.QAXPart"), S_OK);

  // Act
  QAXDocument* reopened = Reopened(part);
  ASSERT_NE(reopened, nullptr);

  // Assert: parameters, then relations; the row's values are held.
  EXPECT_EQ(Children(reopened, "QAXIFepParm"),
            (std::vector<std::string>{"PartNumber", "Size", "Length", "Coated"}));
  // The table is named after its sheet file, without the extension.
  EXPECT_EQ(Children(reopened, "QAXIDesignTable"), std::vector<std::string>{"bolts"});
  EXPECT_EQ(Shown(reopened, "PartNumber"), "B-12");
  EXPECT_EQ(Shown(reopened, "Size"), "12");
  EXPECT_EQ(Shown(reopened, "Coated"), "false");
  QAXBaseUnknown* reopenedPart = PartOf(reopened);
  QAXIPrtPart_var asPart(reopenedPart);
  // No Update was called on the reopened part: the values read back already agree with the chosen
  // configuration.
  EXPECT_EQ(asPart->IsUpToDate(), 1);
  reopenedPart->Release();
}

TEST_F(PartDocumentTest, UpdateReappliesTheConfigurationAParameterLeft) {
  // Only two of the table's four columns have a parameter here; a configuration can be applied all
  // the same.
  QAXDocument* part = NewPart({{"String", "PartNumber", ""}, {"Integer", "Size", ""}});
  QAXIDesignTable* table = AddTable(part, _dir, "bolts.txt", kBolts);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->SetCurrentConfiguration(1), S_OK);
  // Column 2 is Size, which configuration 1 has just set to 10. Valuating it with 99 departs from
  // that row, so the part is out of date until Update puts 10 back.
  QAXIFepParm* size = table->GetAssociatedParameter(2);
  ASSERT_NE(size, nullptr);
  ASSERT_EQ(size->Valuate(99), S_OK);
  QAXBaseUnknown* found = PartOf(part);
  QAXIPrtPart_var asPart(found);
  found->Release();
  EXPECT_EQ(asPart->IsUpToDate(), 0);
  EXPECT_EQ(asPart->Update(), S_OK);
  EXPECT_EQ(asPart->IsUpToDate(), 1);
  // The pointer was taken before the update and reads the new value, so Update changes the
  // parameter in place.
  EXPECT_EQ(size->ValueAsInteger(), 10);
  size->Release();
  table->Release();
}

TEST_F(PartDocumentTest, RemoveChildTakesTheDesignTableOutOfTheDocument) {
  QAXDocument* part = NewPart({{"String", "PartNumber", ""}});
  QAXIDesignTable* table = AddTable(part, _dir, "bolts.txt", kBolts);
  ASSERT_NE(table, nullptr);
  QAXBaseUnknown* found = PartOf(part);
  QAXIParmPublisher_var publisher(found);
  found->Release();
  EXPECT_EQ(publisher->RemoveChild(QAXISpecObject_var(table)), S_OK);
  EXPECT_TRUE(Children(part, "QAXIDesignTable").empty());
  // Taking the table away leaves the parameter it was driving.
  EXPECT_EQ(Children(part, "QAXIFepParm"), std::vector<std::string>{"PartNumber"});
  // The test's own reference keeps the table alive after its removal, so the same object can be
  // passed again and refused.
  EXPECT_EQ(publisher->RemoveChild(QAXISpecObject_var(table)), E_FAIL) << "no longer a child";
  table->Release();
  // Saved after the removal, so the reopened document shows that the table did not go into the
  // file.
  ASSERT_EQ(SavePart(part, _dir, "bolt.QAXPart"), S_OK);
  QAXDocument* reopened = Reopened(part);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(Children(reopened, "QAXIDesignTable").empty());
}

TEST_F(PartDocumentTest, RefusedParametersAddNothing) {
  QAXDocument* part = NewPart({});
  // Three causes of refusal: text that is no integer, an unknown type and text that is no boolean.
  const struct {
    const char* type;
    const char* value;
  } rows[] = {{"Integer", "abc"}, {"NoSuchType", "1"}, {"Boolean", "maybe"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(QAXPartServices::AddParameter(part, row.type, "P", row.value), nullptr);
  }
  // A null result alone would not rule out a parameter left behind, so the children are checked
  // too.
  EXPECT_TRUE(Children(part, "QAXIFepParm").empty());
  QAXDocument* product = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXProduct", product), S_OK);
  // Type and value are good here; what is refused is the product document, which has no part to
  // take the parameter.
  EXPECT_EQ(QAXPartServices::AddParameter(product, "Integer", "P", "1"), nullptr);
  EXPECT_EQ(AddTable(product, _dir, "bolts.txt", kBolts), nullptr);
  EXPECT_EQ(AddTable(part, _dir, "missing/none.txt", ""), nullptr) << "no sheet";
}

TEST_F(PartDocumentTest, TheProductKeepsItsTextsAcrossSave) {
  QAXDocument* part = NewPart({});
  QAXBaseUnknown* found = PartOf(part);
  QAXIPrtPart_var asPart(found);
  found->Release();
  QAXBaseUnknown* product = asPart->GetProduct();
  QAXIAProduct_var identification(product);
  product->Release();
  BSTR text = nullptr;
  QAXUnicodeString("M8-Bolt").ConvertToBSTR(&text);
  EXPECT_EQ(identification->put_PartNumber(text), S_OK);
  // The text is freed right after the put, so the value read later cannot depend on this buffer.
  QAXSysFreeString(text);
  // A null output pointer is answered with an error and not written through.
  EXPECT_EQ(identification->get_Revision(nullptr), E_INVALIDARG);
  // Both handles belong to the document as it was before saving, and they let go before it is
  // reopened.
  identification = NULL_var;
  asPart = NULL_var;
  ASSERT_EQ(SavePart(part, _dir, "bolt.QAXPart"), S_OK);
  QAXDocument* reopened = Reopened(part);
  ASSERT_NE(reopened, nullptr);
  found = PartOf(reopened);
  asPart = found;
  found->Release();
  product = asPart->GetProduct();
  identification = product;
  product->Release();
  BSTR read = nullptr;
  ASSERT_EQ(identification->get_PartNumber(&read), S_OK);
  QAXUnicodeString partNumber;
  // The text is taken over before the BSTR is freed, which get_PartNumber leaves to its caller.
  partNumber.BuildFromBSTR(read);
  QAXSysFreeString(read);
  EXPECT_EQ(partNumber.ToUTF8(), "M8-Bolt");
}

TEST_F(PartDocumentTest, TemplatesAreMembersOfTheRootContainer) {
  QAXDocument* part = NewPart({});
  QAXISpecObject* made = QAXPartServices::AddTemplate(part, "Fixing");
  ASSERT_NE(made, nullptr);
  // The test gives up its reference at once; the root container keeps the template, which is then
  // found by its interface.
  made->Release();
  QAXIContainerOfDocument_var ofDocument(static_cast<QAXBaseUnknown*>(part));
  QAXIContainer* container = ofDocument->GetSpecContainer();
  // The list belongs to the caller and stays usable after the container's reference is released.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> templates(
      container->ListMembers("QAXIDocumentTemplate"));
  container->Release();
  EXPECT_EQ(templates->Size(), 1);
}

TEST_F(PartDocumentTest, APartModifiedNotificationIsRecorded) {
  QAXDocument* part = NewPart({});
  QAXBaseUnknown* found = PartOf(part);
  QAXIMuiPartModelEventManagement_var events(found);
  ASSERT_TRUE(!!events);
  // The argument may be null: the entry still names the part the notification was sent to.
  EXPECT_EQ(events->NotifyPartModified(nullptr), S_OK);
  ASSERT_EQ(QAXPartModelEventLog::GetEntries().size(), 1u);
  EXPECT_EQ(QAXPartModelEventLog::GetEntries()[0].part, found->GetImpl());
  // Released only here, because the comparison above still calls GetImpl on it.
  found->Release();
}

} // namespace
