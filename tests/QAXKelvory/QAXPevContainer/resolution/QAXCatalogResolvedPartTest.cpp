// Members of a family made from a part's design table resolved into part files: what the file
// holds, where it lies whatever the cell gives as its name, and which files it may replace.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "QAXDiaNoEngine.h"
#include "QAXFepSheet.h"
#include "QAXPixelImage.h"
#include "QAXError.h"
#include "QAXJomSettings.h"
#include "QAXSession.h"
#include "QAXSpecDUAServices.h"
#include "QAXISpecObject.h"
#include "QAXListPtrQAXDocument.h"
#include "ResolvedPartsFixture.h"

namespace kelvory::test::families {
namespace {

namespace fs = std::filesystem;

// A table of n rows: part numbers B-0001 ..., sizes 1 ..., lengths 0.5 ...
std::string Rows(int iCount) {
  std::string text = "PartNumber;Size;Length\n";
  for (int i = 1; i <= iCount; ++i) {
    // The longest row asked for here, "B-1000;1000;500" with its line end, takes 16 characters,
    // well within 64. A row that did not fit would be cut and lose its line end, merging with the
    // next one.
    char row[64];
    // Row 500 becomes "B-0500;500;250": %04d pads the number to four digits and %g writes 250
    // without decimals, which is the text the first test expects for Length.
    std::snprintf(row, sizeof row, "B-%04d;%d;%g\n", i, i, i * 0.5);
    text += row;
  }
  return text;
}

// Adds nothing to its base; it gives the tests of this file a suite name of their own.
class ResolvedPartTest : public ResolvedPartsTest {};

TEST_F(ResolvedPartTest, AMemberOfAThousandIsResolvedIntoAPartOfItsRowOnSavedDocuments) {
  // Arrange: the family, saved with its catalog; the part and the catalog opened again.
  ASSERT_NO_FATAL_FAILURE(BuildFromPart(Rows(1000)));
  EXPECT_EQ(Members(*_chapter).size(), 1000u);
  // The bytes are taken before resolving, so that the comparison below notices any rewrite of the
  // reference part, even one that keeps its values.
  const std::string reference = ReadFile(_dir.File("bolt.QAXPart"));
  // The references into the part and the catalog are dropped before their documents are removed or
  // reopened, since they would otherwise point into documents that are gone.
  _table = NULL_var;
  _chapter = nullptr;
  // With the part out of the session, resolving has to start from its saved file and not from a
  // document that happens to be open.
  ASSERT_EQ(QAXDocumentServices::Remove(_part), S_OK);
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("bolts.catalog"));
  _chapter = FindChapter("Bolts");
  ASSERT_TRUE(_chapter);

  // Act
  EXPECT_EQ(Resolve("B-0500"), S_OK);

  // Assert: the part of that row, without design table, in the resolved-components directory.
  const std::string file = (fs::path(_resolved) / "B-0500.QAXPart").string();
  EXPECT_EQ(PointedFile("B-0500"), file);
  EXPECT_EQ(SavedParameter(file, "Size"), "500");
  EXPECT_EQ(SavedParameter(file, "PartNumber"), "B-0500");
  EXPECT_EQ(SavedParameter(file, "Length"), "250");
  // The copy has lost the design table while the reference still has "bolts": the table must be
  // taken off the copy alone.
  EXPECT_TRUE(DesignTablesIn(file).empty());
  EXPECT_EQ(ReadFile(_dir.File("bolt.QAXPart")), reference) << "the reference part is untouched";
  EXPECT_EQ(DesignTablesIn(_dir.File("bolt.QAXPart")), std::vector<std::string>{"bolts"});
  EXPECT_EQ(PointedFile("B-0501"), _dir.File("bolt.QAXPart")) << "other members still point to it";

