// Design tables on small files of a private directory, a catalog document for the cache, and a
// stand-in design table whose sheet is missing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCache.h"
#include "../../../../QAXKelvory/QAXPevContainer/src/dtcache/QAXPevDTCacheItem.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXGlobalFunctions.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXParmDictionary.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

namespace kelvory::test::dtcache {

// Prepares what the design table cache tests work on and gives back the references they take. A
// test usually writes a table text with Write, opens it with Table and asks ItemOf for its cache
// item, which is released when the Item goes out of scope. SheetlessTable takes the place of a
// real table when the sheet must be missing, and CopiesIn counts the tables kept in a document.
// The session is shared by all tests, so the fixture resets it before and after each one.
struct ItemReleaser {
  void operator()(QAXPevDTCacheItem* iItem) const { iItem->Release(); }
};
using Item = std::unique_ptr<QAXPevDTCacheItem, ItemReleaser>;

// Takes over the reference that the cache hands out, so callers must not release the item
// themselves. A missing item is recorded as a failure and gives an empty Item, for which the
// releaser is not called.
inline Item ItemOf(QAXIDesignTable& iTable) {
  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(iTable, item);
  EXPECT_NE(item, nullptr);
  return Item(item);
}

// A table whose sheet cannot be had: GetSheet answers null, the column names are given.
class SheetlessTable : public QAXIDesignTable {
public:
  explicit SheetlessTable(std::initializer_list<const char*> iNames) {
    for (const char* name : iNames)
      _names.Append(QAXUnicodeString(name));
  }
  QAXIFepSheet* GetSheet() override { return nullptr; }
  // The list belongs to the table and can be used only while the table lives.
  const QAXListValQAXUnicodeString* GetColumnNames() override { return &_names; }
  QAXUnicodeString GetCell(int, int) override { return QAXUnicodeString(); }
  QAXIFepParm* GetAssociatedParameter(int) override { return nullptr; }
  QAXIFepType* GetColumnType(int) override { return nullptr; }
  HRESULT AssociateColumn(int, QAXIFepParm*) override { return E_FAIL; }
  int GetCurrentConfiguration() override { return 0; }
  HRESULT SetCurrentConfiguration(int) override { return E_FAIL; }
  QAXFep::Boolean ReloadSheet(QAXFep::Boolean, void*) override { return QAXFep::False; }

private:
  QAXListValQAXUnicodeString _names;
};

class DTCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
  }
  void TearDown() override { QAXSession::ResetForTests(); }

  // Returns the full path to pass on to Table. Calls that give the same name write to the same
  // path, so a test that needs two tables must name them.
  std::string Write(const std::string& iText, const char* iName = "table.txt") {
    const std::string path = dir.File(iName);
    WriteFile(path, iText);
    return path;
  }

  // A volatile design table on the file; the handle holds the only reference.
  static QAXIDesignTable_var Table(const std::string& iPath) {
    QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    // The handle takes a reference of its own, so the one that came with the factory can be given
    // back at once.
    QAXIFepRelationFactory_var relations(factory);
    factory->Release();
    QAXIDesignTable* made = relations->CreateDesignTable("Table", "", iPath.c_str(), 0, 0);
    EXPECT_NE(made, nullptr) << iPath;
    QAXIDesignTable_var table(made);
    // The same exchange for the table: the handle has added its reference, and the one from the
    // creation is dropped. After a failed creation there is nothing to release and the handle is
    // empty.
    if (made)
      made->Release();
    return table;
  }

  QAXDocument* NewDocument() {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    return doc;
  }

  // Members of the document's container "QAXCatalogDT"; -1 when it has none.
  static int CopiesIn(QAXDocument* iDocument) {
    QAXIContainer* compound = iDocument->GetCompoundContainer();
    void* found = nullptr;
    compound->FindMember("QAXCatalogDT", IID_QAXIContainer, &found);
    compound->Release();
    // A missing container gives -1 and one without tables gives 0, so a test can tell whether the
    // container was ever made.
    if (!found)
      return -1;
    auto* container = static_cast<QAXIContainer*>(found);
    // The list returned is owned by the caller and is deleted with this pointer, so the container
    // can be released before the size is read.
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
        container->ListMembers("QAXIDesignTable"));
    container->Release();
    return members ? members->Size() : 0;
  }

  TempDir dir;
};

} // namespace kelvory::test::dtcache
