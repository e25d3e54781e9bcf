// Link names as field lists: exact round trips, refusal of malformed sequences, whole-document
// links, identifiers made from link names and streamed as text, environments.
#include "../DocumentsTestFixture.h"
#include "QAXBindInterface.h"
#include "QAXDocEnvManager.h"
#include "QAXDocIdServices.h"
#include "QAXDocument.h"
#include "QAXDocumentLinkableName.h"
#include "QAXDocumentServices.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXLinkNameServices.h"
#include "QAXOmbDocIdFinder.h"

namespace {

using qax::links::Octets;
using qax::links::Text;

// Each value is cut to one octet, so character literals and plain numbers can be mixed in one
// list.
_SEQUENCE_octet Bytes(std::initializer_list<int> iBytes) {
  std::vector<unsigned char> v;
  for (int b : iBytes)
    v.push_back((unsigned char)b);
  return _SEQUENCE_octet(v.data(), (unsigned int)v.size());
}

using LinkNameTest = DocumentsTest;

TEST_F(LinkNameTest, NameLayoutIsMagicThenBigEndianLengths) {
  _SEQUENCE_octet name;
  ASSERT_EQ(QAXAssembleName_B(Octets("F7"), Octets(""), Octets("FILE"), Octets("h"), name), S_OK);
  // Four octets of magic, then each field as a four-octet length and its content. The empty second
  // field is just four zeros, which makes 4 + 6 + 4 + 8 + 5 = 27 octets here.
  const _SEQUENCE_octet expected =
      Bytes({'Q', 'L', 'N', '1', 0,   0,   0,   2,   'F', '7', 0, 0, 0,  0,
             0,   0,   0,   4,   'F', 'I', 'L', 'E', 0,   0,   0, 1, 'h'});
  EXPECT_EQ(name, expected);
}

TEST_F(LinkNameTest, EverySplitInvertsItsAssemble) {
  // The explicit size keeps all three octets; built from the bare literal, the string would end at
  // the NUL and the case would test only "a".
  std::string nul("a\0b", 3);
  std::string big(70000, 'x'); // a length needing more than two octets
  // The varied field goes first and the 70000-octet one last, so a wrongly read first length would
  // shift everything after it.
  for (const std::string& field : {std::string(), std::string("o"), nul, big}) {
    SCOPED_TRACE(field.size());
    _SEQUENCE_octet a = Octets(field), b = Octets("C12"), c = Octets("FILE"), d = Octets(big);
    _SEQUENCE_octet s, o1, o2, o3, o4;
    ASSERT_EQ(QAXAssembleName_B(a, b, c, d, s), S_OK);
    ASSERT_EQ(QAXSplitName_B(s, o1, o2, o3, o4), S_OK);
    EXPECT_TRUE(o1 == a && o2 == b && o3 == c && o4 == d);
    ASSERT_EQ(QAXAssembleHint_B(a, b, c, d, s), S_OK);
    ASSERT_EQ(QAXSplitHint_B(s, o1, o2, o3, o4), S_OK);
    EXPECT_TRUE(o1 == a && o2 == b && o3 == c && o4 == d);
    ASSERT_EQ(QAXAssembleDocIdSequence(a, b, c, d, s), S_OK);
    ASSERT_EQ(QAXSplitDocIdSequence(s, o1, o2, o3, o4), S_OK);
    EXPECT_TRUE(o1 == a && o2 == b && o3 == c && o4 == d);
  }
}

TEST_F(LinkNameTest, MalformedSequencesAreRefusedAndOutputsUntouched) {
  _SEQUENCE_octet good;
  QAXAssembleName_B(Octets("F1"), Octets("c"), Octets("FILE"), Octets("hint"), good);
  // The valid name has 31 octets: 4 of magic, then 6, 5, 8 and 8 for the four fields with their
  // lengths. The broken variants below are made from this copy.
  std::vector<unsigned char> raw(good.get_buffer(), good.get_buffer() + good.length());
  struct Case {
    const char* what;
    _SEQUENCE_octet bytes;
  };
  std::vector<unsigned char> longer = raw, wrongMagic = raw, overLength = raw;
  // A split has to use up the whole sequence, so even one octet after the fourth field makes it
  // invalid.
  longer.push_back(0);
  wrongMagic[3] = '2';
  // Index 7 is the low octet of the first length. The field then claims 200 octets although only
  // 23 follow.
  overLength[7] = 200;
  // The case with a hint's magic is otherwise well formed, with four empty fields in 16 zeros, so
  // only the magic can cause its refusal. The last case has the right magic but stops after three
  // lengths.
  std::vector<Case> cases = {
      {"empty", _SEQUENCE_octet()},
      {"magic only", Octets("QLN1")},
      {"a hint's magic",
       Bytes({'Q', 'H', 'N', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"wrong magic", _SEQUENCE_octet(wrongMagic.data(), (unsigned)wrongMagic.size())},
      {"truncated", _SEQUENCE_octet(raw.data(), (unsigned)raw.size() - 1)},
      {"octets left over", _SEQUENCE_octet(longer.data(), (unsigned)longer.size())},
      {"length past the end", _SEQUENCE_octet(overLength.data(), (unsigned)overLength.size())},
      {"three fields", Bytes({'Q', 'L', 'N', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The preset text shows that a refused split leaves its first output alone, even where the
    // first field could have been read before the error, as in the truncated case.
    _SEQUENCE_octet n1 = Octets("keep"), n2, n3, n4;
    EXPECT_EQ(QAXSplitName_B(c.bytes, n1, n2, n3, n4), E_FAIL);
    EXPECT_EQ(Text(n1), "keep");
  }
  _SEQUENCE_octet out = Octets("keep");
  // The third field is empty here. The layout test has the same empty second field accepted with
  // "FILE" in the third.
  EXPECT_EQ(QAXAssembleName_B(Octets("o"), Octets(""), Octets(""), Octets("h"), out), E_FAIL);
  EXPECT_EQ(Text(out), "keep");
}

TEST_F(LinkNameTest, NewHintIsTheFivePartView) {
  _SEQUENCE_octet docid, hint, p1, p2, p3, p4, p5;
  // The docid sequence is nested in the second field of the hint. The five-part split opens both
  // levels and reorders them: docid fields 1, 2, 3 and 4 come out as p4, p5, p2 and p3, after the
  // kind in p1.
  QAXAssembleDocIdSequence(Octets("ORVANE5"), Octets("QAXPart"), Octets("PN-12"),
                           Octets("<DBMS><rdb>X"), docid);
  QAXAssembleHint_B(QAXGetDocIdId(), docid, Octets(""), Octets(""), hint);
  ASSERT_EQ(QAXSplitNewHint_B(hint, p1, p2, p3, p4, p5), S_OK);
  EXPECT_EQ(Text(p1), "DOCID");
  EXPECT_EQ(Text(p2), "PN-12");
  EXPECT_EQ(Text(p3), "<DBMS><rdb>X");
  EXPECT_EQ(Text(p4), "ORVANE5");
  EXPECT_EQ(Text(p5), "QAXPart");
}

TEST_F(LinkNameTest, WholeDocumentLinkCarriesTheFileIdentifier) {
  // The base path has no extension; the link name adds the type, so the identifier ends in
  // "Screws.catalog".
  const std::string base = File("Screws");
  _SEQUENCE_octet link =
      GetDocumentLinkableName(QAXUnicodeString(base.c_str()), QAXUnicodeString("catalog"));
  qax::links::ParsedName p;
  ASSERT_TRUE(qax::links::Parse(link, p));
  EXPECT_EQ(p.target, "o");
  EXPECT_EQ(p.container, "");
  // Storage and environment are separate fields that differ in case: "FILE" in the name itself,
  // "File" in the docid inside its hint.
  EXPECT_EQ(p.storage, "FILE");
  EXPECT_EQ(p.hintKind, "DOCID");
  EXPECT_EQ(p.environment, "File");
  EXPECT_EQ(p.type, "catalog");
  EXPECT_EQ(p.identifier, base + ".catalog");
  EXPECT_EQ(GetFileFromName_B(link).ToUTF8(), base + ".catalog");

  QAXIDocId* id = nullptr;
  ASSERT_EQ(QAXCreateDocIdFromNameB(link, id), S_OK);
  EXPECT_EQ(id->GetIdentifier().ToUTF8(), base + ".catalog");
  EXPECT_STREQ(id->GetType(), "catalog");
  _SEQUENCE_octet again;
  // Making the link again from the identifier has to give the same octets, so nothing is lost on
  // the way through QAXIDocId.
  ASSERT_EQ(GetDocumentLinkableName(id, again), S_OK);
  EXPECT_EQ(again, link);
  QAXUnicodeString text;
  ASSERT_EQ(QAXDocIdServices::StreamDocId(id, text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "File;catalog;" + base + ".catalog");
  id->Release();

  _SEQUENCE_octet featureLink = qax::links::Make("F3", "c", "File", "catalog", base);
  // A file is answered for a whole-document link, whose target is "o". This link targets the
  // feature "F3", so the result is empty although a path is in its docid.
  EXPECT_TRUE(GetFileFromName_B(featureLink).IsEmpty());
  EXPECT_EQ(QAXCreateDocIdFromNameB(Octets("garbage"), id), E_FAIL);
  // id still held the pointer released above, so the failed call must have reset it to null.
  EXPECT_EQ(id, nullptr);
}

TEST_F(LinkNameTest, IdentifiersOfNeverSavedDocumentsDoNotStream) {
  QAXDocument* doc = nullptr;
  QAXDocumentServices::New("catalog", doc);
  QAXIDocId* id = nullptr;
  // A document that was never saved still hands out an identifier object; only its identifier text
  // is empty. Streaming must then fail and leave the text as it was.
  ASSERT_EQ(doc->GetDocId(id), S_OK);
  EXPECT_TRUE(id->GetIdentifier().IsEmpty());
  QAXUnicodeString text("keep");
  EXPECT_EQ(QAXDocIdServices::StreamDocId(id, text), E_FAIL);
  EXPECT_EQ(text.ToUTF8(), "keep");
  // The storage is known even before the first save, and it comes as a counted reference that the
  // test gives back.
  QAXBaseUnknown* storage = id->GetStorage();
  ASSERT_NE(storage, nullptr);
  EXPECT_TRUE(storage->GetImpl()->IsAKindOf("File"));
  storage->Release();
  id->Release();

  // The path is normalised on the way in: "a/.." cancels out, leaving no ".." in the identifier,
  // while the final 't' of ".QAXPart" stays.
  ASSERT_EQ(
      QAXOmbDocIdFinder::RecoverDocId("File", QAXUnicodeString("a/../b.QAXPart"), "QAXPart", id),
      S_OK);
  EXPECT_EQ(id->GetIdentifier().ToUTF8().back(), 't');
  EXPECT_EQ(id->GetIdentifier().ToUTF8().find(".."), std::string::npos);
  id->Release();
}

TEST_F(LinkNameTest, EnvironmentsFileAndVaultOnly) {
  QAXIDocEnvironment* file = QAXDocEnvManager::GetEnvironment("File");
  QAXIDocEnvironment* vault = QAXDocEnvManager::GetEnvironment("ORVANE5");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(vault, nullptr);
  EXPECT_EQ(QAXDocEnvManager::GetEnvironment("Other"), nullptr);
  EXPECT_STREQ(file->GetName(), "File");
  EXPECT_TRUE(file->GetImpl()->IsAKindOf("File"));
  EXPECT_TRUE(file->GetImpl()->IsAKindOf("QAXDocEnvironment"));
  EXPECT_TRUE(vault->GetImpl()->IsAKindOf("ORVANE5"));
  EXPECT_FALSE(vault->GetImpl()->IsAKindOf("File"));

  QAXIDocId* id = nullptr;
  QAXOmbDocIdFinder::RecoverDocId("File", QAXUnicodeString(File("x.catalog").c_str()), "catalog",
                                  id);
  QAXUnicodeString name;
  EXPECT_EQ(file->GetDisplayName(id, name), S_OK);
  // The display name is the file name alone, without its directory.
  EXPECT_EQ(name.ToUTF8(), "x.catalog");
  // The address 1 is only a non-null marker and is never dereferenced; it shows that FindDocument
  // writes null when the document is not loaded. That case still succeeds, whereas an identifier
  // of another environment fails.
  QAXDocument* doc = reinterpret_cast<QAXDocument*>(1);
  EXPECT_EQ(file->FindDocument(id, doc), S_OK);
  EXPECT_EQ(doc, nullptr) << "not loaded";
  EXPECT_EQ(vault->FindDocument(id, doc), E_FAIL) << "an identifier of another environment";
  id->Release();
  file->Release();
  vault->Release();
}

TEST_F(LinkNameTest, LinkToAMissingFileIsUnresolvedNotAnError) {
  _SEQUENCE_octet link = qax::links::Make("F3", "", "File", "catalog", File("gone.catalog"));
  EXPECT_EQ(QAXBindInterface_B(link, "QAXBaseUnknown", nullptr), nullptr);
  // 7 is a marker that the call must overwrite. A well-formed link to a missing file succeeds with
  // status -1, while a name that cannot be parsed makes the call itself fail.
  int status = 7;
  QAXDocument* target = reinterpret_cast<QAXDocument*>(1);
  EXPECT_EQ(QAXGetInfoOnLink(link, nullptr, status, target), S_OK);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(target, nullptr);
  EXPECT_EQ(QAXGetInfoOnLink(Octets("junk"), nullptr, status, target), E_FAIL);
  EXPECT_EQ(status, -1);
}

} // namespace
