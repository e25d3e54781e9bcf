// The content of one feature catalog file: its name and its start-ups in declaration order
// (a super start-up always comes before the start-ups built on it).
#pragma once

#include <string>
#include <vector>

#include "QAXSpecStartUpDef.h"

struct QAXFeatCatalogData {
  std::string name; // from the "catalog" line; each start-up's catalog holds it too
  std::vector<QAXSpecStartUpDef> startUps;

  // The start-up of that name, else null.
  const QAXSpecStartUpDef* FindStartUp(const std::string& iName) const {
    for (const QAXSpecStartUpDef& s : startUps)
      if (s.name == iName)
        return &s;
    return nullptr;
  }
};
