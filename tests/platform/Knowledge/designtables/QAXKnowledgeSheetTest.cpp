/*
 * Checks how design table text becomes a grid of cells and how a file-backed source keeps that
 * grid current. The reader tests hand text and a layout code (0 as written, 1 transposed) to
 * SheetReader::ReadText and compare the resulting Sheet through two small helpers. The source
 * tests use real files in a temporary directory: GetSheet notices a changed file, reads it again,
 * and gives null with a message when no sheet can be had. A message can also accompany a good
 * sheet, so result and message are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXKnowledgeSheetReader.h"
#include "QAXKnowledgeSheetSource.h"

using namespace qax::knowledge;
using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {
using Grid = std::vector<std::vector<std::string>>;

// Turns the sheet into nested vectors so that one expectation compares a whole table, its shape
// included. Sheet rows and columns run from 1 up to and including their count, unlike the vectors,
// which start at 0.
Grid Cells(const Sheet& s) {
  Grid g;
  for (int r = 1; r <= s.GetRowCount(); ++r) {
    g.emplace_back();
    for (int c = 1; c <= s.GetColumnCount(); ++c)
      g.back().push_back(s.GetCell(r, c).ToUTF8());
  }
  return g;
}

// The expectation does not abort: after a failed read the caller still gets s and goes on. A
// message that comes with a successful read is dropped here, so tests about such messages call
// ReadText themselves.
Sheet Read(const std::string& iText, int iCode = 0) {
  Sheet s;
  QAXUnicodeString message;
  EXPECT_TRUE(SheetReader::ReadText(iText, iCode, s, message)) << message.ToUTF8();
  return s;
}

const Grid kParts = {
    {"PartNumber", "Size", "Material"}, {"B-10", "10", "Steel"}, {"B-12", "12", "Brass"}};
} // namespace

TEST(QAXKnowledgeSheet, EachSeparatorForm) {
  // Five spellings of the same table. The fourth adds a byte order mark, mixed line ends, lines of
  // blanks and spaces around cells; the fifth has a line of tabs alone, which counts as blank in a
  // tab-separated text and gives no row.
  const char* texts[] = {
      "PartNumber\tSize\tMaterial\nB-10\t10\tSteel\nB-12\t12\tBrass\n",
      "PartNumber;Size;Material\nB-10;10;Steel\nB-12;12;Brass",
      "PartNumber,Size,Material\nB-10,10,Steel\nB-12,12,Brass\n",
      "\xEF\xBB\xBFPartNumber ; Size ; Material\r\n\r\n  \r\nB-10; 10 "
      ";Steel\r\n\nB-12;12;Brass\r\n\n",
      "PartNumber\t Size\tMaterial \n\t\t\nB-10\t10\tSteel\nB-12\t12\tBrass\n",
  };
  for (const char* t : texts) {
    const Sheet s = Read(t);
    EXPECT_EQ(Cells(s), kParts) << t;
    EXPECT_EQ(s.GetRowCount(), 3);
    EXPECT_EQ(s.GetColumnCount(), 3);
  }
}

// The separator found in the first line holds for the whole text. Under "A,B" the line "1;2,3"
// splits at the comma into "1;2" and "3", and under "Only" there is no separator, so the sheet has
// one column.
TEST(QAXKnowledgeSheet, SeparatorComesFromTheFirstLine) {
  EXPECT_EQ(Cells(Read("A;B,C\n1;2,3\n")), (Grid{{"A", "B,C"}, {"1", "2,3"}}));
  EXPECT_EQ(Cells(Read("A,B\n1;2,3\n")), (Grid{{"A", "B"}, {"1;2", "3"}}));
  EXPECT_EQ(Cells(Read("A\tB;C\n1\t2;3\n")), (Grid{{"A", "B;C"}, {"1", "2;3"}}));
  EXPECT_EQ(Cells(Read("Only\n1\n")), (Grid{{"Only"}, {"1"}}));
}

TEST(QAXKnowledgeSheet, Quoting) {
  // A quote opens a quoted cell only at its start, after optional blanks: there separators and
  // inner blanks are kept and a doubled quote stands for one. Text after the closing quote is
  // appended, so "x" y gives x y. An unclosed quote runs to the end of its line, as in
  // "open;ended, and a quote inside a plain cell, as in a"b, is ordinary text.
  const Sheet s = Read("Name;Text;Other;Tail\n"
                       "\"a;b\";\"say \"\"hi\"\"\";  plain  ;\"x\" y \n"
                       " \"  padded  \";\"\";\"\"\"\";\"open;ended\n"
                       "say \"hi\";a\"b;\"\"\"x\";\"a\"\"\n");
  EXPECT_EQ(Cells(s), (Grid{{"Name", "Text", "Other", "Tail"},
                            {"a;b", "say \"hi\"", "plain", "x y"},
                            {"  padded  ", "", "\"", "open;ended"},
                            {"say \"hi\"", "a\"b", "\"x", "a\""}}));
}

TEST(QAXKnowledgeSheet, RaggedRowsArePaddedOrCut) {
  // The first line sets the width of three: "1" gains two empty cells and "1;2;3;4;5" loses its
  // last two. The line ";;" is a row of empty cells, not a blank line to skip.
  const Sheet s = Read("A;B;C\n1\n1;2;3;4;5\n;;\n1;2;\n");
  EXPECT_EQ(Cells(s),
            (Grid{{"A", "B", "C"}, {"1", "", ""}, {"1", "2", "3"}, {"", "", ""}, {"1", "2", ""}}));
  // A trailing separator in the first line opens a third column with an empty name, so the 3 below
  // it is kept.
  EXPECT_EQ(Cells(Read("A;B;\n1;2;3\n")), (Grid{{"A", "B", ""}, {"1", "2", "3"}}));
}

TEST(QAXKnowledgeSheet, TransposedLayout) {
  const Sheet s = Read("PartNumber;B-10;B-12\nSize;10;12\nMaterial;Steel;Brass\n", 1);
  EXPECT_EQ(Cells(s), kParts);
  // The grid is read as written (row 1 gives the width), then transposed.
  EXPECT_EQ(Cells(Read("Name;A;B\nSize;1\nMass;1;2;3\n", 1)),
            (Grid{{"Name", "Size", "Mass"}, {"A", "1", "1"}, {"B", "", "2"}}));
  EXPECT_EQ(Cells(Read("Name\nSize\n", 1)), (Grid{{"Name", "Size"}}));
}

TEST(QAXKnowledgeSheet, CellsAndNames) {
  const Sheet s = Read("PartNumber;Size;Material\nB-10;10;Steel\nB-12;12;Brass\n");
  EXPECT_EQ(s.GetCell(1, 2).ToUTF8(), "Size");
  EXPECT_EQ(s.GetCell(3, 3).ToUTF8(), "Brass");
  // Positions outside the grid, zero and negative ones included, give an empty cell, so a caller
  // cannot tell them from a cell that is really empty.
  for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {4, 1}, {1, 4}, {-1, -1}})
    EXPECT_TRUE(s.GetCell(r, c).IsEmpty()) << r << "," << c;
  ASSERT_EQ(s.GetColumnNames().size(), 3u);
  // The name list is a plain vector, so index 2 is column 3, the number FindColumn gives for the
  // same name. FindColumn uses 0 for "not found" and respects case.
  EXPECT_EQ(s.GetColumnNames()[2].ToUTF8(), "Material");
  EXPECT_EQ(s.FindColumn("Material"), 3);
  EXPECT_EQ(s.FindColumn("material"), 0);
  EXPECT_TRUE(Sheet().GetColumnNames().empty());
  EXPECT_EQ(Sheet().GetRowCount(), 0);
}

TEST(QAXKnowledgeSheet, FindRowWithAndWithoutIndex) {
  Sheet s = Read("PartNumber;Size\nB-10;10\nB-12;12\nB-10;14\nb-12;16\n");
  // The first pass searches without an index, the second after columns 1 and 2 are indexed; both
  // must agree. B-10 stands in rows 2 and 4, so an index that kept the last duplicate would fail
  // on the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(s.FindRow(1, "B-10"), 2) << pass;
    EXPECT_EQ(s.FindRow(1, "B-12"), 3) << pass;
    EXPECT_EQ(s.FindRow(1, "b-12"), 5) << pass;
    EXPECT_EQ(s.FindRow(1, "PartNumber"), 0) << "row 1 holds names";
    EXPECT_EQ(s.FindRow(1, "B-99"), 0) << pass;
    EXPECT_EQ(s.FindRow(2, "14"), 4) << pass;
    EXPECT_EQ(s.FindRow(3, "10"), 0) << pass;
    EXPECT_EQ(s.FindRow(0, "10"), 0) << pass;
    s.IndexColumn(1);
    s.IndexColumn(2);
    // Column 9 does not exist; asking to index it must leave the later lookups as they were.
    s.IndexColumn(9);
  }
}

TEST(QAXKnowledgeSheet, ColumnTypesWithoutParameter) {
  // A column gets a narrower type only if each of its configuration cells fits. One real among
  // whole numbers gives RealType, whereas an empty cell (Gap), a unit (Unit) or mixed kinds
  // (Mixed) fall back to StringType.
  const Sheet s = Read("I;R;B;S;Gap;Unit;Mixed\n"
                       "1;1;true;a;1;10mm;1\n"
                       "-2;2.5;FALSE;1;;2mm;true\n"
                       "+3;1e3;False;2;3;3;x\n");
  const char* expected[] = {"IntegerType", "RealType",   "BooleanType", "StringType",
                            "StringType",  "StringType", "StringType"};
  for (int c = 1; c <= 7; ++c) {
    auto type = s.GetColumnType(c);
    ASSERT_TRUE(type.has_value()) << c;
    EXPECT_EQ(type->GetName().ToUTF8(), expected[c - 1]) << s.GetCell(1, c).ToUTF8();
  }
  EXPECT_FALSE(s.GetColumnType(0).has_value());
  EXPECT_FALSE(s.GetColumnType(8).has_value());
  EXPECT_FALSE(Read("A;B\n").GetColumnType(1).has_value()) << "no configuration rows";
}

TEST(QAXKnowledgeSheet, DuplicateColumnNamesAreKeptAndNamed) {
  Sheet s;
  QAXUnicodeString message;
  // Duplicate names are no failure: the read succeeds and the message tells of them. D is repeated
  // too, in columns 2 and 4, but only the first repeated name is reported.
  ASSERT_TRUE(SheetReader::ReadText("PartNumber;D;PartNumber;D\n1;2;3;4\n", 0, s, message));
  EXPECT_EQ(message.ToUTF8(),
            "column name \"PartNumber\" appears more than once (columns 1 and 3)");
  EXPECT_EQ(s.FindColumn("PartNumber"), 1);
  EXPECT_EQ(s.GetCell(2, 3).ToUTF8(), "3");
  // The same message object is passed again, so this shows that a clean read empties it.
  ASSERT_TRUE(SheetReader::ReadText("A;B\n1;2\n", 0, s, message));
  EXPECT_TRUE(message.IsEmpty());
}

TEST(QAXKnowledgeSheet, TextsWithoutSheet) {
  struct Row {
    const char* text;
    int code;
    const char* message;
  } rows[] = {{"", 0, "the file holds no rows"},
              {"\xEF\xBB\xBF", 0, "the file holds no rows"},
              {"\r\n  \n\t\n", 1, "the file holds no rows"},
              {"A;B\n", 2, "unknown sheet layout code 2"},
              {"A;B\n", -1, "unknown sheet layout code -1"}};
  for (const Row& r : rows) {
    // The sheet is filled beforehand to prove that a failed read leaves the caller's old content
    // in place.
    Sheet s = Read("Kept\n");
    QAXUnicodeString message;
    EXPECT_FALSE(SheetReader::ReadText(r.text, r.code, s, message));
    EXPECT_EQ(message.ToUTF8(), r.message);
    EXPECT_EQ(s.GetCell(1, 1).ToUTF8(), "Kept") << "sheet unchanged";
  }
}

TEST(QAXKnowledgeSheet, Utf8Cells) {
  const Sheet s = Read("Diam\xC3\xA8tre;Bad\n\xE2\x82\xAC;x\xFFy\n");
  // Lengths and indices count characters, not bytes: the name takes 9 bytes in UTF-8 but has 8
  // characters. The byte FF is not valid UTF-8 and becomes the single replacement character U+FFFD
  // between x and y.
  EXPECT_EQ(s.GetCell(1, 1).GetLengthInChar(), 8);
  EXPECT_EQ(s.GetCell(2, 1)[0], 0x20AC);
  EXPECT_EQ(s.GetCell(2, 2)[1], 0xFFFD);
}

TEST(QAXKnowledgeSheetSource, FilesWithoutSheet) {
  TempDir dir;
  WriteFile(dir.File("empty.txt"), "");
  WriteFile(dir.File("blank.txt"), "\n \r\n");
  // A directory exists but cannot be read as text, so its reason differs from that of a missing
  // file.
  std::filesystem::create_directory(dir.Path() / "folder");
  struct Row {
    std::string name;
    const char* reason;
  } rows[] = {{"missing.txt", "the file is not found"},
              {"empty.txt", "the file holds no rows"},
              {"blank.txt", "the file holds no rows"},
              {"folder", "the file cannot be read"}};
  for (const Row& r : rows) {
    const QAXUnicodeString path(dir.File(r.name).c_str());
    SheetSource source(path, 0);
    EXPECT_EQ(source.GetSheet(), nullptr) << r.name;
    EXPECT_EQ(source.GetMessage().ToUTF8(),
              "design table file \"" + dir.File(r.name) + "\": " + r.reason);
  }
  SheetSource none("", 0);
  EXPECT_EQ(none.GetSheet(), nullptr);
  EXPECT_FALSE(none.GetMessage().IsEmpty());
}

TEST(QAXKnowledgeSheetSource, PathKeptAsGivenAndBackslashes) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  WriteFile(dir.File("sub/parts.txt"), "A;B\n1;2\n");
  const std::string given = dir.Path().string() + "/sub/./parts.txt";
  SheetSource source(QAXUnicodeString(given.c_str()), 0);
  EXPECT_EQ(source.GetSourceFilePath().ToUTF8(), given);
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_TRUE(source.GetMessage().IsEmpty());

  // On POSIX systems a backslash is an ordinary character in a file name, so there the source must
  // convert it to open the file, while the path it reports stays as given.
  const std::string backslashed = dir.Path().string() + "\\sub\\parts.txt";
  SheetSource other(QAXUnicodeString(backslashed.c_str()), 1);
  EXPECT_EQ(other.GetSourceFilePath().ToUTF8(), backslashed);
  EXPECT_EQ(other.GetSheetCode(), 1);
  ASSERT_NE(other.GetSheet(), nullptr);
  // With code 1 the first written column, A and 1, becomes row 1, which puts "1" in its second
  // cell.
  EXPECT_EQ(other.GetSheet()->GetCell(1, 2).ToUTF8(), "1");
}

TEST(QAXKnowledgeSheetSource, ReadAgainWhenTheFileChanges) {
  TempDir dir;
  const std::string file = dir.File("table.txt");
  WriteFile(file, "A;B\n1;2\n");
  SheetSource source(QAXUnicodeString(file.c_str()), 0);
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_EQ(source.GetSheet()->GetRowCount(), 2);
  EXPECT_FALSE(source.Reload(false)) << "unchanged";

  WriteFile(file, "A;B\n1;2\n3;4\n"); // new size
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_EQ(source.GetSheet()->GetRowCount(), 3);

  // Same size, later modification time.
  WriteFile(file, "A;B\n5;6\n7;8\n");
  // Two writes in quick succession can get the same time stamp, and both texts are 12 bytes long.
  // Moving the time on by five seconds makes the change visible without a wait.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                             std::chrono::seconds(5));
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_EQ(source.GetSheet()->GetCell(2, 1).ToUTF8(), "5");

  // The argument forces a read: true reads the unchanged file again and reports it, false reads
  // only after a change.
  EXPECT_TRUE(source.Reload(true));
  EXPECT_FALSE(source.Reload(false));

  // Duplicate names come with a message, the sheet stays.
  WriteFile(file, "A;A\n1;2\n");
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_NE(source.GetMessage().ToUTF8().find("\"A\" appears more than once"), std::string::npos);

  // Losing the file drops the sheet that was read before. The source recovers once the file is
  // back, and the old message goes with it.
  std::filesystem::remove(file);
  EXPECT_EQ(source.GetSheet(), nullptr);
  EXPECT_NE(source.GetMessage().ToUTF8().find("not found"), std::string::npos);
  WriteFile(file, "C\n1\n");
  ASSERT_NE(source.GetSheet(), nullptr);
  EXPECT_EQ(source.GetSheet()->GetCell(1, 1).ToUTF8(), "C");
  EXPECT_TRUE(source.GetMessage().IsEmpty());
}

TEST(QAXKnowledgeSheet, LongLinesAreCutAndNamed) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"A;B\n1;2\n\n1;2;3\n4;5;6;7\n", "line 3 holds 3 cells, more than the 2 of the first line"},
      {"A;A\n1;2;3\n", "column name \"A\" appears more than once (columns 1 and 2); line 2 holds 3 "
                       "cells, more than "
                       "the 2 of the first line"},
      {"A;B\n1\n1;2\n", ""},
  };
  for (const auto& r : rows) {
    Sheet s;
    QAXUnicodeString message;
    ASSERT_TRUE(SheetReader::ReadText(r.text, 0, s, message)) << r.text;
    EXPECT_EQ(message.ToUTF8(), r.message) << r.text;
    EXPECT_EQ(s.GetColumnCount(), 2) << r.text;
  }
}
