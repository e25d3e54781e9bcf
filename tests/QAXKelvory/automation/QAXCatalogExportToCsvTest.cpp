// The CSV export of a catalog: the layout of the table, the walk of the chapter tree, the entry
// from a file and from an open document, and their failures.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "ExportFixture.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QAXListPtrQAXDocument.h"

namespace kelvory::test::exporttest {
namespace {

// The tests build a catalog in _doc, or in a second document with its own factory, run it through
// Export or an exporter, and compare the whole text, so a change in one separator fails many of
// them. Loaded tells whether a document is still in the session after an export, and WithDir puts
// the temporary directory into expected texts. Tests that call ExportFromFile save the catalog
// first, because the export may have to read it from disk.
class QAXCatalogExportToCsvTest : public ExportTest {
protected:
  bool Loaded(const std::string& iPath) {
    QAXListPtrQAXDocument documents;
    QAXDocumentServices::ListDocuments(documents);
    // The list counts from 1 and may hold null entries. The comparison is on the exact text, so
    // the path has to be spelled as the document stores it.
    for (int i = 1; i <= documents.Size(); ++i)
      if (documents[i] && documents[i]->StorageName().ToUTF8() == iPath)
        return true;
    return false;
  }
  std::string WithDir(std::string iText) {
    const std::string dir = _dir.Path().string();
    // The 5 is the length of the marker. The text is taken by value, so the shared constant is
    // left as it is.
    for (std::size_t at = iText.find("<dir>"); at != std::string::npos; at = iText.find("<dir>"))
      iText.replace(at, 5, dir);
    return iText;
  }
};

// Six fixed columns come first, then one for each keyword, and each line ends with a separator.
// The second row names the magnitude of a column and is blank for the other types: ten separators
// put "Length" in the eleventh column, under the fifth keyword.
const char* const kFixtureCsv =
    "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;PointedEltType;"
    "Size;Load;Coated;Series;Length;Thread;\n"
    ";;;;;;;;;;Length;;\n"
    "Catalog;CHAPTER;;;;;;;;;;;\n"
    "Catalog#Bolts;CHAPTER;;;;;;;;;;;\n"
    "Catalog#Bolts#M6;DESCRIPTION;;;;UNSET;6;2.50000;false;DIN 933;0.02 ;;\n"
    "Catalog#Bolts#M8;DESCRIPTION;<dir>/shaft.catalog;;;DOCUMENT;8;1.50000;true;ISO;0.03 ;;\n"
    "Catalog#Nuts;CHAPTER;;;;;;;;;;;\n"
    "Catalog#Nuts#N6;DESCRIPTION;;;;UNSET;6;;;;0.005 ;coarse;\n";

TEST_F(QAXCatalogExportToCsvTest, TheFixtureCatalogGivesItsTableExactly) {
  MakeFixtureCatalog();
  // Sub-chapters right after their parent's earlier rows, the pointing descriptions without a
  // row; "Size" and "Length" (a magnitude in both chapters, in m and in mm) share their columns;
  // "Thread" comes late and is empty before; magnitudes are in their storage unit (the nut's
  // 5 mm is 0.005), a number and its blank.
  EXPECT_EQ(Export(_doc), WithDir(kFixtureCsv));
  EXPECT_FALSE(Loaded(ShaftPath())) << "the pointed document is removed again";
}

TEST_F(QAXCatalogExportToCsvTest, ARootChapterAloneGivesThreeLines) {
  NewChapter("Root", 0);
  // The second row has one separator for each column even when there are no keywords, hence six
  // here.
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;\n;;;;;;\nRoot;CHAPTER;;;;;\n");
}

TEST_F(QAXCatalogExportToCsvTest, ACatalogWithoutRootChapterGivesTheHeaderRowsOnly) {
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;\n;;;;;;\n");
}

TEST_F(QAXCatalogExportToCsvTest, AKeywordNameOfAnotherTypeGetsAColumnOfItsOwn) {
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("types.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> first = NewChapter("First", 1);
  Ref<QAXICatalogChapter> second = NewChapter("Second", 1);
  Ref<QAXICatalogChapter> third = NewChapter("Third", 1);
  // A column is chosen by name and type, not by unit: the first two chapters share one although
  // the second uses mm, and the String of the third opens another with the same heading and no
  // magnitude below it.
  AddKeyword(*first, "Length", "Length");
  AddKeyword(*second, "Length", "Length", "mm");
  AddKeyword(*third, "Length", "String");
  SetValue(*AddDescription(*first, "F"), "Length", "2");
  SetValue(*AddDescription(*second, "S"), "Length", "3mm");
  SetValue(*AddDescription(*third, "T"), "Length", "long");
  for (QAXICatalogChapter* sub : {first.get(), second.get(), third.get()})
    LinkSubChapter(*root, *sub);
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;Length;Length;\n"
                          ";;;;;;Length;;\n"
                          "Root;CHAPTER;;;;;;;\n"
                          "Root#First;CHAPTER;;;;;;;\n"
                          "Root#First#F;DESCRIPTION;;;;UNSET;2 ;;\n"
                          "Root#Second;CHAPTER;;;;;;;\n"
                          // 3 mm shares the column of the lengths in m: it reads 0.003.
                          "Root#Second#S;DESCRIPTION;;;;UNSET;0.003 ;;\n"
                          "Root#Third;CHAPTER;;;;;;;\n"
                          "Root#Third#T;DESCRIPTION;;;;UNSET;;long;\n");
}

TEST_F(QAXCatalogExportToCsvTest, AChapterOfAnotherDocumentGivesOneRowAndIsNotWalked) {
  // The chapter must live in another document, so it is made through that document's own factory
  // instead of the one behind the plain NewChapter.
  Ref<QAXICatalogChapterFactory> otherFactory;
  QAXDocument* other = NewCatalog(otherFactory);
  ASSERT_TRUE(other && otherFactory);
  Ref<QAXICatalogChapter> washers = NewChapter(*otherFactory, "Washers", 1);
  // Neither this keyword nor W6 may turn up in the result: a Hole column or a W6 row would mean
  // the foreign chapter had been walked.
  AddKeyword(*washers, "Hole", "Integer");
  AddDescription(*washers, "W6");
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, U(_dir.File("washers.catalog"))), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("main.catalog"))), S_OK);
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  AddKeyword(*root, "Note", "String");
  SetValue(*AddDescription(*root, "Before"), "Note", "a");
  // The link is made between two descriptions to show that the row of the foreign chapter keeps
  // its place among them. The row gives the file name without its directory.
  LinkSubChapter(*root, *washers);
  SetValue(*AddDescription(*root, "After"), "Note", "b");
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;Note;\n"
                          ";;;;;;;\n"
                          "Root;CHAPTER;;;;;;\n"
                          "Root#Before;DESCRIPTION;;;;UNSET;a;\n"
                          "Root#Washers;EXT_CHAPTER;washers.catalog;;;;;\n"
                          "Root#After;DESCRIPTION;;;;UNSET;b;\n");
}

