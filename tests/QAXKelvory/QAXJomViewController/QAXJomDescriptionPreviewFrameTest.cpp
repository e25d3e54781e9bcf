// The description preview frame: the picture of the selected description in its viewer, as
// the snapshot lists it and as the viewer draws it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "KelvoryLibraryCalls.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgFrame.h"
#include "QAXJomSettings.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPixelImage.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::desc;

// A picture of one colour, one reference.
Ref<QAXPixelImage> Solid(int iWidth, int iHeight, unsigned char iRed, unsigned char iGreen,
                         unsigned char iBlue) {
  // The cast makes the product a std::size_t, so large dimensions do not overflow int. Each pixel
  // takes three bytes: a 40x30 picture needs 3600.
  std::vector<unsigned char> pixels((std::size_t)iWidth * iHeight * 3);
  for (std::size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = iRed;
    pixels[i + 1] = iGreen;
    pixels[i + 2] = iBlue;
  }
  return Ref<QAXPixelImage>(
      QAXPixelImage::Create(iWidth, iHeight, QAXPixelImage::RGB, pixels.data()));
}

// The number of image representations the viewer lists, and the text of the first.
std::vector<std::string> ImageLines(const std::string& iSnapshot) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Each piece runs from the match to the end of its line. On a last line without a newline, find
  // gives npos and substr stops at the end of the text. Stepping one character on keeps the same
  // match from being found again.
  while ((at = iSnapshot.find("QAX2DImagePixelRep", at)) != std::string::npos) {
    lines.push_back(iSnapshot.substr(at, iSnapshot.find('\n', at) - at));
    ++at;
  }
  return lines;
}

// The frame's members, reached through the library's symbols.
struct PreviewCalls {
  using New = void(void*, QAXDlgFrame*, const QAXString&, unsigned long long);
  using ShowDescription = void(void*, const QAXICatalogDescription_var&);
  using ShowImage = void(void*, QAXBaseUnknown*);
  using Member = void(void*);
  using Size = void(void*, int&, int&);
  // Nothing checks these signatures against the symbols, so each must agree with its mangled name
  // by hand. The leading void* is the object, which a member function receives as its first
  // argument. The two UpdatePixelIconViewer overloads differ only in the parameter part of the
  // symbol: one takes a reference to a description's QAX_var, the other a QAXBaseUnknown pointer.
  ShowDescription* showDescription =
      LibraryFunction<ShowDescription>("_ZN29QAXJomDescriptionPreviewFrame21UpdatePixelIconViewerER"
                                       "K7QAX_varI22QAXICatalogDescriptionE");
  ShowImage* showImage = LibraryFunction<ShowImage>(
      "_ZN29QAXJomDescriptionPreviewFrame21UpdatePixelIconViewerEP14QAXBaseUnknown");
  Member* clean = LibraryFunction<Member>("_ZN29QAXJomDescriptionPreviewFrame5CleanEv");
  Size* size =
      LibraryFunction<Size>("_ZN29QAXJomDescriptionPreviewFrame20GetPreviewViewerSizeERiS0_");
};

// Builds a real window around the frame under test and drives the frame through PreviewCalls. The
// names given here, Window, Holder and Preview, form the path by which the tests find the viewer,
// so renaming one means changing the paths too.
class PreviewFrameTest : public DescriptionsTest {
protected:
  void SetUp() override {
    DescriptionsTest::SetUp();
    _chapter = MakeChapter("Washers");
    ASSERT_TRUE(_chapter);
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    auto* holder = new QAXDlgFrame(_window, "Holder", 0x80000);
    // The symbol is the constructor taking a parent frame, a name and an unsigned long long, which
    // is why the style literal carries the ULL suffix.
    _frame = NewExported<PreviewCalls::New>(
        "QAXJomDescriptionPreviewFrame",
        "_ZN29QAXJomDescriptionPreviewFrameC1EP11QAXDlgFrameRK9QAXStringy", holder,
        QAXString("Preview"), 0x80000ULL);
    ASSERT_TRUE(_frame);
    // The symbols are looked up while this object is constructed, so it is made after the base
    // class has done its set-up.
    _calls = std::make_unique<PreviewCalls>();
  }
  void TearDown() override {
    // The setting belongs to the shared settings object, not to the frame. Turning it off here
    // keeps a test that turned it on from changing the next one.
    if (QAXJomSettings* settings = QAXJomSettings::GetJomSettings())
      settings->SetMinimizeDocumentAccessMode(0);
    _window->Release();
    _chapter.reset();
    DescriptionsTest::TearDown();
  }

  // A description whose stored preview has that size and colour.
  Ref<QAXICatalogDescription> WithPreview(const char* iName, int iWidth, int iHeight,
                                          unsigned char iRed = 200) {
    // Green and blue stay at 30 and only red varies, so a red of 20 gives the {20, 30, 30} that
    // the drawing test looks for.
    Ref<QAXICatalogDescription> description = AddDescription(*_chapter, iName);
    Ref<QAXPixelImage> image = Solid(iWidth, iHeight, iRed, 30, 30);
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_EQ(description->SetPreview(image.get()), S_OK);
    return description;
  }
  std::string Viewer() { return QAXDlgDriver::Snapshot("Window/Holder/Preview/PixelImageFrame"); }

  Ref<QAXICatalogChapter> _chapter;
  QAXDlgDialog* _window = nullptr;
  QAXBaseUnknown* _frame = nullptr; // a child of the window
  std::unique_ptr<PreviewCalls> _calls;

  // A bare nullptr would be ambiguous between the two Update overloads, so callers cast it to
  // choose the library function they mean.
  void Update(QAXICatalogDescription* iDescription) {
    _calls->showDescription(_frame, QAXICatalogDescription_var(iDescription));
  }
  void Update(QAXPixelImage* iImage) { _calls->showImage(_frame, iImage); }
};

