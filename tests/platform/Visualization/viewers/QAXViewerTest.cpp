// Viewers: what they show (snapshot), the picture they draw, attachments through the
// visualisation manager, and context clicks through the driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAX2DAnnotationTextGP.h"
#include "QAX2DBagRep.h"
#include "QAX2DCustomRep.h"
#include "QAX2DImagePixelRep.h"
#include "QAX2DIndicator.h"
#include "QAXCommand.h"
#include "QAXContext.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgPushItem.h"
#include "QAXGraphNode.h"
#include "QAXIVisu.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPathElement.h"
#include "QAXPixelImage.h"
#include "QAXViewpoint.h"
#include "QAXVisManager.h"
#include "../VisualizationTestSupport.h"
#include "ViewerTestObjects.h"

namespace {

using kelvory::test::TileColour;

QAXPixelImage* Solid(int iWidth, int iHeight, TileColour iColour) {
  std::vector<unsigned char> pixels((std::size_t)iWidth * iHeight * 3);
  for (std::size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = iColour.r;
    pixels[i + 1] = iColour.g;
    pixels[i + 2] = iColour.b;
  }
  return QAXPixelImage::Create(iWidth, iHeight, QAXPixelImage::RGB, pixels.data());
}

// The pixel (column, row from the top) of a picture, as RGB.
TileColour PixelAt(QAXPixelImage* iImage, int iColumn, int iRow) {
  // Rows are stored from the top, w pixels each: in a 40 wide RGB picture, column 7 of row 20
  // starts at (20 * 40 + 7) * 3 = 2421. The caller keeps column and row inside the picture.
  int w = 0, h = 0;
  iImage->GetSize(w, h);
  const int octets = QAXPixelImage::GetPixelOctets(iImage->GetFormat());
  const unsigned char* p = iImage->GetPixels() + ((std::size_t)iRow * w + iColumn) * octets;
  return {p[0], p[1], p[2]};
}

bool Same(TileColour a, TileColour b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// White is the background as well, so a white pixel means that nothing was drawn there.
const TileColour kRed{220, 20, 20}, kBlue{20, 40, 220}, kWhite{255, 255, 255};

// Each test starts with one 40 by 30 viewer in a shown window. The driver's path "Window/viewer"
// is made of the two names given in SetUp. The viewer goes with the window and is not released by
// itself.
class ViewerTest : public ::testing::Test {
protected:
  void SetUp() override {
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _viewer = new QAXNavigation2DViewer(_window, "viewer", 0xC0000, 40, 30, 168);
  }
  void TearDown() override { _window->Release(); }

  // The viewer's picture, read back.
  kelvory::test::Ref<QAXPixelImage> Picture() {
    // A failed save is reported but does not stop the test here, so callers assert the returned
    // pointer before they read pixels.
    const std::string file = _dir.File("viewer.png");
    EXPECT_EQ(S_OK, QAXDlgDriver::SaveViewerImage("Window/viewer", file.c_str()));
    return kelvory::test::Ref<QAXPixelImage>(
        QAXPixelImage::CreateFromFile(QAXUnicodeString(file.c_str()), 1));
  }

  kelvory::test::TempDir _dir;
  QAXDlgDialog* _window = nullptr;
  QAXNavigation2DViewer* _viewer = nullptr;
};

TEST_F(ViewerTest, SnapshotListsRepresentationsWithTheirImagesAndTexts) {
  // Ownership runs the same way through these tests: an object starts with one reference, its
  // holder takes its own, and the test then drops the first. Releasing before the object is handed
  // over would destroy it too early.
  QAXPixelImage* image = Solid(12, 8, kRed);
  image->SetSourceTag("icon:I_Test");
  const float at[2] = {3.f, 4.f};
  auto* bag = new QAX2DBagRep();
  bag->SetColor(248);
  bag->SetThickness(2);
  auto* pixels = new QAX2DImagePixelRep(at, image, 2, 0, 0, 0);
  image->Release();
  bag->AddChild(pixels);
  pixels->Release();
  auto* text = new QAX2DAnnotationTextGP(at, "Bolt \"M6\"", 7, 20, 0, nullptr);
  auto* custom = new QAX2DCustomRep(text, QAXGraphicAttributeSet(0xFD040400, 0x000000FF));
  text->Release();
  bag->AddChild(custom);
  custom->Release();
  _viewer->AddRep(bag);
  bag->Release();
  // This single call is the draws=1 expected in the snapshot.
  _viewer->Draw();

  const std::string snapshot = QAXDlgDriver::Snapshot("Window/viewer");
  EXPECT_NE(snapshot.find("size=(40,30) window=(0,40,0,30) draws=1"), std::string::npos)
      << snapshot;
  // One search for the whole block also fixes the order of the lines and their indent, two more
  // spaces for each level. The quotes around M6 come out escaped.
  EXPECT_NE(snapshot.find("\n  QAX2DBagRep matrix=(1,0,0,1,0,0) color=248 thickness=2\n"
                          "    QAX2DImagePixelRep matrix=(1,0,0,1,0,0) position=(3,4) mode=2 "
                          "image=12x8 tag=\"icon:I_Test\"\n"
                          "    QAX2DCustomRep matrix=(1,0,0,1,0,0) "
                          "attributes=(0xFD040400,0x000000FF)\n"
                          "      QAX2DAnnotationTextGP (3,4) text=\"Bolt \\\"M6\\\"\" anchor=7 "
                          "height=20"),
            std::string::npos)
      << snapshot;
}

TEST_F(ViewerTest, PictureDrawsImagesAtTheirPlaceOnWhite) {
  QAXPixelImage* image = Solid(10, 10, kRed);
  const float at[2] = {5.f, 5.f};
  auto* rep = new QAX2DImagePixelRep(at, image, 2, 0, 0, 0);
  image->Release();
  // A bag moved 20 to the right draws its child there.
  QAXPixelImage* second = Solid(10, 10, kBlue);
  // The child sits at its bag's origin, so the bag's shift alone puts it at x 20 to 30 and y 0 to
  // 10: columns 20 to 29, rows 20 to 29.
  const float origin[2] = {0.f, 0.f}, shift[2] = {20.f, 0.f};
  auto* child = new QAX2DImagePixelRep(origin, second, 2, 0, 0, 0);
  second->Release();
  auto* bag = new QAX2DBagRep();
  bag->SetMatrix(QAX3x3Matrix(shift));
  bag->AddChild(child);
  child->Release();
  _viewer->AddRep(rep);
  _viewer->AddRep(bag);
  rep->Release();
  bag->Release();

  auto picture = Picture();
  ASSERT_TRUE(picture);
  int w = 0, h = 0;
  picture->GetSize(w, h);
  EXPECT_EQ(40, w);
  EXPECT_EQ(30, h);
  // Model y grows upwards: the image from y 5 to 15 lies on rows 15 to 24.
  struct Case {
    int column, row;
    TileColour colour;
  };
  // Three points lie at the edge of the red square: (14,15) is its top right pixel, (14,25) is
  // just below it, (4,20) just left of it. Upside down, red would cover rows 5 to 14 and (7,20)
  // would fail.
  const Case cases[] = {{0, 0, kWhite},  {7, 20, kRed},   {14, 15, kRed}, {14, 25, kWhite},
                        {4, 20, kWhite}, {25, 25, kBlue}, {35, 5, kWhite}};
  for (const Case& c : cases)
    EXPECT_TRUE(Same(c.colour, PixelAt(picture.get(), c.column, c.row)))
        << c.column << "," << c.row;
}

TEST_F(ViewerTest, ReframeFitsTheRepresentationsToTheViewer) {
  // A square viewer matches the square image, which can then reach all corners: 10 units over 30
  // pixels, 3 pixels a unit. The image lies at x 100 to 110 and y -50 to -40, outside the starting
  // view.
  _viewer->SetGraphicSize(30, 30);
  QAXPixelImage* image = Solid(10, 10, kBlue);
  const float at[2] = {100.f, -50.f};
  auto* rep = new QAX2DImagePixelRep(at, image, 2, 0, 0, 0);
  image->Release();
  _viewer->AddRep(rep);
  rep->Release();
  _viewer->Reframe();

  auto picture = Picture();
  ASSERT_TRUE(picture);
  for (int column : {0, 15, 29})
    for (int row : {0, 15, 29})
      EXPECT_TRUE(Same(kBlue, PixelAt(picture.get(), column, row))) << column << "," << row;
}

// The first call names a folder the test never makes, the second a viewer the window does not
// have.
TEST_F(ViewerTest, PictureOfAnUnwritableFileFails) {
  EXPECT_EQ(E_FAIL, QAXDlgDriver::SaveViewerImage("Window/viewer",
                                                  _dir.File("missing/viewer.png").c_str()));
  EXPECT_EQ(E_FAIL, QAXDlgDriver::SaveViewerImage("Window/none", _dir.File("x.png").c_str()));
}

// Hears the indicator's context notification: the path it carries and the menu it fills.
class ContextListener : public QAXCommand {
public:
  // SendObject gives the path with a reference, dropped below. A click on no object gives null,
  // recorded as size 0 with no leaf, so leaves can be shorter than sizes.
  void OnContext(QAXCommand* iSender, QAXNotification* iNotification, void*) {
    auto* path = static_cast<QAXPathElement*>(iSender->SendObject("QAXPathElement", iNotification));
    sizes.push_back(path ? path->GetSize() : 0);
    if (path) {
      // Elements count from 1, so index GetSize() is the last one. The pointer is kept without a
      // reference and relies on the test holding the tile.
      leaves.push_back((*path)[path->GetSize()]);
      path->Release();
    }
    auto* context = dynamic_cast<QAXContext*>(iNotification);
    if (context && context->GetContextualMenu())
      new QAXDlgPushItem(context->GetContextualMenu(), "pickedItem", 0);
  }
  std::vector<int> sizes;
  std::vector<QAXBaseUnknown*> leaves;
};

TEST_F(ViewerTest, AttachedObjectsArePickedThroughTheIndicator) {
  QAXBaseUnknown* first = kelvory::test::NewTile(kRed);
  QAXBaseUnknown* second = kelvory::test::NewTile(kBlue);
  // The group's member list takes no references, so the test holds both tiles until the group has
  // been detached and released.
  QAXBaseUnknown* group = kelvory::test::NewGroup({first, second});
  auto* root = new QAXPathElement(group);
  QAXListOfIID iids;
  iids.Append(IID_QAXIVisu);
  QAXVisManager* manager = QAXVisManager::GetVisManager();
  QAXViewpoint* viewpoint = _viewer->GetMain2DViewpoint();
  ASSERT_EQ(S_OK, manager->AttachTo(root, viewpoint, iids, nullptr, 0, 0, 0, 0, 0));
  EXPECT_EQ(_viewer, manager->GetCurrentViewer());
  ASSERT_EQ(1u, viewpoint->GetReps().size());

  auto* listener = new ContextListener();
  auto* indicator = new QAX2DIndicator(listener, "bgIndicator", viewpoint, 1, 1);
  EXPECT_EQ(nullptr, _viewer->SetIndicator(indicator, 0));
  // Registered before the first click, or that click would go unheard. The cast to the base
  // class's method type holds because the receiver is a ContextListener.
  listener->AddAnalyseNotificationCB(indicator, indicator->GetContextNotification(),
                                     (QAXCommandMethod)&ContextListener::OnContext);

  ASSERT_EQ(S_OK, QAXDlgDriver::ContextClick("Window/viewer", second));
  ASSERT_EQ(S_OK, QAXDlgDriver::ContextClick("Window/viewer", nullptr));
  // Something not shown cannot be picked.
  QAXBaseUnknown* hidden = kelvory::test::NewTile(kWhite);
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ContextClick("Window/viewer", hidden));
  hidden->Release();
  // The path of group and tile has size 2, the click on no object 0; the failed click on the
  // hidden tile added no entry.
  ASSERT_EQ((std::vector<int>{2, 0}), listener->sizes);
  EXPECT_EQ(second->GetImpl(), listener->leaves[0]);
  // The menu of the last click is shown with what the receiver put in.
  EXPECT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem("Window/viewer", "pickedItem"));

