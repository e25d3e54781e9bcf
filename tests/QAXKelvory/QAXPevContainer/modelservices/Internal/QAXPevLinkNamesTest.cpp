// Octets as hexadecimal text, and vault link names made generic.
#include "ModelServicesFixture.h"
#include "QAXLinkNameServices.h"
#include "QAXPDMVault.h"

using namespace kelvory::test;
using namespace kelvory::test::modelsvc;

namespace {

_SEQUENCE_octet Octets(const std::string& iText) {
  return qax::links::Octets(iText);
}

// A link name of feature "F12" in container "cont" with that storage tag, whose docid names the
// vault's document iIdentifier with that database part.
_SEQUENCE_octet VaultName(const std::string& iStorage, const std::string& iDatabase,
                          const std::string& iIdentifier, const std::string& iTarget = "F12") {
  // The three calls feed one another: the docid goes into a hint of kind DOCID, and that hint goes
  // into the name. The two empty sequences leave the other hint parts blank.
  _SEQUENCE_octet docid, hint, name;
  QAXAssembleDocIdSequence(Octets("ORVANE5"), Octets("QAXPart"), Octets(iIdentifier),
                           Octets(iDatabase), docid);
  QAXAssembleHint_B(Octets("DOCID"), docid, _SEQUENCE_octet(), _SEQUENCE_octet(), hint);
  // Target "o" goes with an empty container, the shape a rewritten name has in the tests below.
  // With the default target the name reads as "F12" in "cont".
  QAXAssembleName_B(Octets(iTarget), Octets(iTarget == "o" ? "" : "cont"), Octets(iStorage), hint,
                    name);
  return name;
}

TEST(QAXPevOctetsToHexStringTest, TwoUpperCaseDigitsPerOctet) {
  struct Row {
    std::vector<unsigned char> octets;
    const char* text;
  };
  // 171 is 10 * 16 + 11 and so gives "AB". The octets 0 and 0x0F show that a leading zero digit is
  // kept, and that a zero octet does not end the text.
  const Row rows[] = {{{0, 171, 255}, "00ABFF"}, {{}, ""}, {{0x0F, 0x10, 0x7F}, "0F107F"}};
  for (const Row& row : rows) {
    const _SEQUENCE_octet octets(row.octets.data(), (unsigned int)row.octets.size());
    EXPECT_EQ(OctetsToHexString(octets).ToUTF8(), row.text);
  }
}

class QAXPevNormalizePDMLinkNameTest : public ModelServicesTest {
protected:
  void SetUp() override {
    ModelServicesTest::SetUp();
    // The variable changes what mode 0 does, so a value inherited from the calling shell must not
    // reach the tests.
    unsetenv("QAXAL_ORVANE5");
    QAXDocument* part = NewPart(dir.File("b10.QAXPart"));
    // B-10 is the one identifier this fixture stores, which is what makes B-99 a miss in the table
    // below.
    ASSERT_EQ(QAXPDMVault::Store(part, "B-10", "A"), S_OK);
  }
  // The variable is cleared here as well, because a failed ASSERT can leave the table loop while
  // it is still set.
  void TearDown() override {
    unsetenv("QAXAL_ORVANE5");
    ModelServicesTest::TearDown();
  }
};

// A name is rewritten when the storage tag is exactly ORVNLR4, the database part begins with the
// locator in that letter case, and the vault finds the identifier. "<DBMS><rdb>" is 6 + 5 = 11
// octets, so the rows with 10 fall just short. Mode 0 without the variable also needs the named
// object, and "F12" does not exist in the stored part.
TEST_F(QAXPevNormalizePDMLinkNameTest, OnlyVaultNamesWithTheRelationalLocatorAreRewritten) {
  struct Row {
    const char* storage;
    const char* database;
    const char* identifier;
    int mode;
    bool variable;
    bool rewritten;
    const char* why;
  };
  const Row rows[] = {
      {"ORVNLR4", "<DBMS><rdb><VAULT>B-10", "B-10", 1, false, true, "vault name"},
      {"ORVNLR4", "<DBMS><rdb>", "B-10", 1, false, true, "locator of exactly 11 octets"},
      {"ORVNLR4", "<DBMS><rdb", "B-10", 1, false, false, "10 octets"},
      {"ORVNLR4", "<DBMS><rd>", "B-10", 1, false, false, "10 octets, other text"},
      {"ORVNLR4", "<dbms><rdb><VAULT>B-10", "B-10", 1, false, false, "another locator"},
      {"ORVNLR4X", "<DBMS><rdb><VAULT>B-10", "B-10", 1, false, false, "8-octet storage tag"},
      {"ORVNLR", "<DBMS><rdb><VAULT>B-10", "B-10", 1, false, false, "6-octet storage tag"},
      {"FILE", "<DBMS><rdb><VAULT>B-10", "B-10", 1, false, false, "file storage"},
      {"ORVNLR4", "<DBMS><rdb><VAULT>B-99", "B-99", 1, false, false, "the vault finds nothing"},
      {"ORVNLR4", "<DBMS><rdb><VAULT>B-10", "B-10", 0, true, true, "mode 0 with QAXAL_ORVANE5"},
      {"ORVNLR4", "<DBMS><rdb><VAULT>B-10", "B-10", 0, false, false, "mode 0: no such object"},
  };
  for (const Row& row : rows) {
    // The environment outlives a row, so both branches are needed to keep one row's value from the
    // next.
    if (row.variable)
      setenv("QAXAL_ORVANE5", "1", 1);
    else
      unsetenv("QAXAL_ORVANE5");
    const _SEQUENCE_octet original = VaultName(row.storage, row.database, row.identifier);
    _SEQUENCE_octet name = original;
    EXPECT_EQ(NormalizePDMLinkName(name, row.mode), S_OK) << row.why;
    // A name left alone also answers S_OK, so the result cannot tell the two cases apart and the
    // octets are compared instead.
    if (!row.rewritten) {
      EXPECT_TRUE(name == original) << row.why;
      continue;
    }
    qax::links::ParsedName parsed;
    ASSERT_TRUE(qax::links::Parse(name, parsed)) << row.why;
    // The target "F12" in "cont" is replaced by the document's own "o" without a container, while
    // the docid still names B-10 in the vault.
    EXPECT_EQ(parsed.target, "o") << row.why;
    EXPECT_EQ(parsed.container, "") << row.why;
    EXPECT_EQ(parsed.storage, "GenericLocate") << row.why;
    EXPECT_EQ(parsed.hintKind, "DOCID") << row.why;
    EXPECT_EQ(parsed.environment, "ORVANE5") << row.why;
    EXPECT_EQ(parsed.identifier, "B-10") << row.why;
  }
}

TEST_F(QAXPevNormalizePDMLinkNameTest, ModeZeroTakesTheBoundObjectsOwnName) {
  // The target is "o" here, which mode 0 can bind in the stored part without the variable being
  // set.
  _SEQUENCE_octet name = VaultName("ORVNLR4", "<DBMS><rdb><VAULT>B-10", "B-10", "o");
  EXPECT_EQ(NormalizePDMLinkName(name, 0), S_OK);
  qax::links::ParsedName parsed;
  ASSERT_TRUE(qax::links::Parse(name, parsed));
  EXPECT_EQ(parsed.environment, "File");
  EXPECT_EQ(parsed.target, "o");
  // The part was made as b10.QAXPart, so the name B-10.QAXPart shows that the vault's copy was
  // bound and not the source file.
  EXPECT_EQ(std::filesystem::path(parsed.identifier).filename(), "B-10.QAXPart");
  // Going up twice from the file must reach the vault root, as the vault keeps the file one
  // directory below it.
  EXPECT_EQ(std::filesystem::path(parsed.identifier).parent_path().parent_path(),
            std::filesystem::path(vault.Path()));
}

TEST_F(QAXPevNormalizePDMLinkNameTest, ModeZeroOnADamagedVaultDocumentKeepsTheName) {
  QAXPDMVault::Entry entry;
  ASSERT_TRUE(QAXPDMVault::Find("B-10", "---", nullptr, entry));
  // The vault entry stays in place and its file is overwritten, so the lookup still succeeds and
  // it is the opening of the document that fails.
  WriteFile(entry.file, "not a document");
  const _SEQUENCE_octet original = VaultName("ORVNLR4", "<DBMS><rdb><VAULT>B-10", "B-10", "o");
  _SEQUENCE_octet name = original;
  EXPECT_EQ(NormalizePDMLinkName(name, 0), S_OK);
  EXPECT_TRUE(name == original);
}

TEST_F(QAXPevNormalizePDMLinkNameTest, MalformedNamesAreLeftAsTheyAre) {
  // Mode 1 is given an empty sequence, the bare text "QLN1" and plain words; the answer is S_OK
  // with the octets unchanged.
  for (const std::string& text : {std::string(), std::string("QLN1"), std::string("not a name")}) {
    _SEQUENCE_octet name = Octets(text);
    EXPECT_EQ(NormalizePDMLinkName(name, 1), S_OK);
    EXPECT_TRUE(name == Octets(text)) << text;
  }
}

} // namespace
