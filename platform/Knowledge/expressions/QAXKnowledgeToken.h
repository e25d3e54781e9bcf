// A token of the expression language, with its place in the text. Texts are views into the
// source, valid while the source lives.
#pragma once

#include <string_view>

namespace qax::knowledge {

class Unit;

enum class TokenKind : unsigned char {
  End,
  Error,
  Identifier, // text: the name
  QuotedName, // text: between the backquotes
  String,     // text: between the double quotes
  Number,     // text: the digits; unit: the unit symbol that follows, if any
  And,
  Or,
  Not,
  True,
  False,
  Null,
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  Plus,
  Minus,
  Star,
  Slash,
  LeftParen,
  RightParen,
  Comma,
  Dot,
  Colon,
  MarkIn,
  MarkOut,
  MarkInOut,
};

struct Token {
  TokenKind kind = TokenKind::End;
  int position = 0; // first UTF-16 unit
  int length = 0;   // UTF-16 units covered, unit symbol included
  std::u16string_view text;
  bool isInteger = false;     // Number: digits only
  const Unit* unit = nullptr; // Number: a magnitude literal
};

} // namespace qax::knowledge
