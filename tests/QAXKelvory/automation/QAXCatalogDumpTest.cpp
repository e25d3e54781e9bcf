// The text dump of a catalog document: its fixed lines per chapter and description, and what it
// does for other formats and destinations.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ExportFixture.h"
#include "QAXDataExportDestination.h"
#include "QAXDocumentServices.h"
#include "QAXPixelImage.h"

namespace kelvory::test::exporttest {
namespace {

class QAXCatalogDumpTest : public ExportTest {
protected:
  // The name must be that of an existing chapter: a failed EXPECT does not end the test, and
  // Families dereferences the result.
  Ref<QAXICatalogChapter> Chapter(const char* iName) {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(_factory->FindChapter(U(iName), chapter), S_OK) << iName;
    return Ref<QAXICatalogChapter>(chapter);
  }
  // The line is computed from the live chapter, so the chapter has to be made before the expected
  // text is put together.
  std::string Families(const char* iChapter) { return FamiliesLine(*Chapter(iChapter)); }
  // The Ref is empty when the document does not offer the interface, so callers assert it before
  // use.
  Ref<QAXIDataObject> DataObject() {
    return Ask<QAXIDataObject>(static_cast<QAXBaseUnknown*>(_doc), IID_QAXIDataObject);
  }
};

// Builds the expected block of a description without preview and filter. iObjectLine and iValues
// come with their own line ends, and iValues may be empty. The block closes with a blank line,
// which separates it from what follows.
std::string Description(const std::string& iName, const std::string& iObjectLine,
                        const std::string& iValues, bool iSubChapter = false) {
  return "Description Name: " + iName + " \n" +
         (iSubChapter ? "It's a subChapter\n" : "It's not a subChapter\n") +
         "This Description has no preview!\n"
         "This Description has no objectFilter!\n" +
         iObjectLine +
         "It's a instance.\n"
         "This description is not computed.\n" +
         iValues + "Resolution Mode " + iName + " (value = 0 )\n" + "Synchronization Mode " +
         iName + " (value = 0 )\n\n";
}

TEST_F(QAXCatalogDumpTest, TheFixtureCatalogGivesItsListingExactly) {
  // The catalog is made first, since Families asks its chapters while the expected text is being
  // built.
  MakeFixtureCatalog();
  const std::string noObject = "This Description has no objectName!\n";
  // A description that stands for a subchapter names the catalog's own file as its object.
  const std::string fixture = "Object Name: " + _dir.File("fixture.catalog") + " \n";
  // The parent chapter lists its subchapters as descriptions, and their own blocks follow after
  // it; a chapter's block ends with its bare name. Defaults and values are formatted differently:
  // a Real default is 1.500000 but a value 1.50000, a Boolean default 1 but a value true, a length
  // default 0.03 m but a value 0.03m. The value line of a magnitude leaves out the keyword's name.
  const std::string expected = "\nChapitre Catalog \n"
                               "No keyword are associated to this chapter.\n"
                               "Nombre de description: 2 \n" +
                               Description("Bolts", fixture, "", true) +
                               Description("Nuts", fixture, "", true) + Families("Catalog") +
                               "Catalog\n"
                               "\nChapitre Bolts \n"
                               "Keyword Size (type= IntegerType) \n"
                               "with a default value ( 6 ).\n"
                               "Keyword Load (type= RealType) \n"
                               "with a default value ( 1.500000 ).\n"
                               "Keyword Coated (type= BooleanType) \n"
                               "with a default value ( 1 ).\n"
                               "Keyword Series (type= StringType) \n"
                               "with a default value ( ISO ).\n"
                               "Keyword Length (type= Length) \n"
                               "with a default value ( 0.03 m ).\n"
                               "Nombre de description: 2 \n" +
                               Description("M6", noObject,
                                           "Keyword Size (value = 6 )\n"
                                           "Keyword Load (value = 2.50000 )\n"
                                           "Keyword Coated (value = false )\n"
                                           "Keyword Series (value = DIN 933 )\n"
                                           "Keyword (value = 0.02m )\n") +
                               Description("M8", "Object Name: " + ShaftPath() + " \n",
                                           "Keyword Size (value = 8 )\n"
                                           "Keyword Load (value = 1.50000 )\n"
                                           "Keyword Coated (value = true )\n"
                                           "Keyword Series (value = ISO )\n"
                                           "Keyword (value = 0.03m )\n") +
                               Families("Bolts") +
                               "Bolts\n"
                               "\nChapitre Nuts \n"
                               "Keyword Size (type= IntegerType) \n"
                               "without a default value.\n"
                               "Keyword Thread (type= StringType) \n"
                               "without a default value.\n"
                               "Keyword Length (type= Length) \n"
                               "without a default value.\n"
                               "Nombre de description: 1 \n" +
                               Description("N6", noObject,
                                           "Keyword Size (value = 6 )\n"
                                           "Keyword Thread (value = coarse )\n"
                                           "Keyword (value = 0.005m )\n") +
                               Families("Nuts") + "Nuts\n";
  EXPECT_EQ(Dump(_doc), expected);
}

TEST_F(QAXCatalogDumpTest, ARootChapterAloneGivesItsFewLines) {
  // Without keywords and descriptions the chapter still prints its header, the count of 0, the
  // families line and its name.
  NewChapter("Root", 0);
  EXPECT_EQ(Dump(_doc), "\nChapitre Root \n"
                        "No keyword are associated to this chapter.\n"
                        "Nombre de description: 0 \n" +
                            Families("Root") + "Root\n");
}

TEST_F(QAXCatalogDumpTest, UnsetValuesPrintAsNullAndMagnitudeDefaultsInTheKeywordsUnit) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 1);
  AddKeyword(*root, "Size", "Integer");
  AddKeyword(*root, "Load", "Real");
  AddKeyword(*root, "Coated", "Boolean");
  AddKeyword(*root, "Series", "String");
  AddKeyword(*root, "Length", "Length");
  // Length and Bore share the type Length, but only Bore is given a unit of its own, which decides
  // how its default is printed.
  AddKeyword(*root, "Bore", "Length", "mm");
  // The default is given in metres: 0.0125 m is 12.5 mm, so the keyword's line shows 12.5 mm.
  EXPECT_EQ(root->SetDefaultValue(U("Bore"), 0.0125), S_OK);
  // No value is set on this description. Keywords without a default therefore print null, whereas
  // Bore falls back on its default, printed in metres as 0.0125m and not in the keyword's
  // millimetres.
  AddDescription(*root, "Bare");
  EXPECT_EQ(Dump(_doc), "\nChapitre Root \n"
                        "Keyword Size (type= IntegerType) \n"
                        "without a default value.\n"
                        "Keyword Load (type= RealType) \n"
                        "without a default value.\n"
                        "Keyword Coated (type= BooleanType) \n"
                        "without a default value.\n"
                        "Keyword Series (type= StringType) \n"
                        "without a default value.\n"
                        "Keyword Length (type= Length) \n"
                        "without a default value.\n"
                        "Keyword Bore (type= Length) \n"
                        "with a default value ( 12.5 mm ).\n"
                        "Nombre de description: 1 \n" +
                            Description("Bare", "This Description has no objectName!\n",
                                        "Keyword Size (value = null )\n"
                                        "Keyword Load (value = null )\n"
                                        "Keyword Coated (value = null )\n"
                                        "Keyword Series (value = null )\n"
                                        "Keyword (value = null )\n"
                                        "Keyword (value = 0.0125m )\n") +
                            Families("Root") + "Root\n");
}

