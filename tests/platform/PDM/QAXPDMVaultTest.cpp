// The product-data-management stand-in behind "ORVANE5": the vault's index, the identifier
// lookup and the document services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "KelvoryTestSupport.h"
#include "QAXBindInterface.h"
#include "QAXDocEnvManager.h"
#include "QAXILinkableObject.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXIVukDocEnvServices.h"
#include "QAXIVukDocIdLookup.h"
#include "QAXIPDMLog1.h"
#include "QAXISearchDocument.h"
#include "QAXLinkNameServices.h"
#include "QAXPDMLog.h"
#include "QAXPDMVault.h"
#include "QAXSession.h"

using namespace kelvory::test;

namespace {

// Gives each test a fresh session and a vault directory of its own. The lookup and the services
// are two interfaces of the same ORVANE5 environment, so what StorePart puts into the vault is
// found through either.
class PDMVaultTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    // The path is set before the environment is fetched, so that nothing looks for the vault in
    // another directory.
    setenv("QAXPDMVaultPath", _vault.Path().c_str(), 1);
    QAXIDocEnvironment* env = QAXDocEnvManager::GetEnvironment("ORVANE5");
    ASSERT_NE(env, nullptr);
    _lookup = env;
    _services = env;
    // The two handles keep the environment by now, so the reference from GetEnvironment can go.
    env->Release();
    ASSERT_TRUE(!!_lookup);
    ASSERT_TRUE(!!_services);
  }
  void TearDown() override {
    // The handles let go before the session is reset, so neither outlives the session it came
    // from.
    _lookup = NULL_var;
    _services = NULL_var;
    unsetenv("QAXPDMVaultPath");
    QAXSession::ResetForTests();
  }

  // A saved document of that type, stored in the vault under the identifier.
  void StorePart(const char* iIdentifier, const char* iRevision = "A",
                 const char* iType = "QAXPart") {
    QAXDocument* doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New(iType, doc), S_OK) << iType;
    ASSERT_EQ(
        QAXDocumentServices::SaveAs(
            doc, QAXUnicodeString(_files.File(std::string(iIdentifier) + "." + iType).c_str())),
        S_OK);
    // Store refuses a document that has no file, hence the SaveAs before it. The document is
    // removed afterwards, so a test that opens the part has to get it from the vault.
    ASSERT_EQ(QAXPDMVault::Store(doc, iIdentifier, iRevision), S_OK);
    ASSERT_EQ(QAXDocumentServices::Remove(doc), S_OK);
  }

  TempDir _vault;
  TempDir _files;
  QAXIVukDocIdLookup_var _lookup;
  QAXIVukDocEnvServices_var _services;
};

TEST_F(PDMVaultTest, LookupDocIdFindsByIdentifier) {
  StorePart("B-10");
  QAXIDocId* id = nullptr;
  ASSERT_EQ(_lookup->LookupDocId("4142", "B-10", id), S_OK);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->GetIdentifier().ToUTF8(), "B-10");
  EXPECT_EQ(id->GetType().Str(), "QAXPart");
  auto* vaultId = dynamic_cast<QAXDocId*>(id);
  ASSERT_NE(vaultId, nullptr);
  EXPECT_EQ(vaultId->EnvironmentName(), "ORVANE5");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the database part is left open.
  EXPECT_EQ(vaultId->DatabasePart().rfind("<DBMS><rdb>", 0), 0u);
  id->Release();

  // A non-null junk pointer goes in, so the null afterwards must have been written by the failed
  // lookup.
  id = reinterpret_cast<QAXIDocId*>(1);
  EXPECT_EQ(_lookup->LookupDocId("", "B-11", id), E_FAIL);
  EXPECT_EQ(id, nullptr);
}

