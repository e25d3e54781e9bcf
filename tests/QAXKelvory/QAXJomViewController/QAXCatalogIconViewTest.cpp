// The icons view's representations: a query result attached to a viewer gives a bag of cells,
// one per description, placed in a grid by the viewer's width, each a scaled picture and a label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIVisu.h"
#include "QAXModelIdentificator.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPathElement.h"
#include "QAXPixelImage.h"
#include "QAXRep.h"
#include "QAXRepPath.h"
#include "QAXViewpoint.h"
#include "QAXVisManager.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::desc;

// Attaches a chapter's query result to a 2D viewer and checks the cells that come out: their grid
// places, picture scales, shortened labels and highlight frame. Show runs the query, makes the
// result the root of a path, attaches that path to the viewer's viewpoint and returns a text
// snapshot for the tests to parse. Descriptions must be added before Show to be part of its
// result. Detach undoes the attachment and has to run while the viewer and the path are still
// there, so Show calls it before making a new viewer and TearDown before releasing the window.
Ref<QAXPixelImage> Picture(int iWidth, int iHeight) {
  return Ref<QAXPixelImage>(QAXPixelImage::Create(iWidth, iHeight, QAXPixelImage::RGB));
}

// The lines of the snapshot that start (after blanks) with iPrefix.
std::vector<std::string> Lines(const std::string& iSnapshot, const std::string& iPrefix) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < iSnapshot.size()) {
    std::size_t end = iSnapshot.find('\n', start);
    // The last line may lack a newline; it then runs to the end of the text.
    if (end == std::string::npos)
      end = iSnapshot.size();
    std::string line = iSnapshot.substr(start, end - start);
    const std::size_t text = line.find_first_not_of(' ');
    // The npos test comes first because compare throws for a start beyond the string, as a blank
    // line would give. Since the leading blanks are removed, the lines returned no longer show how
    // deep they were nested.
    if (text != std::string::npos && line.compare(text, iPrefix.size(), iPrefix) == 0)
      out.push_back(line.substr(text));
    start = end + 1;
  }
  return out;
}

class IconViewTest : public DescriptionsTest {
protected:
  void SetUp() override {
    DescriptionsTest::SetUp();
    _chapter = MakeChapter("Pins");
    ASSERT_TRUE(_chapter);
    // Cells of an end chapter are labelled by their descriptions.
    SetInteger(_chapter.get(), "kindIsEndChapter", 1);
    ASSERT_TRUE(_chapter->IsEndChapter());
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _iids.Append(IID_QAXIVisu);
  }
  void TearDown() override {
    Detach();
    _window->Release();
    _chapter.reset();
    DescriptionsTest::TearDown();
  }

  // The chapter's descriptions attached to a new viewer of that width.
  std::string Show(int iWidth) {
    Detach();
    // The width is part of the name, so viewers of different widths under the same window have
    // different snapshot paths, such as Window/viewer600.
    _viewer = new QAXNavigation2DViewer(_window, ("viewer" + std::to_string(iWidth)).c_str(),
                                        0xC0000, iWidth, 400, 168);
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_chapter.get(), "IID_QAXICatalogQuery");
    EXPECT_TRUE(query);
    Ref<QAXICatalogQueryResult> result(query->RunQuery("", 0));
    EXPECT_TRUE(result);
    // This path is kept after Show returns: Detach needs it, and the highlight test reads the
    // result back from it.
    _root = new QAXPathElement(result.get());
    EXPECT_EQ(S_OK, QAXVisManager::GetVisManager()->AttachTo(_root, _viewer->GetMain2DViewpoint(),
                                                             _iids, nullptr, 0, 0, 0, 0, 0));
    // The window is as wide as the viewer and 400 high like it, so one unit is one pixel. The top
    // is y 0 and rows go down into negative values.
    _viewer->ReframeOn(0, (float)iWidth, -400, 0);
    return QAXDlgDriver::Snapshot(("Window/" + std::string(_viewer->GetName())).c_str());
  }
  void Detach() {
    // With nothing attached this does nothing, so the first Show of a test may call it too.
    if (_root) {
      // The viewpoint and the interface list are the same ones that AttachTo received.
      QAXVisManager::GetVisManager()->DetachFrom(_root, _viewer->GetMain2DViewpoint(), _iids, 1);
      _root->Release();
    }
    _root = nullptr;
  }

  Ref<QAXICatalogChapter> _chapter;
  QAXDlgDialog* _window = nullptr;
  QAXNavigation2DViewer* _viewer = nullptr;
  QAXPathElement* _root = nullptr;
  QAXListOfIID _iids;
};