  // The pictures of both tiles, side by side.
  _viewer->Reframe();
  // The group is 30 units wide, with tiles at 0 to 10 and 20 to 30, so 40 columns give 4/3 pixel a
  // unit: red ends near column 13 and blue starts near 27. Row 15 is the middle of the height.
  auto picture = Picture();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(Same(kRed, PixelAt(picture.get(), 5, 15)));
  EXPECT_TRUE(Same(kBlue, PixelAt(picture.get(), 34, 15)));

  EXPECT_EQ(S_OK, manager->DetachFrom(root, viewpoint, iids, 1));
  EXPECT_TRUE(viewpoint->GetReps().empty());
  EXPECT_EQ(E_FAIL, manager->DetachFrom(root, viewpoint, iids, 1));
  indicator->Destroy();
  EXPECT_EQ(nullptr, _viewer->GetIndicator());
  // Destroy has already cleared the viewer's indicator; destructions that were put off are carried
  // out here, before the listener is released.
  QAXCommand::RunDelayedDestructions();
  listener->Release();
  root->Release();
  group->Release();
  first->Release();
  second->Release();
}

TEST_F(ViewerTest, ObjectsWithoutRepresentationAreNotAttached) {
  // The dictionary rows of the test objects name tiles and groups, not this late type, so no
  // representation can be built.
  auto* plain = new QAXObject("VisuTestNothing");
  auto* root = new QAXPathElement(plain);
  QAXListOfIID iids;
  iids.Append(IID_QAXIVisu);
  EXPECT_EQ(E_FAIL, QAXVisManager::GetVisManager()->AttachTo(root, _viewer->GetMain2DViewpoint(),
                                                             iids, nullptr, 0, 0, 0, 0, 0));
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ContextClick("Window/viewer", nullptr)); // no indicator
  root->Release();
  plain->Release();
}

