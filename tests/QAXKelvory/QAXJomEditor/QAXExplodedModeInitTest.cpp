// Exploded mode: initialising a catalog document rewrites the link names of its descriptions for
// the product-data-management database, and only those stored in the vault with the relational
// locator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LinkedDescriptionStandIn.h"
#include "CatalogDocumentTest.h"
#include "QAXLinkNameServices.h"

namespace {

using kelvory::test::CatalogDocumentTest;
using kelvory::test::LibraryFunction;
using kelvory::test::LinkNameOf;
using kelvory::test::NewLinkedItem;
using qax::links::Octets;

// A rewritten database part is this text with the link's target appended: target "F7" gives
// "<DBMS><rdb><ORVCOMMON>ORVCOMMONF7".
const char* const kCommonDatabasePart = "<DBMS><rdb><ORVCOMMON>ORVCOMMON";

// Builds a name from the inside out: the database part goes into the document id, the id into the
// hint, and the hint into the name. Expected and stored names both come from here, so the tests
// can compare whole octet sequences. The checks are EXPECT because ASSERT cannot be used in a
// function that returns a value.
_SEQUENCE_octet LinkName(const std::string& iTarget, const std::string& iStorageTag,
                         const std::string& iDatabasePart) {
  _SEQUENCE_octet docId, hint, name;
  EXPECT_EQ(QAXAssembleDocIdSequence(Octets("ORVANE5"), Octets("CATPart"), Octets("PRT-0042"),
                                     Octets(iDatabasePart), docId),
            S_OK);
  EXPECT_EQ(QAXAssembleHint_B(Octets("DOCID"), docId, Octets("9b1d"), Octets(""), hint), S_OK);
  EXPECT_EQ(
      QAXAssembleName_B(Octets(iTarget), Octets("PartContainer"), Octets(iStorageTag), hint, name),
      S_OK);
  return name;
}

// One stored link and its expected fate; "what" names both the item in the container and the row
// in failure messages.
struct Row {
  const char* what;
  std::string storageTag;
  std::string databasePart;
  bool rewritten;
};

class QAXExplodedModeInitTest : public CatalogDocumentTest {
protected:
  void SetUp() override {
    CatalogDocumentTest::SetUp();
    _entry = kelvory::test::RegisterLinkedDescriptions();
    _setExploded =
        LibraryFunction<void(unsigned char)>("_ZN27QAXCatalogProtectedServices15SetExplodedModeEh");
    _isExploded =
        LibraryFunction<unsigned char()>("_ZN27QAXCatalogProtectedServices14IsExplodedModeEv");
  }
  // The flag outlives the documents, so it is cleared here; left on, it would break a later test
  // in the same process that expects it off at the start. The pointer is tested because this also
  // runs when SetUp stopped early.
  void TearDown() override {
    if (_setExploded)
      _setExploded(0);
    QAXSession::ResetForTests();
    _entry.reset();
    CatalogDocumentTest::TearDown();
  }

  // Runs the document's Init.
  static void Init(QAXDocument* iDocument) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    QAXInit* init = InitOf(iDocument);
    ASSERT_TRUE(init);
    init->Init(false);
    init->Release();
  }

  std::unique_ptr<QAXFillDictionary> _entry;
  void (*_setExploded)(unsigned char) = nullptr;
  unsigned char (*_isExploded)() = nullptr;
};

// The locator "<DBMS><rdb>" is eleven octets long, so the rows try exactly eleven, one fewer, and
// a different text. The tags vary "ORVNLR4" by length and by last character. The first row has to
// stay a rewritten one, since the second run is checked on items[0].
const std::vector<Row> kRows = {
    {"vault, locator and more", "ORVNLR4", "<DBMS><rdb>PRT-0042;rev=B", true},
    {"vault, exactly the locator", "ORVNLR4", "<DBMS><rdb>", true},
    {"vault, ten octets of it", "ORVNLR4", "<DBMS><rdb", false},
    {"vault, another locator", "ORVNLR4", "<DBMS><sql>PRT-0042", false},
    {"vault, no database part", "ORVNLR4", "", false},
    {"six-octet tag", "ORVNLR", "<DBMS><rdb>PRT-0042", false},
    {"eight-octet tag", "ORVNLR4X", "<DBMS><rdb>PRT-0042", false},
    {"other seven-octet tag", "ORVNLR5", "<DBMS><rdb>PRT-0042", false},
    {"file", "FILE", "<DBMS><rdb>PRT-0042", false},
};

TEST_F(QAXExplodedModeInitTest, TheFlagIsOffUntilSetAndStaysSet) {
  ASSERT_TRUE(_setExploded && _isExploded);
  EXPECT_EQ(_isExploded(), 0);
  // A value other than 1 shows that any non-zero reading counts as on, so the check below does not
  // ask for 3 back.
  _setExploded(3);
  EXPECT_NE(_isExploded(), 0);
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  EXPECT_NE(_isExploded(), 0);
}

