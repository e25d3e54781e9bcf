/*
 * Holds the magnitudes and units as constant arrays and hands out spans over them. Units point to
 * their magnitude, while magnitudes name their units by position, so the two arrays must be kept
 * in step. Elements are identified by address and position elsewhere, which makes these arrays the
 * sole valid home of an entry.
 */
#include "QAXKnowledgeUnitTable.h"

namespace qax::knowledge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Dimension: length, mass, time, temperature, angle.
// The second pair is the range of each magnitude's units in kUnits.
constexpr Magnitude kMagnitudes[] = {
    {"Length", {1, 0, 0, 0, 0}, 0, 7},      {"Angle", {0, 0, 0, 0, 1}, 7, 3},
    {"Mass", {0, 1, 0, 0, 0}, 10, 4},       {"Time", {0, 0, 1, 0, 0}, 14, 4},
    {"Area", {2, 0, 0, 0, 0}, 18, 3},       {"Volume", {3, 0, 0, 0, 0}, 21, 4},
    {"Density", {-3, 1, 0, 0, 0}, 25, 2},   {"Force", {1, 1, -2, 0, 0}, 27, 2},
    {"Pressure", {-1, 1, -2, 0, 0}, 29, 4}, {"Temperature", {0, 0, 0, 1, 0}, 33, 2},
    {"Frequency", {0, 0, -1, 0, 0}, 35, 2}, {"Energy", {2, 1, -2, 0, 0}, 37, 2},
};

// The argument is a position in kMagnitudes; reordering that array means renumbering the units
// below.
constexpr const Magnitude* M(int i) {
  return &kMagnitudes[i];
}

// Each group must match the start and count of its magnitude: Angle has {7, 3}, so rad, deg and
// grad stand at 7 to 9 and Mass starts at 10. Adding a unit raises its group's count and shifts
// the start of every later group. The first unit of a group is the storage unit and needs factor 1
// and offset 0. An offset is added after scaling: 25 degC is 25 * 1 + 273.15 = 298.15 K.
constexpr Unit kUnits[] = {
    // Length
    {"m", M(0), 1.0},
    {"mm", M(0), 0.001},
    {"cm", M(0), 0.01},
    {"dm", M(0), 0.1},
    {"km", M(0), 1000.0},
    {"in", M(0), 0.0254},
    {"ft", M(0), 0.3048},
    // Angle
    {"rad", M(1), 1.0},
    {"deg", M(1), kPi / 180.0},
    {"grad", M(1), kPi / 200.0},
    // Mass
    {"kg", M(2), 1.0},
    {"g", M(2), 0.001},
    {"t", M(2), 1000.0},
    {"lb", M(2), 0.45359237},
    // Time
    {"s", M(3), 1.0},
    {"ms", M(3), 0.001},
    {"min", M(3), 60.0},
    {"h", M(3), 3600.0},
    // Area
    {"m2", M(4), 1.0},
    {"mm2", M(4), 1e-6},
    {"cm2", M(4), 1e-4},
    // Volume
    {"m3", M(5), 1.0},
    {"mm3", M(5), 1e-9},
    {"cm3", M(5), 1e-6},
    {"l", M(5), 0.001},
    // Density
    {"kg_m3", M(6), 1.0},
    {"g_cm3", M(6), 1000.0},
    // Force
    {"N", M(7), 1.0},
    {"kN", M(7), 1000.0},
    // Pressure
    {"Pa", M(8), 1.0},
    {"kPa", M(8), 1000.0},
    {"MPa", M(8), 1e6},
    {"bar", M(8), 1e5},
    // Temperature
    {"K", M(9), 1.0},
    {"degC", M(9), 1.0, 273.15},
    // Frequency
    {"Hz", M(10), 1.0},
    {"kHz", M(10), 1000.0},
    // Energy
    {"J", M(11), 1.0},
    {"kJ", M(11), 1000.0},
};

} // namespace

std::span<const Magnitude> UnitTable::Magnitudes() {
  return kMagnitudes;
}
std::span<const Unit> UnitTable::Units() {
  return kUnits;
}

} // namespace qax::knowledge

namespace qax::knowledge {

// The length test comes before the text is read, as a view has no terminator. Prefixes fail both
// ways: "m" runs out against "mm", and "mm" is longer than "m".
bool UnitTable::SameName(std::u16string_view iText, const char* iName) {
  std::size_t i = 0;
  for (; iName[i]; ++i)
    if (i >= iText.size() || iText[i] != char16_t(static_cast<unsigned char>(iName[i])))
      return false;
  return i == iText.size();
}

} // namespace qax::knowledge
