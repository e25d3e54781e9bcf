// Cuts an expression or signature text into tokens, one at a time. Blanks (space, tab, CR, LF)
// separate tokens; identifiers start with an ASCII letter, "_" or a Latin-1 or wider letter;
// AND, OR, NOT, TRUE, FALSE, NULL are reserved in any case; a number followed, with or without
// blanks, by a unit symbol is one magnitude literal. After an Error token GetError() tells why
// and every further token is End.
#pragma once

#include <string_view>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeToken.h"

namespace qax::knowledge {

class Lexer {
public:
  explicit Lexer(std::u16string_view iText) : _text(iText) {}

  Token Next();
  const Diagnostic& GetError() const { return _error; }
  std::u16string_view GetSource() const { return _text; }

  static bool IsIdentifierStart(char16_t c);
  static bool IsIdentifierPart(char16_t c);

private:
  Token Fail(std::size_t iPosition, const char* iText, std::u16string_view iDetail = {});
  Token EndAt(std::size_t iPosition) const;
  Token Make(TokenKind iKind, std::size_t iStart, std::size_t iEnd);
  std::size_t ScanIdentifier(std::size_t iFrom) const;
  Token LexNumber(std::size_t iStart);
  Token LexDelimited(std::size_t iStart, char16_t iClose, TokenKind iKind, const char* iUnclosed);
  Token LexMark(std::size_t iStart);

  std::u16string_view _text;
  std::size_t _pos = 0;
  bool _failed = false;
  Diagnostic _error;
};

} // namespace qax::knowledge
