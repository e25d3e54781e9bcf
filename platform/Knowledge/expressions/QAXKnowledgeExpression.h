// A body of the expression language compiled once against a scope of names and evaluated many
// times over slot values (one per name of the scope, in scope order).
#pragma once

#include <memory>
#include <span>

#include "QAXKnowledgeDiagnostic.h"
#include "QAXKnowledgeNameScope.h"
#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

struct ExprNode;

enum class EvalStatus { Value, Unknown, Error };

class Expression {
public:
  Expression();
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  // Always answers an expression; IsValid tells whether it compiled, GetError why not.
  static Expression Compile(const QAXUnicodeString& iBody, const NameScope& iScope);

  bool IsValid() const { return _root != nullptr; }
  const Diagnostic& GetError() const { return _error; }
  const QAXUnicodeString& GetBody() const { return _body; }
  int GetSlotCount() const { return _slotCount; }
  // The compiled tree, null when not valid.
  const ExprNode* GetRoot() const { return _root.get(); }

  // Value: oResult holds the value. Unknown: oResult is Unknown. Error: oResult is Unknown and
  // the error was recorded (fewer slots than the scope had names is an error too). An invalid
  // expression answers Error, records nothing and leaves oResult untouched.
  EvalStatus Evaluate(std::span<const Value> iSlots, Value& oResult) const;
  // Evaluate without the copy: on Value, oValue points to the value, held by the tree, a slot,
  // an instance or ioScratch, valid while they stay unchanged; otherwise oValue is null.
  EvalStatus Find(std::span<const Value> iSlots, Value& ioScratch, const Value*& oValue) const;

private:
  QAXUnicodeString _body;
  std::unique_ptr<ExprNode> _root;
  Diagnostic _error;
  int _slotCount = 0;
};

} // namespace qax::knowledge
