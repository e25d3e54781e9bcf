// What an evaluation needs of a knowledge instance (the x of a query): its attributes by name.
// Implementations adapt the platform's instances; MapInstance is a plain in-memory one.
#pragma once

#include "QAXKnowledgeAttributeName.h"
#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class InstanceAccess {
public:
  virtual ~InstanceAccess() = default;

  // The value of attribute iName: true with oValue; false when the instance has no such
  // attribute or it has no value (an Unknown oValue counts as no value too).
  virtual bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) = 0;

  // The read a compiled expression makes: a pointer to the value, either kept by the instance
  // (valid until the instance changes) or ioScratch filled; null when there is no value. The
  // default asks GetAttribute; instances that keep their values override it to avoid copies and
  // may use the name's hash and slot hint.
  virtual const Value* FindAttribute(const AttributeName& iName, Value& ioScratch);
};

} // namespace qax::knowledge
