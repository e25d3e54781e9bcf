// The definition of one attribute, as a start-up declares it or AddAttribute adds it to a feature.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "QAXSpecAttrKind.h"

struct QAXSpecAttrDef {
  // No default (monostate), or the default of a value kind: integer and boolean as int64_t
  // (boolean 0 or 1), real as double, string as UTF-8 text. Other kinds never have one.
  using Default = std::variant<std::monostate, int64_t, double, std::string>;

  std::string name;
  int kind = QAXSpecKindNone;        // a QAXSpecAttrKind code
  int elementKind = QAXSpecKindNone; // for a list: the element kind; else QAXSpecKindNone
  int quality = QAXSpecQualityComponent;
  Default defaultValue;

  bool operator==(const QAXSpecAttrDef&) const = default;
};
