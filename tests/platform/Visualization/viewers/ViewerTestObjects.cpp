/*
 * Supplies the drawing side of the test tiles and groups: a tile becomes a 10 by 10 image, a group
 * a bag filled from its members through the visualisation manager. Both look up their data in
 * shared maps keyed by object, which must be filled before BuildRep runs.
 */
#include "ViewerTestObjects.h"

#include "QAX2DBagRep.h"
#include "QAX2DImagePixelRep.h"
#include "QAXDictionaryMacros.h"
#include "QAXModelIdentificator.h"
#include "QAXPixelImage.h"
#include "QAXVisManager.h"
#include "TIE_QAXIVisu.h"

QAXImplementClass(VisuTestTileVisu, QAXMetaClass::DataExtension, QAXExtIVisu, "VisuTestTile",
                  "VisualizationTests");
QAXImplementTIE(QAXIVisu, VisuTestTileVisu, 7);
QAXDictionaryRow(VisuTestTileVisu, QAXIVisu, TIE, nullptr);

QAXImplementClass(VisuTestGroupVisu, QAXMetaClass::DataExtension, QAXExtIVisu, "VisuTestGroup",
                  "VisualizationTests");
QAXImplementTIE(QAXIVisu, VisuTestGroupVisu, 7);
QAXDictionaryRow(VisuTestGroupVisu, QAXIVisu, TIE, nullptr);

namespace kelvory::test {

std::map<QAXBaseUnknown*, TileColour>& TileColours() {
  static std::map<QAXBaseUnknown*, TileColour> colours;
  return colours;
}

std::map<QAXBaseUnknown*, std::vector<QAXBaseUnknown*>>& GroupMembers() {
  static std::map<QAXBaseUnknown*, std::vector<QAXBaseUnknown*>> members;
  return members;
}

} // namespace kelvory::test

QAXRep* VisuTestTileVisu::BuildRep() {
  // An object that was never entered in the map gets a zeroed entry here and is drawn black.
  const kelvory::test::TileColour c = kelvory::test::TileColours()[GetImpl()];
  std::vector<unsigned char> pixels(10 * 10 * 3);
  for (std::size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
  }
  QAXPixelImage* image = QAXPixelImage::Create(10, 10, QAXPixelImage::RGB, pixels.data());
  const float origin[2] = {0.f, 0.f};
  auto* rep = new QAX2DImagePixelRep(origin, image, 2, 0, 0, 0);
  image->Release();
  return rep;
}

QAXRep* VisuTestGroupVisu::BuildRep() {
  auto* bag = new QAX2DBagRep();
  float x = 0.f;
  for (QAXBaseUnknown* member : kelvory::test::GroupMembers()[GetImpl()]) {
    auto* rep = static_cast<QAX2DRep*>(
        QAXVisManager::GetVisManager()->BuildRep(QAXModelIdentificator(member)));
    // A member without a representation leaves no gap: x moves on by 20 just after a child is
    // added, so the children stand at 0, 20, 40 and so on.
    if (!rep)
      continue;
    const float at[2] = {x, 0.f};
    rep->SetMatrix(QAX3x3Matrix(at));
    bag->AddChild(rep);
    rep->Release();
    x += 20.f;
  }
  return bag;
}