TEST_F(QAXCatalogExportToCsvTest, ACycleOfSubChaptersEndsAndASharedChapterRepeats) {
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("cycle.catalog"))), S_OK);
  // A chapter is skipped when it is already on the path being walked, not when it was written
  // before. Below A#B the links to A and to B are dropped without a row, while Shared is on no
  // open path when A reaches it again, so it is written a second time with its description.
  Ref<QAXICatalogChapter> a = NewChapter("A", 0);
  Ref<QAXICatalogChapter> b = NewChapter("B", 0);
  Ref<QAXICatalogChapter> shared = NewChapter("Shared", 1);
  AddDescription(*shared, "S1");
  LinkSubChapter(*a, *b);
  LinkSubChapter(*b, *a); // closes the cycle: not walked again
  LinkSubChapter(*b, *b); // a chapter pointing to itself
  LinkSubChapter(*b, *shared);
  LinkSubChapter(*a, *shared); // reached twice: written twice
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;\n"
                          ";;;;;;\n"
                          "A;CHAPTER;;;;;\n"
                          "A#B;CHAPTER;;;;;\n"
                          "A#B#Shared;CHAPTER;;;;;\n"
                          "A#B#Shared#S1;DESCRIPTION;;;;UNSET;\n"
                          "A#Shared;CHAPTER;;;;;\n"
                          "A#Shared#S1;DESCRIPTION;;;;UNSET;\n");
}

