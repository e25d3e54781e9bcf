// The design tables of a part document found by the protected services: only tables with a
// "PartNumber" column, of a type whose members can be resolved; a document that holds none is let
// go as it was found.
#include <gtest/gtest.h>

#include <memory>

#include "KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "PartDocumentKit.h"
#include "QAXDocumentLocks.h"
#include "QAXError.h"
#include "QAXFmuServices.h"
#include "QAXIDocId.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXMsgCatalog.h"
#include "QAXSession.h"

namespace {

using namespace kelvory::test;

using FindFn = HRESULT(QAXListValQAXBaseUnknown_var*&, QAXIDocId*, int, int, QAXUnicodeString*);

// SetUp and TearDown both reset the session, so a document left open by one test cannot be taken
// for one that the next test's call loaded.
class DesignTablesInDocTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    KelvoryLoaded::SetUp();
    // The mangled name spells out the parameter types but not the return type. FindFn and this
    // string have to be changed together, as the compiler cannot compare them.
    _find = LibraryFunction<FindFn>("_ZN27QAXCatalogProtectedServices21FindDesignTablesInDocERP28Q"
                                    "AXListValQAXBaseUnknown_varP9QAXIDocIdiiP16QAXUnicodeString");
  }
  // The session goes first: its documents hold extensions of the library.
  void TearDown() override {
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  // A saved part, removed from the session, with a design table per text.
  std::string Part(const char* iFile, std::initializer_list<const char*> iTables) {
    // The sheets are named after the part file and a running number, so two.QAXPart gets
    // two.QAXPart1.txt to two.QAXPart3.txt. Removing the part after saving matters: the call under
    // test then has to load it from its file.
    QAXDocument* part = NewPart({});
    int n = 0;
    for (const char* text : iTables) {
      const std::string sheet = std::string(iFile) + std::to_string(++n) + ".txt";
      QAXIDesignTable* table = AddTable(part, _dir, sheet.c_str(), text);
      EXPECT_NE(table, nullptr);
      if (table)
        table->Release();
    }
    EXPECT_EQ(SavePart(part, _dir, iFile), S_OK);
    EXPECT_EQ(QAXDocumentServices::Remove(part), S_OK);
    return _dir.File(iFile);
  }

  // A count of -1 means that no list was handed out, which a plain 0 would hide. The id stays null
  // when none could be made for the path, and the call is then tried with null. The list belongs
  // to the caller and is deleted here after its size is read.
  HRESULT Find(const std::string& iPath, int iLock, int& oCount, QAXUnicodeString* oMessage) {
    QAXIDocId* id = nullptr;
    QAXFmuServices::RetreiveId(iPath.c_str(), id);
    QAXListValQAXBaseUnknown_var* tables = nullptr;
    const HRESULT hr = _find(tables, id, 1, iLock, oMessage);
    if (id)
      id->Release();
    oCount = tables ? tables->Size() : -1;
    delete tables;
    return hr;
  }

  static QAXDocument* Loaded(const std::string& iPath) {
    QAXDocument* document = nullptr;
    QAXFmuServices::GetDocumentInSession(iPath.c_str(), document);
    return document;
  }

  TempDir _dir;
  FindFn* _find = nullptr;
};

TEST_F(DesignTablesInDocTest, OnlyTablesWithAPartNumberColumnAreFoundAndTheirPartStays) {
  // The second of the three sheets has no PartNumber column, so 2 is the expected count. The third
  // shows that the column alone is enough.
  const std::string part =
      Part("two.QAXPart", {"PartNumber;Size\nB-1;1\n", "Size;Length\n1;2\n", "PartNumber\nX\n"});
  int count = 0;
  EXPECT_EQ(Find(part, 1, count, nullptr), S_OK);
  EXPECT_EQ(count, 2);
  QAXDocument* document = Loaded(part);
  ASSERT_NE(document, nullptr);
  // With iLock 1 a successful call leaves its lock on the part, so the test has to give it back.
  EXPECT_EQ(document->GetLockCount(), 1);
  QAXUnLockDocument(document);
}

TEST_F(DesignTablesInDocTest, APartWithoutSuchTableIsLetGoAsItWasFound) {
  const std::string part = Part("none.QAXPart", {"Size;Length\n1;2\n"});
  int count = 0;
  QAXUnicodeString message;
  EXPECT_EQ(Find(part, 1, count, &message), E_FAIL);
  EXPECT_EQ(message.ToUTF8(), QAXMsgCatalog::BuildMessage(
                                  "QAXPevMsg", "DTWithoutPartNumber.ErrorMessage", nullptr, 0, "")
                                  .ToUTF8());
  EXPECT_EQ(Loaded(part), nullptr) << "loaded by the call, removed again";

  // Already open in the session, it stays, and this call's lock goes.
  QAXDocument* open = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(part.c_str(), open), S_OK);
  EXPECT_EQ(Find(part, 1, count, nullptr), E_FAIL);
  EXPECT_EQ(Loaded(part), open);
  EXPECT_EQ(open->GetLockCount(), 0);
}

TEST_F(DesignTablesInDocTest, ADocumentOfAnotherTypeOrNoneCannotBeLoaded) {
  QAXDocument* catalog = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", catalog), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(catalog, _dir.File("c.catalog").c_str()), S_OK);
  int count = 0;
  // One path exists but is no part, the other does not exist; both must end in the same error.
  for (const std::string& path : {_dir.File("c.catalog"), _dir.File("missing.QAXPart")}) {
    SCOPED_TRACE(path);
    // Cleared in each pass, so that the second path cannot pass on the error left by the first.
    QAXError::ClearLastError();
    EXPECT_EQ(Find(path, 0, count, nullptr), E_FAIL);
    QAXError* last = QAXError::QAXGetLastError();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetMsgId() == "LoadPartDocument.ErrorMessage");
    last->Release();
  }
}

} // namespace
