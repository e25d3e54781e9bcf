/*
 * Keeps the references of the held paths balanced: one AddRef when added, one Release when emptied
 * or destroyed.
 */
#include "QAXSO.h"

#include <algorithm>

#include "QAXPathElement.h"

QAXSO::~QAXSO() {
  for (QAXPathElement* path : _paths)
    path->Release();
}

void QAXSO::Empty(int) {
  ++_empties;
  for (QAXPathElement* path : _paths)
    path->Release();
  _paths.clear();
}

void QAXSO::AddElement(QAXPathElement* iPath, int) {
  // Duplicates are found by pointer, not by content.
  if (!iPath || std::find(_paths.begin(), _paths.end(), iPath) != _paths.end())
    return;
  iPath->AddRef();
  _paths.push_back(iPath);
}