TEST_F(QAXCatalogExportToCsvTest, AnUnnamedObjectGetsItsParentsPathAndTheSeparator) {
  // The separator is added when the parent's path is not empty, whatever the child's name. Under
  // "R" the unnamed chapter is "R#" and its description "R##Inner"; under an unnamed root both
  // chapters have an empty path and the description is just "Inner".
  const struct {
    const char* root;
    const char* rows;
  } cases[] = {{"", ";CHAPTER;;;;;\nTop;DESCRIPTION;;;;UNSET;\n;CHAPTER;;;;;\n"
                    "Inner;DESCRIPTION;;;;UNSET;\n"},
               {"R", "R;CHAPTER;;;;;\nR#Top;DESCRIPTION;;;;UNSET;\nR#;CHAPTER;;;;;\n"
                     "R##Inner;DESCRIPTION;;;;UNSET;\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("root \"") + c.root + "\"");
    Ref<QAXICatalogChapterFactory> factory;
    QAXDocument* doc = NewCatalog(factory);
    ASSERT_TRUE(doc && factory);
    ASSERT_EQ(
        QAXDocumentServices::SaveAs(doc, U(_dir.File(std::string("u") + c.root + ".catalog"))),
        S_OK);
    Ref<QAXICatalogChapter> root = NewChapter(*factory, c.root, 0);
    Ref<QAXICatalogChapter> sub = NewChapter(*factory, "", 1);
    AddDescription(*root, "Top");
    LinkSubChapter(*root, *sub);
    AddDescription(*sub, "Inner");
    EXPECT_EQ(Export(doc), std::string("ObjectPath;ObjectType;PointedEltPath;PartNumber;"
                                       "RevisionNumber;PointedEltType;\n;;;;;;\n") +
                               c.rows);
  }
}

TEST_F(QAXCatalogExportToCsvTest, NamesHoldingTheSeparatorAreWrittenUnchanged) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 1);
  AddKeyword(*root, "Note", "String");
  // Nothing is quoted or escaped: the semicolon in the name gives the row one more cell for a
  // reader that splits on it, and the line break in the value splits the row over two lines.
  SetValue(*AddDescription(*root, "a;b"), "Note", "x\ny");
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;Note;\n"
                          ";;;;;;;\n"
                          "Root;CHAPTER;;;;;;\n"
                          "Root#a;b;DESCRIPTION;;;;UNSET;x\ny;\n");
}

