// A node of a compiled expression tree, owned by its parent. Plain data written by the parser
// and read by the evaluator; which members count depends on the kind.
#pragma once

#include <memory>
#include <vector>

#include "QAXKnowledgeAttributeName.h"
#include "QAXKnowledgeValue.h"

namespace qax::knowledge {

enum class NodeKind : unsigned char {
  Literal,    // literal
  Null,       // the NULL literal (literal is Unknown)
  Slot,       // slot: a parameter or input
  Attribute,  // children[0]."attribute"
  Call,       // builtin(children...)
  Method,     // children[0].builtin(children[1...])
  Negate,     // - children[0]
  Plus,       // + children[0]
  Not,        // NOT children[0]
  And,        // children joined by AND, left to right
  Or,         // children joined by OR, left to right
  Compare,    // children[0] op children[1]
  Arithmetic, // children[0] ops[0] children[1] ops[1] ..., left to right
};

enum class Operator : unsigned char {
  Add,
  Subtract,
  Multiply,
  Divide,
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
};

enum class Builtin : unsigned char {
  ToString,
  Abs,
  Sqrt,
  Min,
  Max,
  Floor,
  Ceil,
  Round,
  Search,
  Length
};

// What the text alone says of a node's value: Dynamic as soon as a name is read below it.
enum class StaticKind : unsigned char { Dynamic, Null, Integer, Real, Boolean, String };

struct ExprNode {
  NodeKind kind = NodeKind::Literal;
  int position = 0; // of the operator, name or literal, for messages
  int depth = 1;
  StaticKind staticKind = StaticKind::Dynamic;
  Operator op = Operator::Add;
  Builtin builtin = Builtin::ToString;
  int slot = -1;
  Value literal;
  std::unique_ptr<AttributeName> attribute;
  std::vector<std::unique_ptr<ExprNode>> children;
  std::vector<Operator> ops;
  std::vector<int> opPositions;
};

} // namespace qax::knowledge