// An indicator may outlive the viewer it was made on, and a viewer the indicator it had.
TEST(ViewerIndicatorTest, IndicatorsAndViewersGoInEitherOrder) {
  for (bool viewerFirst : {true, false}) {
    auto* window = new QAXDlgDialog(nullptr, "Window", 0);
    auto* viewer = new QAXNavigation2DViewer(window, "viewer", 0, 40, 30, 8);
    auto* owner = new QAXCommand();
    auto* indicator = new QAX2DIndicator(owner, "bgIndicator", viewer->GetMain2DViewpoint(), 1, 1);
    // From here each side points to the other. Releasing the window ends the viewer and clears the
    // indicator's viewpoint; releasing the owner ends the indicator and clears the viewer's
    // pointer. Otherwise the one that remains would reach into a freed object.
    viewer->SetIndicator(indicator, 0);
    if (viewerFirst) {
      window->Release();
      EXPECT_EQ(nullptr, indicator->GetViewpoint());
      owner->Release();
    } else {
      owner->Release();
      EXPECT_EQ(nullptr, viewer->GetIndicator());
      window->Release();
    }
  }
}

TEST(GraphNodeIconFileTest, ShippedIconsAreDistinctPicturesTaggedByName) {
  const char* names[] = {"I_Catalog",
                         "I_CatalogFolder",
                         "I_CatalogFamily",
                         "I_CatalogChapter",
                         "I_CatalogDescription",
                         "I_CatalogExternalMask",
                         "I_MaskBase",
                         "I_Envelope",
                         "I_StError",
                         "I_Search",
                         "I_Copy",
                         "I_Find",
                         "I_Erase",
                         "I_SeeTree"};
  std::vector<std::vector<unsigned char>> seen;
  for (const char* name : names) {
    const QAXUnicodeString file = QAXGraphNode::isPixmapNameValid(name);
    ASSERT_FALSE(file.IsEmpty()) << name;
    // Starts at a value that neither outcome gives, 0 for a loaded icon and 1 for a missing file,
    // so the checks show that the call wrote it.
    int status = -1;
    kelvory::test::Ref<QAXPixelImage> icon(QAXGraphNode::GetPixelImageFromFile(file, 1, &status));
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(0, status);
    EXPECT_EQ(std::string("icon:") + name, icon->GetSourceTag().ToUTF8());
    std::vector<unsigned char> pixels(icon->GetPixels(),
                                      icon->GetPixels() + icon->GetPixelsLength());
    // Compared by pixel octets alone, so two names that lead to one picture fail although their
    // tags differ.
    for (const auto& other : seen)
      EXPECT_NE(other, pixels) << name;
    seen.push_back(pixels);
  }
  int status = -1;
  EXPECT_EQ(nullptr, QAXGraphNode::GetPixelImageFromFile("no/such.png", 1, &status));
  EXPECT_EQ(1, status);
}

} // namespace
