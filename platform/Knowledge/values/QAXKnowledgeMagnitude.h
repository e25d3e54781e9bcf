// A physical magnitude of the unit table ("Length", "Angle", ...). Its values are stored as plain
// reals in its storage unit, the first of its units. Magnitudes live in the constant unit table
// for the whole process; lookups answer pointers into it.
#pragma once

#include <span>
#include <string_view>

#include "QAXFep.h"
#include "QAXKnowledgeDimension.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Unit;

class Magnitude {
public:
  constexpr Magnitude(const char* iName, Dimension iDimension, int iFirstUnit, int iUnitCount)
      : _name(iName), _dimension(iDimension), _firstUnit(iFirstUnit), _unitCount(iUnitCount) {}

  const char* GetName() const { return _name; }
  const Dimension& GetDimension() const { return _dimension; }
  const Unit& GetStorageUnit() const;
  std::span<const Unit> GetUnits() const; // the storage unit first

  // A unit of this magnitude by symbol (exact); null when none.
  const Unit* FindUnit(std::u16string_view iSymbol) const;
  const Unit* FindUnit(const QAXUnicodeString& iSymbol) const {
    return FindUnit(std::u16string_view(iSymbol.Units()));
  }

  // A C number ("." decimal point, optional sign and exponent), optional blanks, and optionally a
  // unit symbol of this magnitude; without a unit the number is in the storage unit. True with
  // oValue in the storage unit; False, oValue unchanged, for anything else (a unit of another
  // magnitude, trailing text, a number out of range).
  QAXFep::Boolean ConvertText(const QAXUnicodeString& iText, double& oValue) const;

  // The magnitude of that name (exact, case-sensitive); null when none.
  static const Magnitude* Find(std::u16string_view iName);
  static const Magnitude* Find(const QAXUnicodeString& iName) {
    return Find(std::u16string_view(iName.Units()));
  }
  static std::span<const Magnitude> All();

private:
  const char* _name;
  Dimension _dimension;
  int _firstUnit;
  int _unitCount;
};

} // namespace qax::knowledge
