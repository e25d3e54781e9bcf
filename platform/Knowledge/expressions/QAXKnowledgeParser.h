// Parses a body of the expression language into a tree and resolves its names against a scope,
// by precedence climbing over the levels OR < AND < NOT < comparison < + - < * / < sign <
// postfix. Stops at the first error: a syntax error, an unknown name, function or method, a
// wrong argument count, a type error between literals, or nesting deeper than kMaxDepth.
#pragma once

#include <memory>
#include <string_view>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeExprNode.h"
#include "QAXKnowledgeLexer.h"
#include "QAXKnowledgeNameScope.h"

namespace qax::knowledge {

class Parser {
public:
  static constexpr int kMaxDepth = 256;

  Parser(std::u16string_view iText, const NameScope& iScope) : _lexer(iText), _scope(iScope) {}

  // The tree of the whole text; null with GetError() on failure.
  std::unique_ptr<ExprNode> ParseBody();
  const Diagnostic& GetError() const { return _error; }

private:
  using NodePtr = std::unique_ptr<ExprNode>;

  void Advance();
  std::nullptr_t Fail(int iPosition, const QAXUnicodeString& iText);
  std::nullptr_t Unexpected();
  NodePtr NewNode(NodeKind iKind, int iPosition);
  NodePtr Finish(NodePtr iNode);

  NodePtr ParseExpression(int iMinLevel);
  NodePtr ParseChain(NodeKind iKind, int iLevel, NodePtr iFirst);
  NodePtr ParsePrefix(int iMinLevel);
  NodePtr ParseSigned();
  NodePtr ParsePrimary();
  NodePtr ParsePostfix(NodePtr iReceiver);
  NodePtr ParseCall(NodeKind iKind, std::u16string_view iName, int iPosition, NodePtr iReceiver);
  NodePtr MakeNumber(const Token& iToken, bool iNegative);

  Lexer _lexer;
  const NameScope& _scope;
  Token _token;
  Diagnostic _error;
  bool _failed = false;
  int _nesting = 0;
};

} // namespace qax::knowledge