TEST_F(IconViewTest, CellsFillAGridAsWideAsTheViewer) {
  for (int i = 1; i <= 7; ++i)
    AddDescription(*_chapter, "D" + std::to_string(i));
  // Cells are the bags right below the result's bag: their matrices give their places.
  auto cellPlaces = [&](const std::string& iSnapshot) {
    std::vector<std::string> places;
    // The line break and exactly four blanks pick one nesting level, so the picture bags further
    // in are not taken for cells.
    const std::string cell = "\n    QAX2DBagRep matrix=(1,0,0,1,";
    for (std::size_t at = iSnapshot.find(cell); at != std::string::npos;
         at = iSnapshot.find(cell, at + 1)) {
      const std::size_t from = at + cell.size();
      // The piece kept runs from after the fixed part of the matrix to the closing bracket, for
      // example "30,-110)".
      places.push_back(iSnapshot.substr(from, iSnapshot.find(')', from) + 1 - from));
    }
    return places;
  };
  // Columns start at x 30 and lie 180 apart, rows start at y -110 and lie 140 apart. Width 600
  // holds three columns, so the fourth cell opens the second row at 30,-250 and the seventh the
  // third row at 30,-390.
  const std::vector<std::string> three = cellPlaces(Show(600));
  EXPECT_EQ((std::vector<std::string>{"30,-110)", "210,-110)", "390,-110)", "30,-250)", "210,-250)",
                                      "390,-250)", "30,-390)"}),
            three);
  struct Case {
    int width;
    std::string fourth;
  };
  // The fourth cell reveals the number of columns. One column puts it at -110 - 3 * 140 = -530,
  // three put it first in the second row, and two put it second in that row. Widths 530 and 529
  // lie on either side of the change from three columns to two.
  const Case cases[] = {{160, "30,-530)"}, {530, "30,-250)"}, {529, "210,-250)"}};
  for (const Case& c : cases)
    EXPECT_EQ(c.fourth, cellPlaces(Show(c.width)).at(3)) << c.width;
}

TEST_F(IconViewTest, PicturesAreScaledIntoTheBoxAndLabelsShortened) {
  struct Case {
    const char* name;
    int width, height;
    const char* scale;
    const char* label;
  };
  // The scale is the smaller of 130 / width and 110 / height: 260 x 110 gives 0.5, 65 x 110 gives
  // 1 and not 2, and 10 x 10 gives 11 and not 13. A label of 13 characters stays whole; from 14 on
  // it becomes the first six, three dots and the last four.
  const Case cases[] = {
      {"Wide", 260, 110, "(0.5,0,0,0.5,0,0)", "Wide"},
      {"Thin", 65, 110, "(1,0,0,1,0,0)", "Thin"},
      {"Tall", 130, 220, "(0.5,0,0,0.5,0,0)", "Tall"},
      {"ThirteenChars", 10, 10, "(11,0,0,11,0,0)", "ThirteenChars"},
      {"FourteenChars!", 10, 10, "(11,0,0,11,0,0)", "Fourte...ars!"},
      {"TwentyCharactersLong", 10, 10, "(11,0,0,11,0,0)", "Twenty...Long"},
  };
  for (const Case& c : cases) {
    Ref<QAXICatalogDescription> description = AddDescription(*_chapter, c.name);
    Ref<QAXPixelImage> picture = Picture(c.width, c.height);
    ASSERT_EQ(S_OK, description->SetPreview(picture.get()));
  }
  const std::string snapshot = Show(1200);
  const std::vector<std::string> pictures = Lines(snapshot, "QAX2DBagRep matrix=(");
  const std::vector<std::string> labels = Lines(snapshot, "QAX2DAnnotationTextGP");
  // The loop indexes labels without a bounds check, so a wrong count has to stop the test here.
  ASSERT_EQ(6u, labels.size()) << snapshot;
  for (std::size_t i = 0; i < 6; ++i) {
    // Each cell is followed by its picture bag.
    EXPECT_EQ(std::string("QAX2DBagRep matrix=") + cases[i].scale, pictures.at(2 + 2 * i))
        << cases[i].name;
    EXPECT_NE(labels[i].find(std::string("text=\"") + cases[i].label + "\" anchor=7 height=20"),
              std::string::npos)
        << labels[i];
  }
}

// A description never placed by a result's bag lands left of the first column.
TEST_F(IconViewTest, ADescriptionNeverPlacedLandsBeforeTheGrid) {
  AddDescription(*_chapter, "Placed");
  Show(600);
  // Added after Show has run the query, so this description is not in the attached result and got
  // no place from its bag.
  Ref<QAXICatalogDescription> loose = AddDescription(*_chapter, "Loose");
  Ref<QAXRep> cell(QAXVisManager::GetVisManager()->BuildRep(QAXModelIdentificator(loose.get())));
  ASSERT_TRUE(cell);
  std::vector<std::string> lines;
  cell->Describe(lines, 0);
  ASSERT_FALSE(lines.empty());
  // The place is one column step left of the first column, 30 - 180 = -150, at the height of the
  // first row.
  EXPECT_EQ("QAX2DBagRep matrix=(1,0,0,1,-150,-110)", lines[0]);
}

TEST_F(IconViewTest, TheHighlightLookFramesThePickedCell) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Picked");
  Show(600);
  // The path is a copy, so adding the description leaves the attached root path as it was. It then
  // leads from the result to the picked description.
  QAXPathElement path(*_root);
  path.AddChildElement(description.get());
  QAXRepPath reps;
  // Asked of the result, which hands it to the picked description's cell.
  QAXIVisu_var resultVisu((*_root)[1]);
  ASSERT_TRUE(!!resultVisu);
  ASSERT_EQ(S_OK, resultVisu->BuildHighlightLook(nullptr, &path, &reps));
  ASSERT_EQ(2, reps.GetSize());
  std::vector<std::string> look;
  // Unlike path elements, this array is counted from 0: index 1 is the second of the two
  // representations.
  reps.GetReps()[1]->Describe(look, 0);
  // At least five lines are required before single ones are read by index below.
  ASSERT_GE(look.size(), 5u);
  EXPECT_EQ("  QAX2DBagRep matrix=(1,0,0,1,0,0) color=248 thickness=2", look[1]);
  // The frame is unfilled and covers the 130 x 110 picture box, so the picture stays visible
  // inside it.
  EXPECT_EQ("      QAX2DRectangleGP (0,0,130,110) fill=0", look[3]);
}

} // namespace