// A cell holds its text's UTF-8 form: characters beyond ASCII and beyond the basic plane as they
// are, an unpaired surrogate as U+FFFD, and nothing from a NUL on.
TEST_F(QAXCatalogExportToCsvTest, TextsBeyondAsciiAreWrittenAsTheirUtf8Form) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 1);
  AddKeyword(*root, "Note", "String");
  // Some expected strings are split in two because a hex escape takes in all hex digits that
  // follow, and "C" and "b" are such digits. The lone surrogate and the NUL are appended as single
  // units: a literal cannot name a surrogate, and one with a NUL inside would be cut there on
  // conversion to a string.
  const struct {
    const char* name;
    std::u16string units;
    const char* written;
  } cases[] = {{"accents", u"d\u00e9j\u00e0 \u00b0C",
                "d\xc3\xa9j\xc3\xa0 \xc2\xb0"
                "C"},
               {"astral", u"a\U0001F600b",
                "a\xf0\x9f\x98\x80"
                "b"},
               {"unpaired", std::u16string(u"x") + char16_t(0xD800) + u"y", "x\xef\xbf\xbdy"},
               {"nul", std::u16string(u"ab") + char16_t(0) + u"cd", "ab"}};
  std::string expected = "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                         "PointedEltType;Note;\n;;;;;;;\nRoot;CHAPTER;;;;;;\n";
  for (const auto& c : cases) {
    Ref<QAXICatalogDescription> description = AddDescription(*root, c.name);
    // The value is set as UTF-16 units, since the char text taken by SetValue could not carry an
    // unpaired surrogate or go past a NUL.
    ASSERT_EQ(description->SetString("Note", QAXUnicodeString(c.units)), S_OK) << c.name;
    expected += std::string("Root#") + c.name + ";DESCRIPTION;;;;UNSET;" + c.written + ";\n";
  }
  EXPECT_EQ(Export(_doc), expected);
}

// Names are written the same way in the paths, a chapter's as its descriptions' rows start with it
// (its name read up to a NUL).
TEST_F(QAXCatalogExportToCsvTest, NamesBeyondAsciiAreWrittenAsTheirUtf8Form) {
  // The helpers take names as char text, so this writes the units straight into the object's
  // "Name" attribute. The Ref takes over the pointer that QueryInterface returned. A failed
  // assertion leaves the lambda only.
  auto storeName = [](QAXBaseUnknown& iObject, const std::u16string& iUnits) {
    void* found = nullptr;
    ASSERT_EQ(iObject.QueryInterface(IID_QAXISpecAttrAccess, &found), S_OK);
    Ref<QAXISpecAttrAccess> access(static_cast<QAXISpecAttrAccess*>(found));
    Ref<QAXISpecAttrKey> key(access->GetAttrKey("Name"));
    ASSERT_TRUE(key);
    ASSERT_EQ(access->SetString(key.get(), QAXUnicodeString(iUnits)), S_OK);
  };
  const struct {
    std::u16string units;
    const char* written;
  } names[] = {{u"plain", "plain"},
               {u"d\u00e9j\u00e0", "d\xc3\xa9j\xc3\xa0"},
               {u"a\U0001F600b", "a\xf0\x9f\x98\x80"
                                 "b"},
               {std::u16string(u"x") + char16_t(0xDC00) + u"y", "x\xef\xbf\xbdy"},
               {std::u16string(u"ab") + char16_t(0) + u"cd", "ab"}};
  // The second root checks that the cut at the NUL holds for the prefix as well: its own row reads
  // "Ro", and the rows below it start with "Ro#".
  const struct {
    std::u16string units;
    const char* written;
  } roots[] = {{u"R\u00f6\u00f6t", "R\xc3\xb6\xc3\xb6t"},
               {std::u16string(u"Ro") + char16_t(0) + u"ot", "Ro"}};
  for (const auto& r : roots) {
    SCOPED_TRACE(r.written);
    Ref<QAXICatalogChapterFactory> factory;
    QAXDocument* doc = NewCatalog(factory);
    ASSERT_TRUE(doc && factory);
    Ref<QAXICatalogChapter> root = NewChapter(*factory, "Root", 1);
    storeName(*root, r.units);
    std::string expected = std::string("ObjectPath;ObjectType;PointedEltPath;PartNumber;"
                                       "RevisionNumber;PointedEltType;\n;;;;;;\n") +
                           r.written + ";CHAPTER;;;;;\n";
    for (const auto& n : names) {
      // The pointer difference is the index of the entry, which gives the temporary names d0 to d4
      // until storeName replaces them.
      Ref<QAXICatalogDescription> description =
          AddDescription(*root, ("d" + std::to_string(&n - names)).c_str());
      storeName(*description, n.units);
      expected += std::string(r.written) + "#" + n.written + ";DESCRIPTION;;;;UNSET;\n";
    }
    EXPECT_EQ(Export(doc), expected);
  }
}

