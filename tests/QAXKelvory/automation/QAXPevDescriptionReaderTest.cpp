// Lines, separators and fields of description files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../QAXKelvory/automation/src/QAXPevDescriptionLines.h"
#include "../../../QAXKelvory/automation/src/QAXPevDescriptionReader.h"
#include "KelvoryTestSupport.h"
#include "QAXFile.h"

namespace {

// Checks how a description file is cut into lines and each line into fields. The field helper
// makes one line current and reads fields until a read returns zero, so setting the line must come
// before the first read. The separator is state shared by the detecting, splitting and resetting
// functions, and it lasts from one line to the next. A second helper writes content to a temporary
// file and drains a line reader over its descriptor.
std::vector<std::string> Fields(const char* iLine) {
  SetCurrentLine(iLine);
  std::vector<std::string> fields;
  QAXUnicodeString field;
  while (ReadNextField(field))
    fields.push_back(field.ToUTF8());
  EXPECT_TRUE(field.IsEmpty());
  // Past the end every read yields nothing.
  EXPECT_EQ(ReadNextField(field), 0);
  EXPECT_TRUE(field.IsEmpty());
  return fields;
}

class DescriptionReaderTest : public ::testing::Test {
protected:
  // A comma left behind by one test would change where the next one splits its fields.
  void SetUp() override { ResetFieldSeparator(); }
  void TearDown() override { ResetFieldSeparator(); }
};

TEST_F(DescriptionReaderTest, TheFirstLineOfABlockDecidesTheSeparator) {
  struct Case {
    const char* line;
    int answer;
    char separator;
  };
  // Each row starts from the separator the row before left.
  const Case cases[] = {
      {"CHAPTER,Bolts\n", 1, ','}, {"no separator\n", 0, ','}, {"a,b;c\n", 1, ';'}, {"\n", 0, ';'},
      {"x,y\n", 1, ','},           {"\r\n", 0, ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A line without a separator answers 0 and leaves the earlier choice in force: the comma from
    // "CHAPTER,Bolts" survives "no separator". In "a,b;c" the semicolon wins although the comma
    // comes first.
    EXPECT_EQ(DetectFieldSeparator(c.line), c.answer);
    EXPECT_EQ(GetFieldSeparator(), c.separator);
  }
}

TEST_F(DescriptionReaderTest, FieldsOfALine) {
  struct Case {
    const char* line;
    char separator;
    std::vector<std::string> fields;
  };
  // Quotes stay in the field, and a separator or doubled quote between them does not end it.
  // Blanks before a separator are dropped but leading ones are kept, so "A ;  B  ;" gives "A", "
  // B" and an empty last field. A bare line end is one empty field, while an empty text has none.
  const Case cases[] = {
      {"A;B;C\n", ';', {"A", "B", "C"}},
      {"A ;  B  ;\n", ';', {"A", "  B", ""}},
      {"A;;C", ';', {"A", "", "C"}},
      {"\"a;b\";x\n", ';', {"\"a;b\"", "x"}},
      {"\"a\"\"b\";x\n", ';', {"\"a\"\"b\"", "x"}},
      // The one character after the closing quote is passed over, the rest is the next field.
      {"\"ab\"cd;e\n", ';', {"\"ab\"", "d", "e"}},
      {"\"open;x\n", ';', {"\"open;x"}},
      {"A;B\r\n", ';', {"A", "B"}},
      {"A,B;C\n", ',', {"A", "B;C"}},
      {";x\n", ';', {"", "x"}},
      {"\n", ';', {""}},
      {"", ';', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Detection sees only the separator, not the row's text, so "A,B;C" can be split at its comma
    // although its semicolon would win.
    DetectFieldSeparator(c.separator == ';' ? ";" : ",");
    EXPECT_EQ(Fields(c.line), c.fields);
  }
}

TEST_F(DescriptionReaderTest, FieldsAreConvertedFromUTF8) {
  // The literal is broken before the "e" because a hex escape takes in every hex digit that
  // follows it.
  EXPECT_EQ(Fields("Gr\xC3\xB6\xC3\x9F"
                   "e;\xE2\x82\xAC\n"),
            (std::vector<std::string>{"Gr\xC3\xB6\xC3\x9F"
                                      "e",
                                      "\xE2\x82\xAC"}));
  // A byte that begins no sequence becomes U+FFFD, after ASCII and before a separator alike.
  EXPECT_EQ(Fields("ab\xFF;\x80\n"), (std::vector<std::string>{"ab\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
}

// The lines of a file written with that content, as the reader delivers them.
std::vector<std::string> LinesOf(const std::string& iContent) {
  kelvory::test::TempDir dir;
  kelvory::test::WriteFile(dir.File("d.txt"), iContent);
  unsigned int fd = 0;
  EXPECT_EQ(QAXFOpen(QAXUnicodeString(dir.File("d.txt").c_str()), "r", &fd), S_OK);
  QAXPevDescriptionLines reader(fd);
  std::vector<std::string> lines;
  std::string line;
  while (SUCCEEDED(reader.Next(line)))
    lines.push_back(line);
  // A failed read must also empty the string, so no caller mistakes the previous line for a new
  // one.
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(reader.Next(line), E_FAIL);
  QAXFClose(fd);
  return lines;
}

TEST_F(DescriptionReaderTest, LinesAreReadWholeWhateverTheirLength) {
  // With its end this row is 150003 bytes, more than two chunks of 65536, so it has to be joined
  // from several reads.
  const std::string longRow = std::string(150000, 'x') + ";1\n";
  // The explicit length of 6 keeps the bytes after the NUL, where the plain constructor would
  // stop.
  const std::string nul("a\0b;c\n", 6);
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"short and long lines",
       "first\n" + longRow + "last without end",
       {"first\n", longRow, "last without end"}},
      {"line ends kept", "a\r\n\r\n\nb\n", {"a\r\n", "\r\n", "\n", "b\n"}},
      {"a carriage return alone ends a line",
       "a\rb\r\rc\n\rd\r",
       {"a\r", "b\r", "\r", "c\n", "\r", "d\r"}},
      // The reader takes the file in chunks of 64 KiB: a pair split between two stays one end.
      {"a carriage return and line feed across chunks",
       std::string(65535, 'x') + "\r\nnext\r",
       {std::string(65535, 'x') + "\r\n", "next\r"}},
      {"a carriage return alone at the end of a chunk",
       std::string(65535, 'y') + "\rnext",
       {std::string(65535, 'y') + "\r", "next"}},
      {"a NUL byte stays in its line", nul + "next\n", {nul, "next\n"}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinesOf(c.content), c.lines);
  }
}

TEST_F(DescriptionReaderTest, SkippedLines) {
  struct Case {
    const char* line;
    const char* firstField;
    bool skipped;
  };
  // With an empty first field, a line is skipped if it is only a line end or opens with the same
  // separator twice. So ";;a;b" goes despite its later text, while ";," stays because its two
  // characters differ.
  const Case cases[] = {
      {"\n", "", true},          {"\r", "", true},      {",,\r", "", true},    {",,,\n", "", true},
      {",,\r\n", "", true},      {",,\n\r", "", true},  {";;a;b\n", "", true}, {";x\n", "", false},
      {"END,,\n", "END", false}, {"a,,\n", "a", false}, {",a\n", "", false},   {";,\n", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(IsSkippedDescriptionLine(c.line, QAXUnicodeString(c.firstField)), c.skipped);
  }
  // The pair counts in either order, but a lone line feed does not, though a line holding just
  // that is skipped above.
  EXPECT_TRUE(IsBlankLineEnd("\r\n"));
  EXPECT_TRUE(IsBlankLineEnd("\n\r"));
  EXPECT_FALSE(IsBlankLineEnd("\n"));
}

} // namespace
