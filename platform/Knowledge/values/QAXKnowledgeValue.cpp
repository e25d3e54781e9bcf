/*
 * Implements the parts of a value that deal with text storage, comparison and wrong-kind reads.
 * Short texts are copied inside the value; longer ones go into a counted block that copies share
 * and the last holder deletes.
 */
#include "QAXKnowledgeValue.h"

#include "QAXSysAssert.h"

namespace qax::knowledge {

void Value::WrongKind() {
  QAXFatalError("AssertionFailed:value read as another kind", __FILE__, __LINE__);
}

// Acquire and release ordering makes the other holders' use of the block finish before the last
// one deletes it.
void Value::Drop(SharedText* iText) noexcept {
  if (iText->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete iText;
}

void Value::SetString(std::u16string_view iValue) {
  // The text may live in this value: keep it until the new one is made.
  if (iValue.size() <= kInlineUnits) {
    char16_t units[kInlineUnits];
    // An empty view may hold no pointer at all: nothing to copy then.
    if (!iValue.empty())
      std::memcpy(units, iValue.data(), iValue.size() * sizeof(char16_t));
    Release();
    std::memcpy(_inline, units, iValue.size() * sizeof(char16_t));
    _length = (unsigned char)iValue.size();
  } else {
    SharedText* text = new SharedText;
    text->units.assign(iValue);
    // Released only now, since iValue may view the old block; a failed allocation above also
    // leaves the value as it was.
    Release();
    _length = kShared;
    _u.shared = text;
  }
  _kind = ValueKind::String;
}

// SetAsciiString has already released the old content, so a refusal here leaves Unknown. Checking
// comes before allocating, so no block is lost.
bool Value::SetLongAscii(std::string_view iBytes) {
  for (const char c : iBytes)
    if ((unsigned char)c >= 0x80)
      return false;
  SharedText* text = new SharedText;
  text->units.assign(iBytes.begin(), iBytes.end());
  _length = kShared;
  _u.shared = text;
  _kind = ValueKind::String;
  return true;
}

// Kinds are not converted: Integer 1 differs from Real 1.0. A Real holding NaN is unequal even to
// itself.
bool Value::operator==(const Value& o) const {
  if (_kind != o._kind)
    return false;
  switch (_kind) {
  case ValueKind::Unknown:
    return true;
  case ValueKind::Integer:
    return _u.integer == o._u.integer;
  case ValueKind::Real:
    return _u.real == o._u.real;
  case ValueKind::Boolean:
    return _u.boolean == o._u.boolean;
  case ValueKind::String:
    return GetText() == o.GetText();
  case ValueKind::Instance:
    return _u.instance == o._u.instance;
  }
  return false;
}

} // namespace qax::knowledge
