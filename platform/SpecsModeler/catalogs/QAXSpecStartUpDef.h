// The definition of one start-up: its catalog, its super start-up (in the same catalog) and the
// attributes it declares itself, in declaration order. A feature made outside any catalog has a
// start-up of its own with an empty catalog.
#pragma once

#include <string>
#include <vector>

#include "QAXSpecAttrDef.h"

struct QAXSpecStartUpDef {
  std::string name;
  std::string catalog;   // the catalog's name, "" outside any catalog
  std::string superName; // "" for a root start-up
  std::vector<QAXSpecAttrDef> attrs;

  // The attribute declared here (not inherited) under that name, else null.
  const QAXSpecAttrDef* FindAttr(const std::string& iName) const {
    for (const QAXSpecAttrDef& a : attrs)
      if (a.name == iName)
        return &a;
    return nullptr;
  }

  bool operator==(const QAXSpecStartUpDef&) const = default;
};
