/*
 * Parses a function signature by recursive descent with one token of lookahead, on the same lexer
 * that expressions use. The parser class fills a parameter list and a return type that belong to a
 * local Signature, which replaces the caller's object after complete success. Errors go straight
 * into the caller's diagnostic, marked as lying in the signature, and the first one stands.
 */
#include "QAXKnowledgeSignature.h"

#include <string>

#include "QAXKnowledgeLexer.h"

namespace qax::knowledge {

namespace {
class SignatureParser {
public:
  // Loads the first token, so Parse can start by testing it. The lexer views the text and the
  // error is held by reference; both must outlive the parser.
  SignatureParser(const QAXUnicodeString& iText, const TypeResolver& iTypes, Diagnostic& oError)
      : _lexer(iText.Units()), _types(iTypes), _error(oError) {
    Advance();
  }

  bool Parse(std::vector<Signature::Parameter>& oParameters, Type& oReturnType) {
    if (!Expect(TokenKind::LeftParen, "\"(\" expected"))
      return false;
    if (_token.kind == TokenKind::RightParen)
      Advance();
    else
      for (;;) {
        Signature::Parameter p;
        if (_token.kind != TokenKind::Identifier)
          return Fail("parameter name expected");
        p.name = QAXUnicodeString(std::u16string(_token.text));
        p.position = _token.position;
        // Checked before Advance, so the error position is that of the second declaration.
        for (const auto& other : oParameters)
          if (other.name == p.name)
            return Fail("parameter declared twice");
        Advance();
        if (!Expect(TokenKind::Colon, "\":\" expected"))
          return false;
        // The mark is optional; without one the direction stays In.
        if (_token.kind == TokenKind::MarkIn || _token.kind == TokenKind::MarkOut ||
            _token.kind == TokenKind::MarkInOut) {
          p.direction = _token.kind == TokenKind::MarkIn    ? Signature::Direction::In
                        : _token.kind == TokenKind::MarkOut ? Signature::Direction::Out
                                                            : Signature::Direction::InOut;
          Advance();
        }
        if (!TypeName(p.type))
          return false;
        oParameters.push_back(std::move(p));
        // A comma goes back to the name test, so a trailing comma as in "(a: T,)" reports a
        // missing parameter name.
        if (_token.kind == TokenKind::Comma)
          Advance();
        else if (!Expect(TokenKind::RightParen, "\",\" or \")\" expected"))
          return false;
        else
          break;
      }
    if (!Expect(TokenKind::Colon, "\":\" and the return type expected"))
      return false;
    if (!TypeName(oReturnType))
      return false;
    if (_token.kind != TokenKind::End)
      return Fail("end of signature expected");
    return true;
  }

private:
  void Advance() {
    _token = _lexer.Next();
    if (_token.kind == TokenKind::Error && !_failed) {
      _failed = true;
      _error = _lexer.GetError();
      _error.inSignature = true;
    }
  }
  // Leaves an error already recorded by Advance in place, so a bad character isn't reported as a
  // missing bracket.
  bool Fail(const char* iText) {
    if (!_failed) {
      _failed = true;
      _error.text = QAXUnicodeString(iText);
      _error.position = _token.position;
      _error.inSignature = true;
    }
    return false;
  }
  bool Expect(TokenKind iKind, const char* iText) {
    if (_token.kind != iKind)
      return Fail(iText);
    Advance();
    return true;
  }
  bool TypeName(Type& oType) {
    if (_token.kind != TokenKind::Identifier)
      return Fail("type name expected");
    const QAXUnicodeString name(std::u16string(_token.text));
    // An Identifier here means nothing has failed yet, so Fail sets the message and the name can
    // be appended to it.
    if (!_types.FindType(name, oType)) {
      Fail("unknown type");
      _error.text += QAXUnicodeString(" \"") + name + QAXUnicodeString("\"");
      return false;
    }
    Advance();
    return true;
  }

  Lexer _lexer;
  const TypeResolver& _types;
  Diagnostic& _error;
  Token _token;
  bool _failed = false;
};
} // namespace

bool Signature::Parse(const QAXUnicodeString& iText, const TypeResolver& iTypes,
                      Signature& oSignature, Diagnostic& oError) {
  // Built aside and moved at the end; parameters read before an error never reach oSignature.
  Signature s;
  s._text = iText;
  SignatureParser parser(s._text, iTypes, oError);
  if (!parser.Parse(s._parameters, s._returnType))
    return false;
  oSignature = std::move(s);
  return true;
}

} // namespace qax::knowledge
