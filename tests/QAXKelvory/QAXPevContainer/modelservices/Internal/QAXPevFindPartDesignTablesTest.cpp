// The design tables of a publisher, with and without a "PartNumber" column, appended or not.
#include <memory>
#include <vector>

#include "../../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCache.h"
#include "KelvoryCatalogFixture.h"
#include "ModelServicesFixture.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIParmPublisher.h"
#include "QAXListValQAXBaseUnknown_var.h"

using namespace kelvory::test;
using namespace kelvory::test::modelsvc;

namespace {

// A publisher of the features it is given, in order.
class PublisherStandIn : public QAXIParmPublisher {
public:
  // Follows the COM rule: the pointer handed out carries a reference that the caller must release.
  // Other interfaces are left to the base class.
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == IID_QAXIParmPublisher) {
      AddRef();
      *oPtr = static_cast<QAXIParmPublisher*>(this);
      return S_OK;
    }
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  }
  HRESULT Append(const QAXISpecObject_var& iChild) override {
    _children.Append(iChild);
    return S_OK;
  }
  HRESULT RemoveChild(const QAXISpecObject_var&) override { return E_FAIL; }
  // Adds to the list without emptying it. A child counts when it answers the named interface; the
  // reference gained by asking is released at once, because the list takes the child itself and
  // not the answer.
  void GetDirectChildren(const char* iInterfaceName,
                         QAXListValQAXISpecObject_var& ioChildren) override {
    for (int i = 1; i <= _children.Size(); ++i) {
      void* answer = nullptr;
      if (SUCCEEDED(_children[i]->QueryInterface(iInterfaceName, &answer))) {
        static_cast<QAXBaseUnknown*>(answer)->Release();
        ioChildren.Append(_children[i]);
      }
    }
  }
  void GetAllChildren(const char* iInterfaceName,
                      QAXListValQAXISpecObject_var& ioChildren) override {
    GetDirectChildren(iInterfaceName, ioChildren);
  }
  unsigned char AllowUserAppend() const override { return 1; }
  QAXIContainer_var GetContainer() override { return NULL_var; }
  HRESULT VisitChildren(QAXIVisitor*, int) override { return E_NOTIMPL; }

private:
  QAXListValQAXISpecObject_var _children;
};

// Holds a catalog document, the factory that makes design tables in it, and a publisher that
// starts empty and is filled by AddTable.
class FindPartDesignTablesTest : public ModelServicesTest {
protected:
  void SetUp() override {
    ModelServicesTest::SetUp();
    ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
    ASSERT_NO_FATAL_FAILURE(MakeRelationsContainer(_doc, _relations));
    auto* publisher = new PublisherStandIn;
    _publisher = publisher;
    // Drops the reference from creation, leaving the one held by _publisher as the owner.
    publisher->Release();
  }
  // Both handles are let go before the base class resets the session to which the document
  // belongs.
  void TearDown() override {
    _publisher = NULL_var;
    _relations = NULL_var;
    ModelServicesTest::TearDown();
  }

  // A design table on a new file of that text, made a child of the publisher.
  QAXIDesignTable_var AddTable(const char* iName, const std::string& iText) {
    // The file is named after the table, so two tables of the same name in one test would share
    // and overwrite one file.
    const std::string path = dir.File(std::string(iName) + ".txt");
    WriteFile(path, iText);
    QAXIDesignTable* made = _relations->CreateDesignTable(iName, "", path.c_str(), 0, 0);
    EXPECT_NE(made, nullptr) << iName;
    QAXIDesignTable_var table(made);
    if (made)
      made->Release();
    _publisher->Append(QAXISpecObject_var(table));
    return table;
  }

  // Aliases of the tables of the list, in order.
  static std::vector<std::string> NamesOf(QAXListValQAXBaseUnknown_var* iTables) {
    std::vector<std::string> names;
    // A null list gives no names, so a search that made no list compares equal to an empty one.
    for (int i = 1; iTables && i <= iTables->Size(); ++i) {
      QAXISpecObject_var feature((*iTables)[i]);
      names.push_back(feature ? feature->GetName().ToUTF8() : "?");
    }
    return names;
  }

  QAXDocument* _doc = nullptr;
  QAXIFepRelationFactory_var _relations;
  QAXIParmPublisher_var _publisher;
};

using NameList = std::vector<std::string>;

