// A unit of one magnitude, a small constant value: a value v in this unit is v * factor + offset
// in the magnitude's storage (MKS) unit. The symbol is also the unit's name ("mm", "degC").
// Units live in the constant unit table for the whole process; lookups answer pointers into it.
#pragma once

#include <string_view>

#include "QAXKnowledgeDimension.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Magnitude;

class Unit {
public:
  constexpr Unit(const char* iSymbol, const Magnitude* iMagnitude, double iFactor,
                 double iOffset = 0.0)
      : _symbol(iSymbol), _magnitude(iMagnitude), _factor(iFactor), _offset(iOffset) {}

  const char* GetSymbol() const { return _symbol; }
  QAXUnicodeString GetName() const { return QAXUnicodeString(_symbol); }
  const Magnitude& GetMagnitude() const { return *_magnitude; }
  const Dimension& GetDimension() const;
  double GetFactor() const { return _factor; }
  double GetOffset() const { return _offset; }
  bool IsStorageUnit() const;

  double ToStorage(double iValue) const { return iValue * _factor + _offset; }
  double FromStorage(double iStorageValue) const { return (iStorageValue - _offset) / _factor; }

  // "%g" of the value expressed in this unit, followed directly by the symbol: "10mm".
  QAXUnicodeString Format(double iStorageValue) const;

  // The unit of that symbol, of any magnitude (exact, case-sensitive); null when none.
  static const Unit* Find(std::u16string_view iSymbol);
  static const Unit* Find(const QAXUnicodeString& iSymbol) {
    return Find(std::u16string_view(iSymbol.Units()));
  }

private:
  const char* _symbol;
  const Magnitude* _magnitude;
  double _factor;
  double _offset;
};

} // namespace qax::knowledge
