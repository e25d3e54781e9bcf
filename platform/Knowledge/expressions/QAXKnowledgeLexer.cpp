/*
 * Turns UTF-16 text into tokens on demand. Each call of Next skips blanks, looks at one or two
 * characters and hands over to a scanner for numbers, words, delimited text or marks; these build
 * their token through Make, which also moves the read position. The tokens hold views into the
 * source text, so that text must outlive them. The first failure sets a flag that stays set, and
 * from then on Next gives end tokens without reading further.
 */
#include "QAXKnowledgeLexer.h"

#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeUnit.h"

namespace qax::knowledge {

namespace {
// Folds ASCII a to z alone. The final size test rejects longer words: for "ANDY" against "AND" the
// loop ends with i = 3 while the size is 4.
bool SameWordIgnoringCase(std::u16string_view iWord, const char* iUpper) {
  std::size_t i = 0;
  for (; iUpper[i]; ++i) {
    if (i >= iWord.size())
      return false;
    char16_t c = iWord[i];
    if (c >= u'a' && c <= u'z')
      c = char16_t(c - 32);
    if (c != char16_t(iUpper[i]))
      return false;
  }
  return i == iWord.size();
}

TokenKind ReservedWord(std::u16string_view iWord) {
  struct Word {
    const char* text;
    TokenKind kind;
  };
  static constexpr Word kWords[] = {{"AND", TokenKind::And},     {"OR", TokenKind::Or},
                                    {"NOT", TokenKind::Not},     {"TRUE", TokenKind::True},
                                    {"FALSE", TokenKind::False}, {"NULL", TokenKind::Null}};
  // The longest reserved word, FALSE, has 5 letters; adding a longer one to the table means
  // raising this limit too.
  if (iWord.size() > 5)
    return TokenKind::Identifier;
  for (const Word& w : kWords)
    if (SameWordIgnoringCase(iWord, w.text))
      return w.kind;
  return TokenKind::Identifier;
}
} // namespace

// From 0xC0 up every code unit counts as a letter, surrogate halves included, except the
// multiplication and division signs at 0xD7 and 0xF7.
bool Lexer::IsIdentifierStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool Lexer::IsIdentifierPart(char16_t c) {
  return IsIdentifierStart(c) || NumberText::IsDigit(c);
}

Token Lexer::Fail(std::size_t iPosition, const char* iText, std::u16string_view iDetail) {
  _failed = true;
  _error.position = (int)iPosition;
  _error.text = QAXUnicodeString(iText);
  // At most 64 units of the offending text are shown, which bounds the message for a very long
  // word.
  if (!iDetail.empty())
    _error.text += QAXUnicodeString(" \"") +
                   QAXUnicodeString(std::u16string(iDetail.substr(0, 64))) + QAXUnicodeString("\"");
  Token t;
  t.kind = TokenKind::Error;
  t.position = (int)iPosition;
  return t;
}

Token Lexer::EndAt(std::size_t iPosition) const {
  Token t;
  t.position = (int)iPosition;
  return t;
}

// Token text and length cover the same range here; LexNumber and LexDelimited adjust one of them
// afterwards, so the two can differ.
Token Lexer::Make(TokenKind iKind, std::size_t iStart, std::size_t iEnd) {
  Token t;
  t.kind = iKind;
  t.position = (int)iStart;
  t.length = (int)(iEnd - iStart);
  t.text = _text.substr(iStart, iEnd - iStart);
  _pos = iEnd;
  return t;
}

std::size_t Lexer::ScanIdentifier(std::size_t i) const {
  while (i < _text.size() && IsIdentifierPart(_text[i]))
    ++i;
  return i;
}

Token Lexer::Next() {
  if (_failed)
    return EndAt(_text.size());
  while (_pos < _text.size() && NumberText::IsBlank(_text[_pos]))
    ++_pos;
  const std::size_t start = _pos;
  if (start >= _text.size())
    return EndAt(start);
  const char16_t c = _text[start];
  // Zero stands for "no next character" and matches none of the two-character operators.
  const char16_t next = start + 1 < _text.size() ? _text[start + 1] : 0;

  // Must come before the switch, otherwise ".5" would be cut into a dot and a number.
  if (NumberText::IsDigit(c) || (c == u'.' && NumberText::IsDigit(next)))
    return LexNumber(start);
  if (IsIdentifierStart(c)) {
    const std::size_t end = ScanIdentifier(start);
    return Make(ReservedWord(_text.substr(start, end - start)), start, end);
  }
  switch (c) {
  case u'"':
    return LexDelimited(start, u'"', TokenKind::String, "unclosed string");
  case u'`':
    return LexDelimited(start, u'`', TokenKind::QuotedName, "unclosed quoted name");
  case u'#':
    return LexMark(start);
  case u'=':
    if (next == u'=')
      return Make(TokenKind::Equal, start, start + 2);
    return Fail(start, "\"=\" is not an operator; compare with \"==\"");
  case u'<':
    if (next == u'>')
      return Make(TokenKind::NotEqual, start, start + 2);
    if (next == u'=')
      return Make(TokenKind::LessEqual, start, start + 2);
    return Make(TokenKind::Less, start, start + 1);
  case u'>':
    if (next == u'=')
      return Make(TokenKind::GreaterEqual, start, start + 2);
    return Make(TokenKind::Greater, start, start + 1);
  case u'+':
    return Make(TokenKind::Plus, start, start + 1);
  case u'-':
    return Make(TokenKind::Minus, start, start + 1);
  case u'*':
    return Make(TokenKind::Star, start, start + 1);
  case u'/':
    return Make(TokenKind::Slash, start, start + 1);
  case u'(':
    return Make(TokenKind::LeftParen, start, start + 1);
  case u')':
    return Make(TokenKind::RightParen, start, start + 1);
  case u',':
    return Make(TokenKind::Comma, start, start + 1);
  case u'.':
    return Make(TokenKind::Dot, start, start + 1);
  case u':':
    return Make(TokenKind::Colon, start, start + 1);
  default:
    break;
  }
  return Fail(start, "unexpected character", _text.substr(start, 1));
}

// Consumes the number first, then looks ahead for a unit. Until one is found, _pos stays right
// after the digits, so a word that is no unit is read again as its own token.
Token Lexer::LexNumber(std::size_t iStart) {
  bool isInteger = false;
  const std::size_t numberEnd =
      iStart + NumberText::Scan(_text.substr(iStart), false, false, &isInteger);
  Token t = Make(TokenKind::Number, iStart, numberEnd);
  t.isInteger = isInteger;

  std::size_t i = numberEnd;
  while (i < _text.size() && NumberText::IsBlank(_text[i]))
    ++i;
  if (i >= _text.size() || !IsIdentifierStart(_text[i]))
    return t;
  const std::size_t wordEnd = ScanIdentifier(i);
  const std::u16string_view word = _text.substr(i, wordEnd - i);
  // Keeps "10 AND" a number followed by an operator, without asking the unit table.
  if (ReservedWord(word) != TokenKind::Identifier)
    return t;
  if (const Unit* unit = Unit::Find(word)) {
    t.unit = unit;
    // The length now spans the unit while text keeps the digits: "5 degC" gives length 6 and text
    // "5".
    t.length = (int)(wordEnd - iStart);
    _pos = wordEnd;
    return t;
  }
  // A word glued to the number, as in "10foo", can't start a new token, so it fails here.
  if (i == numberEnd)
    return Fail(i, "unknown unit", word);
  return t; // "10 foo": the parser finds the name out of place
}

Token Lexer::LexDelimited(std::size_t iStart, char16_t iClose, TokenKind iKind,
                          const char* iUnclosed) {
  // There are no escapes: the next closing character ends the token, so a string can't contain a
  // double quote.
  const std::size_t close = _text.find(iClose, iStart + 1);
  if (close == std::u16string_view::npos)
    return Fail(iStart, iUnclosed);
  Token t = Make(iKind, iStart, close + 1);
  // Text drops the delimiters but length keeps them; an empty string has length 2 and empty text.
  t.text = _text.substr(iStart + 1, close - iStart - 1);
  return t;
}

// Marks are matched with exact case, unlike reserved words. A lone "#" gives an empty word and
// fails.
Token Lexer::LexMark(std::size_t iStart) {
  const std::size_t end = ScanIdentifier(iStart + 1);
  const std::u16string_view word = _text.substr(iStart + 1, end - iStart - 1);
  if (word == u"In")
    return Make(TokenKind::MarkIn, iStart, end);
  if (word == u"Out")
    return Make(TokenKind::MarkOut, iStart, end);
  if (word == u"InOut")
    return Make(TokenKind::MarkInOut, iStart, end);
  return Fail(iStart, "unknown mark", _text.substr(iStart, end - iStart));
}

} // namespace qax::knowledge
