/*
 * Runs texts through the lexer and compares the tokens with a written list, down to position,
 * length, text and unit. Lex collects tokens until End or Error, and Expect compares them one by
 * one, so a list has to finish with one of those two kinds. Positions and lengths refer to the
 * source text, while the token text leaves out quotes and units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXKnowledgeLexer.h"
#include "QAXKnowledgeUnit.h"

using namespace qax::knowledge;

namespace {
struct Seen {
  TokenKind kind;
  int position;
  int length;
  std::string text; // identifier, string, quoted name or number digits
  const char* unit; // the unit symbol of a magnitude literal, or ""
};

std::vector<Seen> Lex(const char* iText, QAXUnicodeString& oSource) {
  oSource = QAXUnicodeString(iText);
  Lexer lexer(oSource.Units());
  std::vector<Seen> out;
  // The bound keeps a lexer that fails to reach End or Error from hanging the test; the size check
  // in Expect then reports the surplus tokens.
  for (int guard = 0; guard < 100; ++guard) {
    const Token t = lexer.Next();
    out.push_back({t.kind, t.position, t.length, QAXUnicodeString(std::u16string(t.text)).ToUTF8(),
                   t.unit ? t.unit->GetSymbol() : ""});
    if (t.kind == TokenKind::End || t.kind == TokenKind::Error)
      break;
  }
  return out;
}

void Expect(const char* iText, const std::vector<Seen>& iExpected) {
  QAXUnicodeString source;
  const std::vector<Seen> seen = Lex(iText, source);
  // An assertion in a helper returns from the helper only. That is enough here, as it keeps the
  // loop from indexing past the shorter list.
  ASSERT_EQ(seen.size(), iExpected.size()) << iText;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, iExpected[i].kind) << iText << " token " << i;
    EXPECT_EQ(seen[i].position, iExpected[i].position) << iText << " token " << i;
    // For End and Error only kind and position are compared, so the length, text and unit written
    // in those entries have no effect.
    if (iExpected[i].kind == TokenKind::End || iExpected[i].kind == TokenKind::Error)
      continue;
    EXPECT_EQ(seen[i].length, iExpected[i].length) << iText << " token " << i;
    EXPECT_EQ(seen[i].text, iExpected[i].text) << iText << " token " << i;
    EXPECT_STREQ(seen[i].unit, iExpected[i].unit) << iText << " token " << i;
  }
}

using K = TokenKind;
} // namespace

TEST(QAXKnowledgeLexer, QueryItem) {
  // Length covers the source, text the content: "Length" with its quotes takes 8 units but yields
  // 6 letters, and 12.5 mm takes 7 including the blank, with mm kept apart as the unit.
  Expect("(x.\"Length\">=12.5 mm)", {{K::LeftParen, 0, 1, "(", ""},
                                     {K::Identifier, 1, 1, "x", ""},
                                     {K::Dot, 2, 1, ".", ""},
                                     {K::String, 3, 8, "Length", ""},
                                     {K::GreaterEqual, 11, 2, ">=", ""},
                                     {K::Number, 13, 7, "12.5", "mm"},
                                     {K::RightParen, 20, 1, ")", ""},
                                     {K::End, 21, 0, "", ""}});
}

TEST(QAXKnowledgeLexer, NumbersUnitsAndWords) {
  // A word after a number is joined to it only if it is a unit: 2E+2kg is one token of 6, while "7
  // and" gives a number and a keyword.
  Expect("3m2 .5 1e-3 2E+2kg 7 and", {{K::Number, 0, 3, "3", "m2"},
                                      {K::Number, 4, 2, ".5", ""},
                                      {K::Number, 7, 4, "1e-3", ""},
                                      {K::Number, 12, 6, "2E+2", "kg"},
                                      {K::Number, 19, 1, "7", ""},
                                      {K::And, 21, 3, "and", ""},
                                      {K::End, 24, 0, "", ""}});
  // The error ends the list, so the rest of the text is not read.
  Expect("1e 10\tmin", {{K::Error, 1, 0, "", ""}}); // "e" right after a number is no unit
  // Keywords are recognised in any mix of upper and lower case, and the token keeps the spelling
  // of the source.
  Expect("Null nOt TRUE false Or _a1", {{K::Null, 0, 4, "Null", ""},
                                        {K::Not, 5, 3, "nOt", ""},
                                        {K::True, 9, 4, "TRUE", ""},
                                        {K::False, 14, 5, "false", ""},
                                        {K::Or, 20, 2, "Or", ""},
                                        {K::Identifier, 23, 3, "_a1", ""},
                                        {K::End, 26, 0, "", ""}});
}

TEST(QAXKnowledgeLexer, SignatureMarksAndQuotedNames) {
  // The text of a mark includes its "#". A backquoted name may hold dots and blanks and loses only
  // its quotes, so 7 units give the 5 of a.b c.
  Expect("(x : #In T) #Out #InOut `a.b c`", {{K::LeftParen, 0, 1, "(", ""},
                                             {K::Identifier, 1, 1, "x", ""},
                                             {K::Colon, 3, 1, ":", ""},
                                             {K::MarkIn, 5, 3, "#In", ""},
                                             {K::Identifier, 9, 1, "T", ""},
                                             {K::RightParen, 10, 1, ")", ""},
                                             {K::MarkOut, 12, 4, "#Out", ""},
                                             {K::MarkInOut, 17, 6, "#InOut", ""},
                                             {K::QuotedName, 24, 7, "a.b c", ""},
                                             {K::End, 31, 0, "", ""}});
}

TEST(QAXKnowledgeLexer, AfterAnErrorOnlyEnd) {
  QAXUnicodeString source("\"open");
  Lexer lexer(source.Units());
  EXPECT_EQ(lexer.Next().kind, K::Error);
  EXPECT_EQ(lexer.GetError().text.ToUTF8(), "unclosed string");
  // End is repeated after the error, so a caller that loops until End still stops.
  EXPECT_EQ(lexer.Next().kind, K::End);
  EXPECT_EQ(lexer.Next().kind, K::End);
}