TEST_F(FindPartDesignTablesTest, WithAndWithoutPartNumberColumn) {
  AddTable("Sizes", "Size;Name\n10;a\n");
  AddTable("Bolts", "Name;PartNumber\nb;B-10\n");
  struct Row {
    int withPartNumberOnly;
    HRESULT result;
    NameList names;
  };
  // Without the condition both tables come back in the order they were added. With it "Sizes"
  // drops out, since its header has only Size and Name.
  const Row rows[] = {{0, S_OK, {"Sizes", "Bolts"}}, {1, S_OK, {"Bolts"}}};
  for (const Row& row : rows) {
    QAXListValQAXBaseUnknown_var* tables = nullptr;
    QAXUnicodeString message;
    EXPECT_EQ(FindPartDesignTables(QAXBaseUnknown_var(_publisher), row.withPartNumberOnly, tables,
                                   message, 0),
              row.result);
    // The search was given a null pointer and made the list itself, so the caller has to delete
    // it.
    std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(tables);
    EXPECT_EQ(NamesOf(tables), row.names) << row.withPartNumberOnly;
    EXPECT_TRUE(message.IsEmpty());
  }
}

TEST_F(FindPartDesignTablesTest, NoTableWithPartNumberKeepsTheListWhenAppending) {
  AddTable("Sizes", "Size;Name\n10;a\n");
  const QAXIDesignTable_var earlier = AddTable("Earlier", "PartNumber\nE-1\n");
  struct Row {
    int append;
    NameList names;
  };
  // The search fails in both rows, but appending keeps "Earlier" in the list, while not appending
  // leaves the given list empty.
  const Row rows[] = {{1, {"Earlier"}}, {0, {}}};
  for (const Row& row : rows) {
    PublisherStandIn* only = new PublisherStandIn;
    QAXIParmPublisher_var publisher(only);
    only->Release();
    QAXListValQAXISpecObject_var sizes;
    _publisher->GetDirectChildren("QAXIDesignTable", sizes);
    // Only the first table, "Sizes", goes to this second publisher. "Earlier" has the wanted
    // column, and the search would succeed if it were a child here.
    publisher->Append(sizes[1]);
    auto tables = std::make_unique<QAXListValQAXBaseUnknown_var>();
    tables->Append(QAXBaseUnknown_var(earlier));
    QAXListValQAXBaseUnknown_var* given = tables.get();
    QAXUnicodeString message;
    EXPECT_EQ(FindPartDesignTables(QAXBaseUnknown_var(publisher), 1, given, message, row.append),
              E_FAIL);
    // Even on failure the caller's list is neither replaced nor deleted, so the unique_ptr still
    // owns it.
    EXPECT_EQ(given, tables.get());
    EXPECT_EQ(NamesOf(given), row.names) << row.append;
    EXPECT_EQ(Text(message), PevText("DTWithoutPartNumber.ErrorMessage"));
  }
}

TEST_F(FindPartDesignTablesTest, NoPublisherOrNoTable) {
  QAXListValQAXBaseUnknown_var* tables = nullptr;
  QAXUnicodeString message;
  // A missing publisher and a publisher without tables both fail, but with different messages, and
  // neither leaves a list to delete.
  EXPECT_EQ(FindPartDesignTables(NULL_var, 0, tables, message, 0), E_FAIL);
  EXPECT_EQ(Text(message), PevText("InternalError"));
  EXPECT_EQ(tables, nullptr);
  EXPECT_EQ(FindPartDesignTables(QAXBaseUnknown_var(_publisher), 0, tables, message, 0), E_FAIL);
  EXPECT_EQ(Text(message), PevText("DesignTableFound.ErrorMessage"));
  EXPECT_EQ(tables, nullptr);
  // Makes sure the message text exists; otherwise the comparison above could pass with two empty
  // texts.
  EXPECT_FALSE(PevText("DesignTableFound.ErrorMessage").empty());
}

TEST_F(FindPartDesignTablesTest, TablesTakenWithoutConditionAreCached) {
  QAXDocument* cacheDocument = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", cacheDocument), S_OK);
  QAXPevDTCache cache;
  // The cache gets a document of its own and must be ready before the search, which is never
  // handed the cache.
  ASSERT_EQ(cache.Init(*cacheDocument), S_OK);
  AddTable("Bolts", "Name;PartNumber\nb;B-10\n");
  QAXListValQAXBaseUnknown_var* tables = nullptr;
  QAXUnicodeString message;
  ASSERT_EQ(FindPartDesignTables(QAXBaseUnknown_var(_publisher), 0, tables, message, 0), S_OK);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(tables);
  QAXIContainer* compound = cacheDocument->GetCompoundContainer();
  void* found = nullptr;
  // The copies are looked for in the cache's document, not in the one where "Bolts" was made, so
  // finding the container there shows that the search filled the cache.
  compound->FindMember("QAXCatalogDT", IID_QAXIContainer, &found);
  compound->Release();
  ASSERT_NE(found, nullptr);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> copies(
      static_cast<QAXIContainer*>(found)->ListMembers("QAXIDesignTable"));
  // Gives back the reference that came with the container, once its members have been listed.
  static_cast<QAXBaseUnknown*>(found)->Release();
  // One table was taken, so exactly one copy is expected.
  EXPECT_EQ(copies->Size(), 1);
}

} // namespace