TEST_F(PDMVaultTest, LookupDocumentsAnswersByHowManyWereFound) {
  StorePart("B-10");
  StorePart("B-12");
  struct Row {
    std::initializer_list<const char*> ids;
    HRESULT result;
    int names;
  };
  // All found gives S_OK, some found S_FALSE and none found E_FAIL; an empty request counts as
  // none found. For "B-10" with "none", one name comes back: a missing identifier leaves no gap in
  // the list.
  const Row rows[] = {{{"B-10", "B-12"}, S_OK, 2},
                      {{"B-10", "none"}, S_FALSE, 1},
                      {{"none"}, E_FAIL, 0},
                      {{}, E_FAIL, 0}};
  for (const Row& row : rows) {
    QAXListValQAXUnicodeString ids, revisions;
    for (const char* id : row.ids) {
      ids.Append(id);
      // The lists run in parallel, one revision for each identifier; "---" asks for the latest.
      revisions.Append("---");
    }
    QAXListVal<_SEQUENCE_octet> names;
    EXPECT_EQ(_services->LookupDocuments(ids, revisions, names, "Document"), row.result)
        << ids.Size();
    ASSERT_EQ(names.Size(), row.names);
    // These lists are indexed from 1 to Size, so the upper bound is included.
    for (int i = 1; i <= names.Size(); ++i) {
      qax::links::ParsedName parsed;
      ASSERT_TRUE(qax::links::Parse(names[i], parsed));
      EXPECT_EQ(parsed.storage, "ORVNLR4");
      EXPECT_EQ(parsed.environment, "ORVANE5");
    }
  }
}

// Vault links bind by type and identifier: a database part rewritten elsewhere still binds.
TEST_F(PDMVaultTest, VaultLinksBindToTheVaultsDocument) {
  StorePart("B-10");
  struct Row {
    const char* identifier;
    const char* database;
    bool binds;
  };
  // The last row is formed like the first, but B-11 was never stored, so binding must give null.
  const Row rows[] = {{"B-10", "<DBMS><rdb><VAULT>B-10", true},
                      {"B-10", "<DBMS><rdb><ORVCOMMON>ORVCOMMONo", true},
                      {"B-11", "<DBMS><rdb><VAULT>B-11", false}};
  for (const Row& row : rows) {
    const _SEQUENCE_octet name =
        qax::links::Make("o", "", "ORVANE5", "QAXPart", row.identifier, row.database);
    QAXBaseUnknown* bound = QAXBindInterface_B(name, "QAXILinkableObject");
    EXPECT_EQ(bound != nullptr, row.binds) << row.identifier << " " << row.database;
    if (!bound)
      continue;
    // The cast relies on the binder having been asked for this very interface by name.
    QAXDocument* doc = static_cast<QAXILinkableObject*>(bound)->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::filesystem::path(doc->StorageName().ToUTF8()).filename(), "B-10.QAXPart");
    bound->Release();
  }
}

TEST_F(PDMVaultTest, OpenPartByPartNumber) {
  StorePart("B-10");
  // P-1 is in the vault too, so its failure below comes from its type and not from a missing
  // entry.
  StorePart("P-1", "A", "QAXProduct");
  QAXBaseUnknown* product = nullptr;
  QAXDocument* doc = nullptr;
  EXPECT_EQ(_services->OpenPartAndDocumentFromV_ID("B-10", product, doc), S_OK);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetType().Str(), "QAXPart");
  // The product may be null even on success; if there is one, it carries a reference to release.
  if (product)
    product->Release();
  QAXDocument* again = nullptr;
  // The first call left the document open, so this one answers S_FALSE and gives the same document
  // again.
  EXPECT_EQ(_services->OpenPartAndDocumentFromV_ID("B-10", product, again), S_FALSE);
  EXPECT_EQ(again, doc);
  if (product)
    product->Release();
  EXPECT_EQ(_services->OpenPartAndDocumentFromV_ID("P-1", product, doc), E_FAIL) << "not a part";
  // Until this call doc held the part opened above, so null shows that a failure clears the
  // output.
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(product, nullptr);
}