TEST_F(QAXCatalogExportToCsvTest, TwoExportsThroughOneExporterWriteTheSameFile) {
  MakeFixtureCatalog();
  // One exporter is used twice on purpose: columns or rows kept from the first run would show in
  // the second file.
  Ref<QAXIExportTypeManager> exporter = Exporter();
  ASSERT_TRUE(exporter);
  const std::string first = _dir.File("first.csv"), second = _dir.File("second.csv");
  ASSERT_EQ(exporter->ExportFromDocument(_doc, U(first)), S_OK);
  ASSERT_EQ(exporter->ExportFromDocument(_doc, U(second)), S_OK);
  EXPECT_EQ(ReadFile(second), ReadFile(first));
  // Comparing with the constant as well rules out two files that are equal but both wrong.
  EXPECT_EQ(ReadFile(first), WithDir(kFixtureCsv));
}

TEST_F(QAXCatalogExportToCsvTest, FromAFileTheExportRemovesOnlyTheDocumentItLoaded) {
  MakeFixtureCatalog();
  const std::string path = _dir.File("fixture.catalog");
  // The second half of the test loads the catalog from this file, so it has to be on disk before
  // the document is removed.
  ASSERT_EQ(QAXDocumentServices::Save(_doc), S_OK);
  Ref<QAXIExportTypeManager> exporter = Exporter();
  ASSERT_TRUE(exporter);
  const std::string out = _dir.File("open.csv");
  // Open in the session: exported and left loaded.
  ASSERT_EQ(exporter->ExportFromFile(U(path), U(out)), S_OK);
  EXPECT_EQ(ReadFile(out), WithDir(kFixtureCsv));
  EXPECT_TRUE(Loaded(path));
  // Taking the lock succeeds only if the export holds none any more; it is released at once so
  // that the document can be removed below.
  EXPECT_EQ(QAXLockDocument(_doc), S_OK);
  EXPECT_EQ(QAXUnLockDocument(_doc), S_OK) << "the export gave its lock back";
  // Not loaded: loaded for the export, then removed again.
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  ASSERT_FALSE(Loaded(path));
  const std::string fresh = _dir.File("fresh.csv");
  ASSERT_EQ(exporter->ExportFromFile(U(path), U(fresh)), S_OK);
  EXPECT_EQ(ReadFile(fresh), WithDir(kFixtureCsv));
  EXPECT_FALSE(Loaded(path));
}