TEST_F(PreviewFrameTest, AFrameWithoutSizeHasTheDefaultViewerAndFollowsItsSize) {
  int w = 0, h = 0;
  _calls->size(_frame, w, h);
  EXPECT_EQ(130, w);
  EXPECT_EQ(110, h);
  // The new width and height differ from each other and from the default, so swapped or stale
  // values would show.
  ASSERT_EQ(S_OK, QAXDlgDriver::ResizeViewer("Window/Holder/Preview/PixelImageFrame", 201, 99));
  _calls->size(_frame, w, h);
  EXPECT_EQ(201, w);
  EXPECT_EQ(99, h);
  EXPECT_NE(Viewer().find("QAXNavigation2DViewer \"PixelImageFrame\" style=0x80000"),
            std::string::npos)
      << Viewer();
  EXPECT_NE(Viewer().find("flatBackground"), std::string::npos);
}

TEST_F(PreviewFrameTest, TheSelectedDescriptionsPreviewIsShownAndDrawn) {
  Ref<QAXICatalogDescription> first = WithPreview("First", 40, 30);
  Ref<QAXICatalogDescription> second = WithPreview("Second", 60, 20, 20);
  Update(first.get());
  Update(second.get());
  // Two updates must leave one image line, for the second description: an update replaces the
  // picture instead of adding one.
  std::vector<std::string> lines = ImageLines(Viewer());
  ASSERT_EQ(1u, lines.size()) << Viewer();
  EXPECT_NE(lines[0].find("image=60x20"), std::string::npos) << lines[0];

  // The picture fills the width of the viewer, centred, on white.
  kelvory::test::TempDir dir;
  const std::string file = dir.File("preview.png");
  ASSERT_EQ(S_OK,
            QAXDlgDriver::SaveViewerImage("Window/Holder/Preview/PixelImageFrame", file.c_str()));
  Ref<QAXPixelImage> picture(QAXPixelImage::CreateFromFile(U(file), 1));
  ASSERT_TRUE(picture);
  int w = 0, h = 0;
  picture->GetSize(w, h);
  EXPECT_EQ(130, w);
  EXPECT_EQ(110, h);
  auto pixel = [&](int iColumn, int iRow) {
    // Rows follow each other without padding, three bytes a pixel. Column 65 of row 55 in a
    // picture 130 wide starts at byte (55 * 130 + 65) * 3 = 21645.
    const unsigned char* p = picture->GetPixels() + ((std::size_t)iRow * w + iColumn) * 3;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The stored preview went through JPEG: close to its colour.
  auto near = [](const std::vector<int>& iPixel, std::vector<int> iColour) {
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(iPixel[k] - iColour[k]) > 8)
        return false;
    return true;
  };
  // Scaled to the width of 130, the 60x20 picture is about 43 rows high and covers roughly rows 33
  // to 76. The centre and the point near the left edge are therefore inside it, while row 5 lies
  // in the margin above.
  EXPECT_TRUE(near(pixel(65, 55), {20, 30, 30}));
  EXPECT_TRUE(near(pixel(2, 55), {20, 30, 30}));
  EXPECT_EQ((std::vector<int>{255, 255, 255}), pixel(65, 5));

  // A null description empties the viewer and redraws it.
  const std::string before = Viewer();
  // The count of draws was still 2 after two updates, although the viewer had also been saved to a
  // file in between. Only this third update raises it.
  Update(static_cast<QAXICatalogDescription*>(nullptr));
  EXPECT_TRUE(ImageLines(Viewer()).empty());
  EXPECT_NE(before.find("draws=2"), std::string::npos) << before;
  EXPECT_NE(Viewer().find("draws=3"), std::string::npos) << Viewer();
}

// With the minimise-document-access setting on, each update reloads the picture; off, the
// description's kept copy is shown.
TEST_F(PreviewFrameTest, TheSettingDecidesBetweenTheKeptAndAReloadedPicture) {
  Ref<QAXICatalogDescription> description = WithPreview("Changing", 40, 30);
  Update(description.get());
  Ref<QAXPixelImage> other = Solid(50, 50, 1, 2, 3);
  ASSERT_EQ(description->SetPreview(other.get()), S_OK);

  // The stored preview is now 50x50, but the picture loaded by the first update, 40x30, must still
  // appear.
  Update(description.get());
  EXPECT_NE(ImageLines(Viewer()).at(0).find("image=40x30"), std::string::npos);

  ASSERT_TRUE(QAXJomSettings::GetJomSettings());
  QAXJomSettings::GetJomSettings()->SetMinimizeDocumentAccessMode(1);
  Update(description.get());
  EXPECT_NE(ImageLines(Viewer()).at(0).find("image=50x50"), std::string::npos);
}

TEST_F(PreviewFrameTest, AGivenImageIsShownAndCleanRemovesIt) {
  Ref<QAXPixelImage> image = Solid(16, 16, 9, 9, 9);
  Update(image.get());
  EXPECT_EQ(1u, ImageLines(Viewer()).size());
  Update(static_cast<QAXPixelImage*>(nullptr));
  EXPECT_TRUE(ImageLines(Viewer()).empty());
  // The image is shown again so that the clean call has something to remove.
  Update(image.get());
  _calls->clean(_frame);
  EXPECT_TRUE(ImageLines(Viewer()).empty());
  // AddRef returns the count including the new reference, so one less is the count before it. The
  // Release below gives that extra reference back.
  EXPECT_EQ(1u, image->AddRef() - 1); // the caller's image was not released
  image->Release();
}

} // namespace