TEST_F(QAXCatalogDumpTest, PreviewLinesFollowTheNameAndTheStoredImage) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 1);
  Ref<QAXICatalogDescription> named = AddDescription(*root, "Named");
  Ref<QAXICatalogDescription> stored = AddDescription(*root, "Stored");
  Ref<QAXICatalogDescription> both = AddDescription(*root, "Both");
  // No such file is written here: the dump prints the name as it was set.
  const std::string picture = _dir.File("picture.jpg");
  ASSERT_EQ(named->SetPreviewName(U(picture)), S_OK);
  ASSERT_EQ(both->SetPreviewName(U(picture)), S_OK);
  Ref<QAXPixelImage> image(QAXPixelImage::Create(8, 8, QAXPixelImage::RGB));
  ASSERT_EQ(stored->SetPreview(image.get()), S_OK);
  ASSERT_EQ(both->SetPreview(image.get()), S_OK);
  const std::string text = Dump(_doc);
  // Each text spans neighbouring lines, so it checks their order as well as their presence. A name
  // alone is followed directly by the filter line, a stored image alone directly by no name line
  // before it, and with both the name comes first.
  const struct {
    const char* name;
    std::string lines;
  } cases[] = {
      {"Named", "Name of the preview: " + picture + " \nThis Description has no objectFilter!"},
      {"Stored", "It's not a subChapter\nStored preview.\nThis Description has no objectFilter!"},
      {"Both", "Name of the preview: " + picture + " \nStored preview.\nThis Description"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t at = text.find(std::string("Description Name: ") + c.name + " \n");
    ASSERT_NE(at, std::string::npos) << text;
    // The block ends at its blank line. Searching the whole dump instead would let the lines of
    // another description satisfy the check.
    const std::size_t end = text.find("\n\n", at);
    EXPECT_NE(text.substr(at, end - at).find(c.lines), std::string::npos)
        << text.substr(at, end - at);
    // A name or a stored image is enough to suppress the line about a missing preview.
    EXPECT_EQ(text.substr(at, end - at).find("has no preview"), std::string::npos);
  }
}