  // The catalog keeps the member's new target.
  _chapter = nullptr;
  // Saving and reopening separates a target stored in the catalog from one that was changed in
  // memory only.
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  _chapter = FindChapter("Bolts");
  ASSERT_TRUE(_chapter);
  EXPECT_EQ(PointedFile("B-0500"), file);
}

// Names from cells never write outside the resolved-components directory and always fit.
TEST_F(ResolvedPartTest, NamesFromCellsStayInTheResolvedComponentsDirectory) {
  // 300 characters exceed the 255 allowed for a file name below, so this name has to be shortened.
  const std::string longName(300, 'L');
  // The literal with the control character is split in two because a hex escape takes every hex
  // digit that follows: written in one piece, the b would become part of the escape and the name
  // would lose a character.
  const std::string rows[] = {"../../x",
                              "/abs",
                              "a\x01"
                              "b",
                              "CON",
                              longName,
                              "..",
                              "a b",
                              ""};
  std::string text = "PartNumber;Size;Length\n";
  for (const std::string& row : rows)
    text += row + ";1;2\n";
  ASSERT_NO_FATAL_FAILURE(BuildFromPart(text));
  for (const std::string& row : rows) {
    SCOPED_TRACE(row.substr(0, 20));
    // ".." and an empty cell name no file of their own: those members are refused.
    EXPECT_EQ(SUCCEEDED(Resolve(row)), row != ".." && !row.empty());
  }
  // Both sides of the directory comparison are made canonical. A link or a ".." in one of the
  // paths would otherwise make equal directories look different.
  const fs::path resolved = fs::canonical(_resolved);
  int made = 0;
  for (const std::string& file : FilesBelow(_dir.Path().string())) {
    const fs::path path = fs::canonical(file);
    // A file outside the resolved directory has to be one of the two sources, the reference part
    // or its table. Anything else is a member's part that got out through its name.
    if (path.parent_path() != resolved) {
      EXPECT_TRUE(path.filename() == "bolt.QAXPart" || path.filename() == "bolts.txt") << file;
      continue;
    }
    ++made;
    EXPECT_LE(path.filename().string().size(), 255u) << file;
    EXPECT_EQ(path.extension(), ".QAXPart") << file;
  }
  // Eight rows less the two refused ones, ".." and the empty cell, leave six files. A smaller
  // number would mean that two members share a file.
  EXPECT_EQ(made, 6) << "each other member got a part of its own";
  // Slashes become underscores and dots stay: "../../x" gives ".._.._x" and "/abs" gives "_abs".
  // The result is one plain file name with no directory part.
  EXPECT_TRUE(fs::exists(resolved / ".._.._x.QAXPart"));
  EXPECT_TRUE(fs::exists(resolved / "_abs.QAXPart"));
  EXPECT_TRUE(fs::exists(resolved / "CON.QAXPart"));
  // Shortening concerns the file name alone; the PartNumber inside the part keeps all 300
  // characters.
  EXPECT_EQ(SavedParameter(PointedFile(longName), "PartNumber"), longName);
}

TEST_F(ResolvedPartTest, NamesThatCleanAlikeNeverReplaceEachOthersPart) {
  // The three part numbers differ in one character, and slash, colon and backslash are all
  // replaced when the name is cleaned, so all three ask for "a_b". The differing Size values tell
  // the parts apart later.
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\na/b;1;1\na:b;2;2\na\\b;3;3\n"));
  for (const char* member : {"a/b", "a:b", "a\\b"})
    EXPECT_EQ(Resolve(member), S_OK) << member;
  // A set drops duplicates, so a size of 3 shows that no two members point to the same file.
  std::set<std::string> files;
  for (const char* member : {"a/b", "a:b", "a\\b"}) {
    SCOPED_TRACE(member);
    files.insert(PointedFile(member));
    EXPECT_EQ(SavedParameter(PointedFile(member), "PartNumber"), member);
  }
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(PointedFile("a/b"), (fs::path(_resolved) / "a_b.QAXPart").string());

  // Resolved again, in this session or a later one, each member keeps its own file.
  const std::string second = PointedFile("a:b");
  // The first repeat runs in the same session and the one for "a:b" after reopening, where nothing
  // remembered in memory can help. The count of 3 files afterwards shows that neither repeat took
  // a new name.
  EXPECT_EQ(Resolve("a/b"), S_OK);
  _table = NULL_var;
  _chapter = nullptr;
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("alike.catalog"));
  _chapter = FindChapter("Bolts");
  ASSERT_TRUE(_chapter);
  EXPECT_EQ(Resolve("a:b"), S_OK);
  EXPECT_EQ(PointedFile("a:b"), second);
  EXPECT_EQ(FilesBelow(_resolved).size(), 3u);
  EXPECT_EQ(SavedParameter(PointedFile("a/b"), "Size"), "1");
  EXPECT_EQ(SavedParameter(second, "Size"), "2");
}