TEST_F(QAXExplodedModeInitTest, InitRewritesOnlyVaultLinksWithTheRelationalLocator) {
  ASSERT_TRUE(_setExploded && _entry && _entry->IsRegistered());
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  QAXBaseUnknown* container = MemberOf(doc, "catalogContainer");
  ASSERT_TRUE(container);

  std::vector<QAXISpecObject*> items;
  std::vector<_SEQUENCE_octet> stored;
  for (size_t i = 0; i < kRows.size(); ++i) {
    // Each row gets its own target, "F100" for the first and "F108" for the last, so a name
    // written to the wrong item would show up.
    const std::string target = "F" + std::to_string(100 + i);
    stored.push_back(LinkName(target, kRows[i].storageTag, kRows[i].databasePart));
    items.push_back(NewLinkedItem(container, kRows[i].what, stored.back()));
    ASSERT_TRUE(items.back());
  }
  const _SEQUENCE_octet garbage = Octets("not a link name");
  QAXISpecObject* malformed = NewLinkedItem(container, "malformed", garbage);
  QAXISpecObject* unlinked = NewLinkedItem(container, "unlinked", _SEQUENCE_octet());
  QAXISpecObject* bare = NewLinkedItem(container, "bare", _SEQUENCE_octet(), false);
  ASSERT_TRUE(malformed && unlinked && bare);

  // Exploded mode off: Init reads nothing.
  Init(doc);
  for (size_t i = 0; i < kRows.size(); ++i)
    EXPECT_EQ(LinkNameOf(items[i]), stored[i]) << kRows[i].what;

  // The same items serve both runs: unchanged with the flag off, then compared again with it on.
  _setExploded(1);
  Init(doc);
  for (size_t i = 0; i < kRows.size(); ++i) {
    const std::string target = "F" + std::to_string(100 + i);
    // Only the database part differs in a rewritten name; target and storage tag are kept. For the
    // first row "PRT-0042;rev=B" is dropped and "ORVCOMMONF100" ends the new part.
    const _SEQUENCE_octet expected =
        kRows[i].rewritten ? LinkName(target, kRows[i].storageTag, kCommonDatabasePart + target)
                           : stored[i];
    EXPECT_EQ(LinkNameOf(items[i]), expected) << kRows[i].what;
  }
  EXPECT_EQ(LinkNameOf(malformed), garbage);
  EXPECT_TRUE(LinkNameOf(unlinked).IsEmpty());
  // A description without "ExternalObject" is reported and left out.
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:pAttrKey != NULL"));

  // A second run starts from the rewritten database part, which is again of that form.
  Init(doc);
  // The target replaces the old ending and is not added to it, so a repeated Init must not give
  // "F100F100".
  EXPECT_EQ(LinkNameOf(items[0]),
            LinkName("F100", "ORVNLR4", std::string(kCommonDatabasePart) + "F100"));

  for (QAXISpecObject* item : items)
    item->Release();
  for (QAXISpecObject* item : {malformed, unlinked, bare})
    item->Release();
  container->Release();
}

// The rewrite happens when the platform initialises a loaded catalog, and is what gets saved.
TEST_F(QAXExplodedModeInitTest, ALoadedCatalogIsRewrittenOnOpening) {
  ASSERT_TRUE(_setExploded);
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(doc);
  QAXBaseUnknown* container = MemberOf(doc, "catalogContainer");
  ASSERT_TRUE(container);
  // The flag is still off here, so the file is saved with the old database part.
  QAXISpecObject* item =
      NewLinkedItem(container, "member", LinkName("F7", "ORVNLR4", "<DBMS><rdb>PRT-7"));
  ASSERT_TRUE(item);
  item->Release();
  container->Release();
  const std::string path = File("exploded.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(path.c_str())), S_OK);
  ASSERT_EQ(QAXDocumentServices::Remove(doc), S_OK);

  // Set before opening, because this test never calls Init itself: the rewrite has to come from
  // Open.
  _setExploded(1);
  doc = Open(path);
  ASSERT_TRUE(doc);
  container = MemberOf(doc, "catalogContainer");
  ASSERT_TRUE(container);
  QAXIContainer_var members(container);
  container->Release();
  ASSERT_TRUE(members);
  void* found = nullptr;
  ASSERT_EQ(members->FindMember("member", IID_QAXBaseUnknown, &found), S_OK);
  // The smart pointer holds its own reference, so the one handed out by FindMember is released
  // separately.
  QAXISpecObject_var reopened(static_cast<QAXBaseUnknown*>(found));
  static_cast<QAXBaseUnknown*>(found)->Release();
  EXPECT_EQ(LinkNameOf(reopened),
            LinkName("F7", "ORVNLR4", std::string(kCommonDatabasePart) + "F7"));
}

} // namespace