TEST_F(QAXCatalogDumpTest, OnlyTheTxtFormatIsWritten) {
  NewChapter("Root", 0);
  Ref<QAXIDataObject> dump = DataObject();
  ASSERT_TRUE(dump);
  QAXListValQAXUnicodeString formats = dump->GetFormats();
  ASSERT_EQ(formats.Size(), 1);
  // The platform's lists count from 1, so this is the first and sole entry.
  EXPECT_EQ(formats[1].ToUTF8(), "txt");
  // The format is compared exactly: another case, a trailing blank or an empty name is not txt.
  for (const char* format : {"TXT", "csv", "", "txt "}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(dump->IsFormatSupported(U(format)), 0);
    // The marker stands for a file that was not created, which differs from the empty text of an
    // empty file.
    EXPECT_EQ(Dump(_doc, format), "<no file>");
  }
  EXPECT_EQ(dump->IsFormatSupported(U("txt")), 1);
}

TEST_F(QAXCatalogDumpTest, DestinationsWithoutAUsableFileTouchNothing) {
  NewChapter("Root", 0);
  Ref<QAXIDataObject> dump = DataObject();
  ASSERT_TRUE(dump);
  // A null destination, one without a path and one naming a directory are passed over with S_OK,
  // so the result does not tell a caller whether anything was written.
  EXPECT_EQ(dump->WriteData(U("txt"), nullptr), S_OK);
  QAXDataExportDestination noPath;
  EXPECT_EQ(dump->WriteData(U("txt"), &noPath), S_OK);
  std::filesystem::create_directory(_dir.File("folder"));
  QAXDataExportDestination folder{U(_dir.File("folder"))};
  EXPECT_EQ(dump->WriteData(U("txt"), &folder), S_OK);
  // Nothing may be put inside the directory either, such as a file under a name made up by the
  // dump.
  EXPECT_TRUE(std::filesystem::is_empty(_dir.File("folder")));
}

// The catalog's own file, whatever its name, and anything but a regular file are never written:
// the dump would lose the catalog, block on a FIFO or write nowhere.
TEST_F(QAXCatalogDumpTest, TheCatalogsOwnFileAndFilesThatAreNoRegularFilesAreNotWritten) {
  NewChapter("Root", 0);
  const std::string catalog = _dir.File("own.catalog");
  // The save comes first: the document has to know its own file, and the hard link needs an
  // existing one.
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(catalog)), S_OK);
  // Kept for the comparison at the end, which would reveal any write through one of the paths.
  const std::string saved = ReadFile(catalog);
  ASSERT_EQ(::symlink(catalog.c_str(), _dir.File("link.txt").c_str()), 0);
  ASSERT_EQ(::link(catalog.c_str(), _dir.File("hard.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo(_dir.File("fifo.txt").c_str(), 0600), 0);
  Ref<QAXIDataObject> dump = DataObject();
  ASSERT_TRUE(dump);
  // The first four paths lead to the catalog's file, and only the first has its exact spelling, so
  // comparing path texts would not be enough. The FIFO has no reader, and opening it for writing
  // would normally wait for one.
  for (const std::string& path :
       {catalog, (_dir.Path() / "." / "own.catalog").string(), _dir.File("link.txt"),
        _dir.File("hard.txt"), _dir.File("fifo.txt")}) {
    SCOPED_TRACE(path);
    QAXDataExportDestination destination{U(path)};
    // A refused path is answered with S_OK, so the checks after the loop have to show that nothing
    // was written.
    EXPECT_EQ(dump->WriteData(U("txt"), &destination), S_OK);
  }
  EXPECT_EQ(ReadFile(catalog), saved);
  struct stat st;
  ASSERT_EQ(::stat(_dir.File("fifo.txt").c_str(), &st), 0);
  // The FIFO must still be one: a dump that replaced it with a regular file would also have
  // avoided blocking.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(QAXCatalogDumpTest, ACatalogWithoutChaptersEmptiesTheFile) {
  const std::string out = _dir.File("dump.txt");
  WriteFile(out, "old content\n");
  // The expected text is empty and not the marker for a missing file: with no chapter to list, the
  // file is still opened and its old content dropped.
  EXPECT_EQ(Dump(_doc), "");
}

} // namespace
} // namespace kelvory::test::exporttest
