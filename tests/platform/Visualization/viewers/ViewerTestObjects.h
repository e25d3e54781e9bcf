// Test objects shown in viewers: a "VisuTestTile" is a square pixel image of its colour; a
// "VisuTestGroup" is a bag of the tiles it holds, one beside the other, 20 units apart.
#pragma once

#include <map>
#include <vector>

#include "QAXExtIVisu.h"
#include "QAXObject.h"

class VisuTestTileVisu : public QAXExtIVisu {
  QAXDeclareClass;

public:
  QAXRep* BuildRep() override;

protected:
  ~VisuTestTileVisu() override = default;
};

class VisuTestGroupVisu : public QAXExtIVisu {
  QAXDeclareClass;

public:
  QAXRep* BuildRep() override;

protected:
  ~VisuTestGroupVisu() override = default;
};

namespace kelvory::test {

struct TileColour {
  unsigned char r, g, b;
};

// Colours of the tiles and members of the groups, by object (no references).
std::map<QAXBaseUnknown*, TileColour>& TileColours();
std::map<QAXBaseUnknown*, std::vector<QAXBaseUnknown*>>& GroupMembers();

inline QAXBaseUnknown* NewTile(TileColour iColour) {
  auto* tile = new QAXObject("VisuTestTile");
  TileColours()[tile] = iColour;
  return tile;
}

inline QAXBaseUnknown* NewGroup(const std::vector<QAXBaseUnknown*>& iMembers) {
  auto* group = new QAXObject("VisuTestGroup");
  GroupMembers()[group] = iMembers;
  return group;
}

} // namespace kelvory::test