TEST_F(ResolvedPartTest, AFileOfAnotherPartIsKeptAndTheMemberTakesTheNextName) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nx;1;1\n"));
  QAXDocument* other = kelvory::test::NewPart({{"String", "PartNumber", "not-x"}});
  const std::string taken = (fs::path(_resolved) / "x.QAXPart").string();
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, QAXUnicodeString(taken.c_str())), S_OK);
  // Once removed from the session, the other part exists as a file only, so the clash of names has
  // to be noticed on disk.
  ASSERT_EQ(QAXDocumentServices::Remove(other), S_OK);
  const std::string before = ReadFile(taken);
  EXPECT_EQ(Resolve("x"), S_OK);
  // "x.QAXPart" is taken by a part whose PartNumber is "not-x", so the member goes on to
  // "x_2.QAXPart". The taken file must keep its bytes.
  EXPECT_EQ(PointedFile("x"), (fs::path(_resolved) / "x_2.QAXPart").string());
  EXPECT_EQ(ReadFile(taken), before);
}

TEST_F(ResolvedPartTest, APartThatCannotBeSavedLeavesEverythingAsItWas) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\n"));
  const std::string reference = ReadFile(_dir.File("bolt.QAXPart"));
  // A plain file now stands where the directory was, so no part can be created below that path and
  // saving has to fail.
  fs::remove_all(_resolved);
  WriteFile(_resolved, "not a directory");
  EXPECT_TRUE(FAILED(Resolve("B-1")));
  EXPECT_EQ(PointedFile("B-1"), _dir.File("bolt.QAXPart"));
  EXPECT_EQ(ReadFile(_dir.File("bolt.QAXPart")), reference);
  EXPECT_EQ(DesignTablesIn(_dir.File("bolt.QAXPart")), std::vector<std::string>{"bolts"});
  // The failing way out must also bring this counter back to 0. It is shared by the whole process,
  // so a leftover would reach later tests.
  EXPECT_EQ(QAXFepSheet::GetForceMemoryCleanAtRemove(), 0);
}

TEST_F(ResolvedPartTest, AResolvedMemberTakesThePreviewOfItsPart) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\n"));
  QAXPixelImage* image = QAXPixelImage::Create(26, 22, 2);
  QAXDocument* part = nullptr;
  // BuildFromPart leaves the part open, and Open then answers S_FALSE. That is a success code but
  // not S_OK, so a check for S_OK would fail here.
  ASSERT_EQ(QAXDocumentServices::Open(_dir.File("bolt.QAXPart").c_str(), part), S_FALSE);
  part->SetPreviewImage(image);
  image->Release();
  ASSERT_EQ(QAXDocumentServices::Save(part), S_OK);
  EXPECT_EQ(Resolve("B-1"), S_OK);
  QAXPixelImage* preview = nullptr;
  ASSERT_EQ(Member("B-1")->GetPreview(&preview), S_OK);
  ASSERT_NE(preview, nullptr);
  int width = 0, height = 0;
  preview->GetSize(width, height);
  // The 26 by 22 image comes back five times as large on both sides: 26 * 5 = 130 and 22 * 5 =
  // 110, so its proportions are kept.
  EXPECT_EQ(width, 130);
  EXPECT_EQ(height, 110);
  preview->Release();
}

TEST_F(ResolvedPartTest, AResolvedMemberIsResolvedAgainBesideItsPreviousPart) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\n"));
  ASSERT_EQ(Resolve("B-1"), S_OK);
  const std::string file = PointedFile("B-1");
  const std::string elsewhere = _dir.File("elsewhere");
  fs::create_directories(elsewhere);
  // The setting is moved after the first resolve. A second resolve that followed the setting would
  // write to the new directory, which must stay empty.
  QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsPath(elsewhere.c_str());
  // B-1's Size goes from 1 to 5, so the value in the file shows that the part was really made
  // again from the current row.
  WriteFile(_dir.File("bolts.txt"), "PartNumber;Size;Length\nB-1;5;1\nB-2;2;2\n");
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member("B-1").get());
  EXPECT_EQ(side->ResolvedDocumentFromDesignTable(1), S_OK);
  EXPECT_EQ(PointedFile("B-1"), file) << "in the directory of its previous part";
  EXPECT_EQ(SavedParameter(file, "Size"), "5");
  EXPECT_TRUE(FilesBelow(elsewhere).empty());
  EXPECT_EQ(DesignTablesIn(_dir.File("bolt.QAXPart")), std::vector<std::string>{"bolts"});
}