TEST_F(PDMVaultTest, StoreRefusesUnusableIdentifiers) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", doc), S_OK);
  EXPECT_EQ(QAXPDMVault::Store(doc, "B-10", "A"), E_FAIL) << "never saved";
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(_files.File("p.QAXPart").c_str())),
            S_OK);
  // The document has a file now, so each refusal is due to the identifier alone: empty, a dot
  // name, a slash of either kind or a tab.
  for (const char* id : {"", ".", "..", "../x", "a/b", "a\\b", "a\tb"})
    EXPECT_EQ(QAXPDMVault::Store(doc, id, "A"), E_FAIL) << id;
  // The revision is checked as well; B-10 itself is a usable identifier.
  EXPECT_EQ(QAXPDMVault::Store(doc, "B-10", "../A"), E_FAIL);
  QAXPDMVault::Entry entry;
  // A refused Store must leave no index entry: B-10 was tried twice, once without a file and once
  // with a bad revision.
  EXPECT_FALSE(QAXPDMVault::Find("B-10", "---", nullptr, entry));
}

TEST_F(PDMVaultTest, LatestRevisionIsTheLastIndexed) {
  StorePart("B-10", "A");
  // The second revision is added beside the first: "---" now gives B, while A can still be asked
  // for by name.
  StorePart("B-10", "B");
  QAXPDMVault::Entry entry;
  ASSERT_TRUE(QAXPDMVault::Find("B-10", "---", nullptr, entry));
  EXPECT_EQ(entry.revision, "B");
  ASSERT_TRUE(QAXPDMVault::Find("B-10", "A", nullptr, entry));
  EXPECT_EQ(entry.revision, "A");
  // A revision that was never stored is not replaced by the latest one.
  EXPECT_FALSE(QAXPDMVault::Find("B-10", "C", nullptr, entry));
}

TEST_F(PDMVaultTest, TheVaultFindsAPartByNameAndTheFileEnvironmentNothing) {
  StorePart("B-10");
  // The search is one more interface of the same environment, reached through the services handle.
  QAXISearchDocument_var search(_services);
  ASSERT_TRUE(!!search);
  QAXBaseUnknown* item = nullptr;
  ASSERT_EQ(search->SearchByName("B-10", item), S_OK);
  QAXILinkableObject_var linkable(item);
  ASSERT_TRUE(!!linkable);
  EXPECT_EQ(linkable->GetDocument()->GetType(), "QAXPart");
  item->Release();
  // The pointer still holds the released item, so the null below must come from the failed search.
  EXPECT_EQ(search->SearchByName("B-99", item), E_FAIL);
  EXPECT_EQ(item, nullptr);

  QAXIDocEnvironment* file = QAXDocEnvManager::GetEnvironment("File");
  QAXISearchDocument_var none(file);
  file->Release();
  ASSERT_TRUE(!!none);
  EXPECT_EQ(none->SearchByName("B-10", item), E_FAIL);
  EXPECT_EQ(item, nullptr);
}

TEST_F(PDMVaultTest, TheLogRecordsWhatItIsGiven) {
  // The log is reached through static calls and the fixture does not empty it, so the test does so
  // before and after its use.
  QAXPDMLog::Clear();
  QAXIPDMLog1_var log(_services);
  ASSERT_TRUE(!!log);
  EXPECT_EQ(log->Log(_services, 2, ""), S_OK);
  ASSERT_EQ(QAXPDMLog::GetEntries().size(), 1u);
  EXPECT_EQ(QAXPDMLog::GetEntries()[0].operation, 2);
  EXPECT_EQ(QAXPDMLog::GetEntries()[0].kind, 2);
  QAXPDMLog::Clear();
}

TEST_F(PDMVaultTest, SavingUnderAVaultIdentifierStoresAndIndexesTheFile) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", doc), S_OK);
  QAXDocId* id = new QAXDocId("ORVANE5", "QAXPart", QAXUnicodeString("B-20"), "");
  EXPECT_EQ(QAXDocumentServices::SaveAs(doc, id), E_FAIL) << "a document without a file";
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(_files.File("b20.QAXPart").c_str())),
            S_OK);
  EXPECT_EQ(QAXDocumentServices::SaveAs(doc, id), S_OK);
  // The identifier was made with new, so its first reference is the test's to release.
  id->Release();
  QAXPDMVault::Entry entry;
  ASSERT_TRUE(QAXPDMVault::Find("B-20", "---", "QAXPart", entry));
  EXPECT_TRUE(std::filesystem::exists(entry.file));
  EXPECT_EQ(doc->StorageName().ToUTF8(), _files.File("b20.QAXPart"))
      << "the document keeps its file";
}

} // namespace