// An output that is the exported catalog's own file, whatever its name, or no regular file,
// fails and is left as it was: the export would lose the catalog or block on a FIFO.
TEST_F(QAXCatalogExportToCsvTest, TheCatalogsOwnFileAndFilesThatAreNoRegularFilesAreRefused) {
  MakeFixtureCatalog();
  const std::string path = _dir.File("fixture.catalog");
  ASSERT_EQ(QAXDocumentServices::Save(_doc), S_OK);
  // Read before the first attempt and compared after the last, so damage done by one of the ten
  // calls below is noticed.
  const std::string saved = ReadFile(path);
  // The symbolic link, the hard link and the path with "." name the same file by different texts.
  // Comparing paths as strings would miss them, and the hard link cannot be resolved to the other
  // name either, so the file's identity has to be compared.
  ASSERT_EQ(::symlink(path.c_str(), _dir.File("link.csv").c_str()), 0);
  ASSERT_EQ(::link(path.c_str(), _dir.File("hard.csv").c_str()), 0);
  ASSERT_EQ(::mkfifo(_dir.File("fifo.csv").c_str(), 0600), 0);
  Ref<QAXIExportTypeManager> exporter = Exporter();
  ASSERT_TRUE(exporter);
  for (const std::string& out :
       {path, (_dir.Path() / "." / "fixture.catalog").string(), _dir.File("link.csv"),
        _dir.File("hard.csv"), _dir.File("fifo.csv")}) {
    SCOPED_TRACE(out);
    // Both entries are tried with each output, since the refusal has to hold for an open document
    // as well as for a file.
    EXPECT_EQ(exporter->ExportFromDocument(_doc, U(out)), E_FAIL);
    EXPECT_EQ(exporter->ExportFromFile(U(path), U(out)), E_FAIL);
  }
  EXPECT_EQ(ReadFile(path), saved);
  struct stat st;
  ASSERT_EQ(::stat(_dir.File("fifo.csv").c_str(), &st), 0);
  // The type is checked because a refused export must not have replaced the FIFO with a regular
  // file.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(QAXCatalogExportToCsvTest, InputsThatAreNoCatalogFailAndWriteNothing) {
  WriteFile(_dir.File("text.catalog"), "ObjectPath;not a document\n");
  std::filesystem::create_directory(_dir.File("folder.catalog"));
  Ref<QAXIExportTypeManager> exporter = Exporter();
  ASSERT_TRUE(exporter);
  // These are a file that does not exist, a text under the catalog extension, a directory and a
  // name without an extension.
  for (const char* input : {"missing.catalog", "text.catalog", "folder.catalog", "noextension"}) {
    SCOPED_TRACE(input);
    const std::string out = _dir.File(std::string(input) + ".csv");
    EXPECT_TRUE(FAILED(exporter->ExportFromFile(U(_dir.File(input)), U(out))));
    // An output that was created and left empty would fail here too, so the input has to be
    // accepted before the output is opened.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  EXPECT_EQ(exporter->ExportFromDocument(nullptr, U(_dir.File("null.csv"))), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(_dir.File("null.csv")));
}

TEST_F(QAXCatalogExportToCsvTest, AnOutputThatCannotBeOpenedFailsAndTheInputStaysLoaded) {
  NewChapter("Root", 0);
  const std::string path = _dir.File("kept.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(path)), S_OK);
  // Removed so that the export has to load the document itself. After a success it would take it
  // out again; here it must stay.
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  // A directory stands where the output should go, so it cannot be opened for writing. The second
  // attempt fails differently, as the folder "none" does not exist, and by then the document is
  // already loaded.
  std::filesystem::create_directory(_dir.File("out"));
  Ref<QAXIExportTypeManager> exporter = Exporter();
  ASSERT_TRUE(exporter);
  EXPECT_TRUE(FAILED(exporter->ExportFromFile(U(path), U(_dir.File("out")))));
  EXPECT_TRUE(Loaded(path)) << "a failed export leaves the document loaded";
  EXPECT_TRUE(FAILED(exporter->ExportFromFile(U(path), U(_dir.File("none/x.csv")))));
  EXPECT_TRUE(Loaded(path));
}

// The export reads a chapter's values by position while the value features stand in the keywords'
// order, and as the name rule finds them otherwise: here M6's first feature (Size's) bears the
// name of a later keyword, so neither Size nor Series has a value, as GetValue answers.
TEST_F(QAXCatalogExportToCsvTest, ValuesOutOfTheKeywordsOrderAreTheOnesGetValueShows) {
  MakeFixtureCatalog();
  Ref<QAXICatalogChapter> bolts = FindChapter("Bolts");
  ASSERT_TRUE(bolts);
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  ASSERT_TRUE(m6);
  void* found = nullptr;
  ASSERT_EQ(m6->QueryInterface(IID_QAXISpecAttrAccess, &found), S_OK);
  Ref<QAXISpecAttrAccess> access(static_cast<QAXISpecAttrAccess*>(found));
  Ref<QAXISpecAttrKey> values(access->GetAttrKey("KeywordsValues"));
  ASSERT_TRUE(values);
  // The list counts from 1, so this is the feature that holds Size.
  Ref<QAXISpecObject> first(access->GetSpecObject(values.get(), 1));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->SetName(QAXUnicodeString("Series.9")), S_OK);
  QAXUnicodeString text;
  // GetValue is asked before the export to establish what the cells should show: no value for
  // either keyword.
  EXPECT_TRUE(FAILED(m6->GetValue(QAXUnicodeString("Size"), text)));
  EXPECT_TRUE(FAILED(m6->GetValue(QAXUnicodeString("Series"), text)));

  const std::string csv = Export(_doc);
  // Compared with the usual row of M6, the 6 and the "DIN 933" are blank while Load, Coated and
  // Length keep their values, so one feature out of place does not shift the others.
  EXPECT_NE(csv.find("Catalog#Bolts#M6;DESCRIPTION;;;;UNSET;;2.50000;false;;0.02 ;;\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("Catalog#Bolts#M8;DESCRIPTION;"), std::string::npos) << csv;
}

TEST_F(QAXCatalogExportToCsvTest, RealsAndMagnitudesAreWrittenAsPrintfWritesThem) {
  // Whole numbers of hundred-thousandths and short numbers, values that need rounding, signs,
  // zeros, and values on both sides of where a short form or an exact product stops.
  const double values[] = {0.0,
                           -0.0,
                           2.5,
                           -2.5,
                           0.1,
                           2.675,
                           5e-6,
                           -4e-6,
                           1e-7,
                           1.0 / 3.0,
                           -2.0 / 3.0,
                           0.25,
                           1e12,
                           4.5e15,
                           0.30000000000000004,
                           1e-5,
                           1e-4,
                           -1e-4,
                           0.000123456,
                           0.0001234567,
                           123456,
                           1234567,
                           999999,
                           1e6,
                           99999.95,
                           987654.321,
                           123456789.12345,
                           11258999068.42624,
                           -11258999068.42625,
                           1e80,
                           -1.7976931348623157e308};
  Ref<QAXICatalogChapter> root = NewChapter("Catalog", false);
  Ref<QAXICatalogChapter> numbers = NewChapter("Numbers", true);
  ASSERT_TRUE(root && numbers);
  const std::vector<KeywordColumn> keywords = {{"Load", "Real"}, {"Length", "Length"}};
  // The chapter gets its keywords but no rows; they are added one by one below because each needs
  // its description back. A fatal failure inside a helper would end that helper only, so the macro
  // ends the test as well.
  ASSERT_NO_FATAL_FAILURE(Fill(*numbers, {keywords, {}}));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string name = "D" + std::to_string(i);
    Ref<QAXICatalogDescription> made;
    ASSERT_NO_FATAL_FAILURE(AddRow(*numbers, keywords, {name.c_str(), {}}, &made));
    // The number is set as a double, not as text, so the stored value is exactly the one formatted
    // below.
    ASSERT_EQ(made->SetDouble(U("Load"), values[i]), S_OK);
    ASSERT_EQ(made->SetDouble(U("Length"), values[i]), S_OK);
  }
  LinkSubChapter(*root, *numbers);

  const std::string csv = Export(_doc);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The longest text is the last value with "%.5f": a sign, 309 digits, the point and five
    // decimals make 316 characters.
    char real[400], magnitude[400];
    // A real has five decimals and a magnitude six significant digits, followed by a blank. So
    // 1234567 gives "1234567.00000" and "1.23457e+06 ", and -4e-6 gives "-0.00000", keeping its
    // sign, and "-4e-06 ".
    std::snprintf(real, sizeof real, "%.5f", values[i]);
    std::snprintf(magnitude, sizeof magnitude, "%g", values[i]);
    // The separator after the index keeps D1 from matching the row of D10.
    const std::string row = "Catalog#Numbers#D" + std::to_string(i) + ";DESCRIPTION;;;;UNSET;" +
                            real + ";" + magnitude + " ;\n";
    EXPECT_NE(csv.find(row), std::string::npos) << row << csv;
  }
}

} // namespace
} // namespace kelvory::test::exporttest