TEST_F(ResolvedPartTest, AFailedReresolutionGivesTheMemberItsLinksBack) {
  // B-1 has no PartName cell: its first name is its own, a re-resolution cannot name it.
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length;PartName\nB-1;1;1;\n"));
  ASSERT_EQ(Resolve("B-1"), S_OK);
  const std::string file = PointedFile("B-1");
  ASSERT_FALSE(file.empty());
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member("B-1").get());
  EXPECT_EQ(side->ResolvedDocumentFromDesignTable(1), E_FAIL);
  bool reported = false;
  for (QAXError* error : QAXSession::GetPtrSession()->ListErrors())
    reported = reported || error->GetMsgId() == "PrepareUpdateFailed";
  EXPECT_TRUE(reported);
  EXPECT_EQ(PointedFile("B-1"), file);
  // Starts with the value it must not end with, so a call that returns S_OK without writing the
  // state is noticed.
  int state = NotComputed;
  EXPECT_EQ(side->IsResolvedObjectComputed(state), S_OK);
  EXPECT_NE(state, NotComputed);
}

// A member not resolved yet, prepared for instantiation: a NewFrom copy of its reference part
// gets its row, without design table, named after its part number and unique in the session.
TEST_F(ResolvedPartTest, OnDemandAMemberIsACopyOfItsReferenceWithItsRow) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\n"));
  Ref<QAXICatalogDescription> member = Member("B-2");
  Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(member.get(), IID_QAXISpecObject);
  Ref<QAXISpecObject> family(QAXSpecDUAServices::GetReference(feature.get()));
  Ref<QAXISpecAttrAccess> access = AccessOf(family.get());
  // The link names of the family are kept before the call, because preparing the copy touches
  // these links and must put them back.
  _SEQUENCE_octet object, table;
  access->GetLinkName(KeyOf(*access, "ExternalObject").get(), object);
  access->GetLinkName(KeyOf(*access, "linkWithDT").get(), table);
  // A document of the session already has the name: the copy takes the next one.
  QAXDocument* taken = kelvory::test::NewPart({});
  ASSERT_EQ(QAXDocumentServices::SaveAs(taken, _dir.File("B-2.QAXPart").c_str()), S_OK);
  QAXListPtrQAXDocument documents;
  QAXDocumentServices::ListDocuments(documents);
  // Counted before the copy exists. The expected number below is this count plus 2: with two parts
  // open beforehand, the copy would be named "B-2_New_4.QAXPart".
  int parts = 0;
  for (int i = 1; i <= documents.Size(); ++i)
    parts += documents[i]->IsAKindOf("QAXPart");

  QAXDocument* copy = nullptr;
  unsigned char loaded = 0;
  QAXUnicodeString name, message;
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
  ASSERT_EQ(side->PrepareDocumentForLoad(3, 0, copy, loaded, name, message), S_OK) << Text(message);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(loaded, 1);
  // The returned name is the plain part number; the suffix that makes it unique is in the
  // document's storage name alone.
  EXPECT_EQ(Text(name), "B-2");
  // The part documents of the session, the copy among them, number the name.
  EXPECT_EQ(Text(copy->StorageName()), "B-2_New_" + std::to_string(parts + 2) + ".QAXPart");
  EXPECT_TRUE(Children(copy, "QAXIDesignTable").empty());
  _SEQUENCE_octet objectAfter, tableAfter;
  access->GetLinkName(KeyOf(*access, "ExternalObject").get(), objectAfter);
  access->GetLinkName(KeyOf(*access, "linkWithDT").get(), tableAfter);
  EXPECT_TRUE(objectAfter == object) << "the family's links come back";
  EXPECT_TRUE(tableAfter == table);
  // The copy stays open in the session after the call, and the caller has to remove it.
  EXPECT_EQ(QAXDocumentServices::Remove(copy), S_OK);
}

} // namespace
} // namespace kelvory::test::families
