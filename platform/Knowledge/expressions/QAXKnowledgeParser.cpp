/*
 * Reads tokens one ahead and builds a tree of nodes bottom up. ParseBody loads the first token,
 * ParseExpression climbs the operator levels, and prefix, primary and postfix parsing supply the
 * operands. Finished nodes pass through Finish, which sets their depth and infers their static
 * kind from children that are already finished. A null node means failure and is handed straight
 * up, while the first recorded error stays in place.
 */
#include "QAXKnowledgeParser.h"

#include <cmath>
#include <string>

#include "QAXKnowledgeBuiltins.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeStaticTypes.h"
#include "QAXKnowledgeUnit.h"

namespace qax::knowledge {

namespace {
// Higher levels bind tighter. Parsing an operand at its operator's level + 1 leaves operators of
// the same level to the caller, which is what makes chains run left to right.
enum Level { kOr = 1, kAnd = 2, kNot = 3, kCompare = 4, kAdd = 5, kMultiply = 6 };

bool IsComparison(TokenKind k) {
  return k == TokenKind::Equal || k == TokenKind::NotEqual || k == TokenKind::Less ||
         k == TokenKind::LessEqual || k == TokenKind::Greater || k == TokenKind::GreaterEqual;
}

Operator OperatorOf(TokenKind k) {
  switch (k) {
  case TokenKind::Plus:
    return Operator::Add;
  case TokenKind::Minus:
    return Operator::Subtract;
  case TokenKind::Star:
    return Operator::Multiply;
  case TokenKind::Slash:
    return Operator::Divide;
  case TokenKind::Equal:
    return Operator::Equal;
  case TokenKind::NotEqual:
    return Operator::NotEqual;
  case TokenKind::Less:
    return Operator::Less;
  case TokenKind::LessEqual:
    return Operator::LessEqual;
  case TokenKind::Greater:
    return Operator::Greater;
  // Reached by GreaterEqual; callers pass arithmetic or comparison tokens and nothing else.
  default:
    return Operator::GreaterEqual;
  }
}

// The operators a chain of that kind joins.
bool Joins(NodeKind iChain, int iLevel, TokenKind k) {
  if (iChain == NodeKind::Or)
    return k == TokenKind::Or;
  if (iChain == NodeKind::And)
    return k == TokenKind::And;
  // Both arithmetic chains share one node kind, so the level tells sums from products.
  if (iLevel == kAdd)
    return k == TokenKind::Plus || k == TokenKind::Minus;
  return k == TokenKind::Star || k == TokenKind::Slash;
}

// A name or token for a message; long ones are cut.
QAXUnicodeString Quoted(std::u16string_view iText) {
  constexpr std::size_t kShown = 64;
  std::u16string shown(iText.substr(0, kShown));
  if (iText.size() > kShown)
    shown += u"...";
  return QAXUnicodeString("\"") + QAXUnicodeString(shown) + QAXUnicodeString("\"");
}

// Keeps the parser's recursion within kMaxDepth whatever the text.
struct NestingGuard {
  int& depth;
  explicit NestingGuard(int& d) : depth(d) { ++depth; }
  ~NestingGuard() { --depth; }
};
} // namespace

// Copies a lexer error at once, before a parse method can report the Error token as something
// unexpected.
void Parser::Advance() {
  _token = _lexer.Next();
  if (_token.kind == TokenKind::Error && !_failed) {
    _failed = true;
    _error = _lexer.GetError();
  }
}

// Returning nullptr_t lets callers write "return Fail(...)" where a NodePtr is due. Later failures
// don't replace the first.
std::nullptr_t Parser::Fail(int iPosition, const QAXUnicodeString& iText) {
  if (!_failed) {
    _failed = true;
    _error.position = iPosition;
    _error.text = iText;
  }
  return nullptr;
}

std::nullptr_t Parser::Unexpected() {
  if (_failed)
    return nullptr;
  if (_token.kind == TokenKind::End)
    return Fail(_token.position, "unexpected end of text");
  // Position and length refer to the source, so the message shows quotes and units as they were
  // typed.
  const std::u16string_view shown = _lexer.GetSource().substr(_token.position, _token.length);
  return Fail(_token.position, QAXUnicodeString("unexpected ") + Quoted(shown));
}

Parser::NodePtr Parser::NewNode(NodeKind iKind, int iPosition) {
  auto n = std::make_unique<ExprNode>();
  n->kind = iKind;
  n->position = iPosition;
  return n;
}

// Must be given a node whose children are complete: depth and static kind are both derived from
// them.
Parser::NodePtr Parser::Finish(NodePtr n) {
  for (const auto& c : n->children)
    if (c->depth + 1 > n->depth)
      n->depth = c->depth + 1;
  // The recursion guard can't catch this case alone: a long "a.b.c.d" deepens the tree in a loop,
  // without nesting any calls.
  if (n->depth > kMaxDepth)
    return Fail(n->position, "expression nested too deeply");
  QAXUnicodeString error;
  if (!StaticTypes::Infer(*n, error))
    return Fail(n->position, error);
  return n;
}

std::unique_ptr<ExprNode> Parser::ParseBody() {
  Advance();
  if (_failed)
    return nullptr;
  if (_token.kind == TokenKind::End)
    return Fail(_token.position, "empty expression");
  NodePtr body = ParseExpression(0);
  if (!body)
    return nullptr;
  // An expression ended but text is left, as in "a b".
  if (_token.kind != TokenKind::End)
    return Unexpected();
  return body;
}

// Parses an operand, then takes in operators of iMinLevel or higher. For "a + b * c" the call at
// level 0 reads a and starts a sum; its operand is parsed at 6, which reads b and still accepts
// "*", so the product becomes the second child of the sum.
Parser::NodePtr Parser::ParseExpression(int iMinLevel) {
  NestingGuard guard(_nesting);
  if (_nesting > kMaxDepth)
    return Fail(_token.position, "expression nested too deeply");
  NodePtr left = ParsePrefix(iMinLevel);
  while (left) {
    const TokenKind k = _token.kind;
    if (k == TokenKind::Or && iMinLevel <= kOr)
      left = ParseChain(NodeKind::Or, kOr, std::move(left));
    else if (k == TokenKind::And && iMinLevel <= kAnd)
      left = ParseChain(NodeKind::And, kAnd, std::move(left));
    else if ((k == TokenKind::Plus || k == TokenKind::Minus) && iMinLevel <= kAdd)
      left = ParseChain(NodeKind::Arithmetic, kAdd, std::move(left));
    else if ((k == TokenKind::Star || k == TokenKind::Slash) && iMinLevel <= kMultiply)
      left = ParseChain(NodeKind::Arithmetic, kMultiply, std::move(left));
    else if (IsComparison(k) && iMinLevel <= kCompare) {
      NodePtr n = NewNode(NodeKind::Compare, _token.position);
      n->op = OperatorOf(k);
      Advance();
      // Level 5 lets the right side take sums and products but no further comparison, so "a < b +
      // 1" compares a with the sum.
      NodePtr right = ParseExpression(kCompare + 1);
      if (!right)
        return nullptr;
      n->children.push_back(std::move(left));
      n->children.push_back(std::move(right));
      // Looks at the token after the right operand, so "a < b < c" is refused; with brackets, "(a
      // < b) == c" parses.
      if (IsComparison(_token.kind))
        return Fail(_token.position, "comparisons cannot be chained; use AND");
      left = Finish(std::move(n));
    } else
      break;
  }
  return left;
}

// Gathers a run of operators of one level into a flat node: "a - b + c" becomes children a, b, c
// with ops Subtract, Add. ops[i] stands between children i and i + 1, and a long sum adds just one
// level of depth.
Parser::NodePtr Parser::ParseChain(NodeKind iKind, int iLevel, NodePtr iFirst) {
  NodePtr n = NewNode(iKind, _token.position);
  n->children.push_back(std::move(iFirst));
  while (Joins(iKind, iLevel, _token.kind)) {
    if (iKind == NodeKind::Arithmetic) {
      n->ops.push_back(OperatorOf(_token.kind));
      n->opPositions.push_back(_token.position);
    }
    Advance();
    NodePtr operand = ParseExpression(iLevel + 1);
    if (!operand)
      return nullptr;
    n->children.push_back(std::move(operand));
  }
  return Finish(std::move(n));
}

Parser::NodePtr Parser::ParsePrefix(int iMinLevel) {
  if (_token.kind == TokenKind::Not) {
    // An operand of a comparison, a sum or a product is parsed above the NOT level, so "a == NOT
    // b" ends here.
    if (iMinLevel > kNot)
      return Fail(_token.position, "NOT must begin a condition; use brackets");
    NodePtr n = NewNode(NodeKind::Not, _token.position);
    Advance();
    // Starting at the comparison level makes "NOT a == b" negate the whole comparison, while a
    // following AND stays outside. It also refuses "NOT NOT a".
    NodePtr operand = ParseExpression(kCompare);
    if (!operand)
      return nullptr;
    n->children.push_back(std::move(operand));
    return Finish(std::move(n));
  }
  if (_token.kind == TokenKind::Plus || _token.kind == TokenKind::Minus)
    return ParseSigned();
  NodePtr primary = ParsePrimary();
  return primary ? ParsePostfix(std::move(primary)) : nullptr;
}

Parser::NodePtr Parser::ParseSigned() {
  const bool negative = _token.kind == TokenKind::Minus;
  NodePtr n = NewNode(negative ? NodeKind::Negate : NodeKind::Plus, _token.position);
  Advance();
  NodePtr operand;
  if (_token.kind == TokenKind::Number) {
    // A sign before a number belongs to it: -2147483648 is an Integer, -5degC is 268.15 K.
    const Token number = _token;
    Advance();
    // With a dot next, the postfix binds tighter than the sign: the digits are read unsigned, the
    // postfix is applied, and the sign node wraps the result.
    if (_token.kind != TokenKind::Dot)
      return MakeNumber(number, negative);
    operand = MakeNumber(number, false);
    if (operand)
      operand = ParsePostfix(std::move(operand));
  } else if (_token.kind == TokenKind::Plus || _token.kind == TokenKind::Minus ||
             _token.kind == TokenKind::Not) {
    // Signs can't be stacked; "--a" needs brackets around the inner sign.
    return Unexpected();
  } else {
    operand = ParsePrimary();
    if (operand)
      operand = ParsePostfix(std::move(operand));
  }
  if (!operand)
    return nullptr;
  n->children.push_back(std::move(operand));
  return Finish(std::move(n));
}

// The sign goes in before conversion because a unit may carry an offset: -5 degC converts to
// 268.15, whereas converting 5 first and then negating would give -278.15. A number with a unit
// becomes a Real even when its digits are an integer.
Parser::NodePtr Parser::MakeNumber(const Token& iToken, bool iNegative) {
  NodePtr n = NewNode(NodeKind::Literal, iToken.position);
  std::u16string digits;
  if (iNegative)
    digits.push_back(u'-');
  digits.append(iToken.text);
  if (iToken.isInteger && !iToken.unit) {
    int v = 0;
    if (!NumberText::ToInteger(digits, v))
      return Fail(iToken.position, "number out of range");
    n->literal.SetInteger(v);
  } else {
    double v = 0;
    if (!NumberText::ToDouble(digits, v))
      return Fail(iToken.position, "number out of range");
    if (iToken.unit)
      v = iToken.unit->ToStorage(v);
    // Scaling to the storage unit can overflow a value that was finite as typed.
    if (!std::isfinite(v))
      return Fail(iToken.position, "number out of range");
    n->literal.SetReal(v);
  }
  return Finish(std::move(n));
}

Parser::NodePtr Parser::ParsePrimary() {
  // Copied because Advance overwrites _token while the position and text are still needed.
  const Token t = _token;
  switch (t.kind) {
  case TokenKind::Number:
    Advance();
    return MakeNumber(t, false);
  case TokenKind::String: {
    NodePtr n = NewNode(NodeKind::Literal, t.position);
    n->literal.SetString(QAXUnicodeString(std::u16string(t.text)));
    Advance();
    return Finish(std::move(n));
  }
  case TokenKind::True:
  case TokenKind::False: {
    NodePtr n = NewNode(NodeKind::Literal, t.position);
    n->literal.SetBoolean(t.kind == TokenKind::True);
    Advance();
    return Finish(std::move(n));
  }
  case TokenKind::Null:
    Advance();
    return Finish(NewNode(NodeKind::Null, t.position));
  case TokenKind::LeftParen: {
    Advance();
    // Level 0 admits every operator again inside brackets. The brackets leave no node of their
    // own; the inner tree is returned as it is.
    NodePtr inner = ParseExpression(0);
    if (!inner)
      return nullptr;
    if (_token.kind != TokenKind::RightParen) {
      // Points at the opening bracket, since the end of the text says little about which one was
      // left open.
      if (_token.kind == TokenKind::End)
        return Fail(t.position, "unbalanced \"(\"");
      return Unexpected();
    }
    Advance();
    return inner;
  }
  case TokenKind::Identifier:
  case TokenKind::QuotedName: {
    Advance();
    // A quoted name is looked up in the scope even before "(", so it can't call a function.
    if (t.kind == TokenKind::Identifier && _token.kind == TokenKind::LeftParen)
      return ParseCall(NodeKind::Call, t.text, t.position, nullptr);
    const int slot = _scope.Find(t.text);
    if (slot < 0)
      return Fail(t.position, QAXUnicodeString("unknown name ") + Quoted(t.text));
    NodePtr n = NewNode(NodeKind::Slot, t.position);
    n->slot = slot;
    return Finish(std::move(n));
  }
  default:
    break;
  }
  return Unexpected();
}

// Wraps the receiver once per dot, from left to right: in "a.b.c" the node for a.b becomes the
// child of the node for c. An identifier followed by "(" is a method; without it, or written as a
// string, the name is an attribute.
Parser::NodePtr Parser::ParsePostfix(NodePtr iReceiver) {
  NodePtr node = std::move(iReceiver);
  while (node && _token.kind == TokenKind::Dot) {
    Advance();
    const Token t = _token;
    if (t.kind == TokenKind::String || t.kind == TokenKind::Identifier) {
      Advance();
      if (t.kind == TokenKind::Identifier && _token.kind == TokenKind::LeftParen) {
        node = ParseCall(NodeKind::Method, t.text, t.position, std::move(node));
        continue;
      }
      NodePtr n = NewNode(NodeKind::Attribute, t.position);
      n->attribute = std::make_unique<AttributeName>(QAXUnicodeString(std::u16string(t.text)));
      n->children.push_back(std::move(node));
      node = Finish(std::move(n));
    } else {
      if (_failed)
        return nullptr;
      return Fail(t.position, "an attribute name or a method must follow \".\"");
    }
  }
  return node;
}

// Expects _token to be the opening bracket. The name is checked before the arguments are parsed,
// so an unknown function is reported ahead of errors inside its brackets.
Parser::NodePtr Parser::ParseCall(NodeKind iKind, std::u16string_view iName, int iPosition,
                                  NodePtr iReceiver) {
  const bool method = iKind == NodeKind::Method;
  const Builtins::Info* info = Builtins::Find(iName, method);
  if (!info)
    return Fail(iPosition,
                QAXUnicodeString(method ? "unknown method " : "unknown function ") + Quoted(iName));
  NodePtr n = NewNode(iKind, iPosition);
  n->builtin = info->builtin;
  // The receiver becomes child 0, ahead of the arguments, but isn't included in count.
  if (iReceiver)
    n->children.push_back(std::move(iReceiver));
  const int openPosition = _token.position;
  Advance(); // "("
  int count = 0;
  if (_token.kind == TokenKind::RightParen)
    Advance();
  else
    for (;;) {
      // After a comma an argument is required, so "f(a,)" fails on the closing bracket.
      NodePtr argument = ParseExpression(0);
      if (!argument)
        return nullptr;
      n->children.push_back(std::move(argument));
      ++count;
      if (_token.kind == TokenKind::Comma)
        Advance();
      else if (_token.kind == TokenKind::RightParen) {
        Advance();
        break;
      } else if (_token.kind == TokenKind::End)
        return Fail(openPosition, "unbalanced \"(\"");
      else
        return Unexpected();
    }
  // Must precede Finish, because type inference indexes the arguments of a builtin without
  // checking how many there are.
  if (count != info->argumentCount)
    return Fail(iPosition, Quoted(iName) + QAXUnicodeString(" takes ") +
                               NumberText::FormatInteger(info->argumentCount) +
                               QAXUnicodeString(info->argumentCount == 1 ? " argument, not "
                                                                         : " arguments, not ") +
                               NumberText::FormatInteger(count));
  return Finish(std::move(n));
}

} // namespace qax::knowledge
