// Why a feature catalog file was refused: where (file, 1-based line; 0 for the file as a whole)
// and what.
#pragma once

#include <string>

struct QAXFeatCatalogError {
  std::string source; // the path, or "" for a text buffer
  int line = 0;
  std::string reason;

  // "<source>:<line>: <reason>", the source and line left out when unknown.
  std::string Text() const {
    std::string t = source;
    if (line > 0)
      t += (t.empty() ? "line " : ":") + std::to_string(line);
    if (!t.empty())
      t += ": ";
    return t + reason;
  }
};
