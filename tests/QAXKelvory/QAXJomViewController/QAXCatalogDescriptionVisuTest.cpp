// The picture of a description: its stored preview, a preview file found by name or along
// QAXGraphicPath, the picture of the description it points to; the copy kept between requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "DescriptionsFixture.h"
#include "QAXICatalogVisu.h"
#include "QAXILinkableObject.h"
#include "QAXJPEGPixelImage.h"
#include "QAXJomSettings.h"
#include "QAXPixelImage.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::desc;
using kelvory::test::WriteFile;

// Checks which picture a description hands out through its visu interface and whether that picture
// counts as found. The tests put descriptions in the chapter made by SetUp and give them a stored
// preview, a preview name or a link. They then call GetPixelImage with a mode and compare the
// size, the source tag and the status of the answer. Mode 0 may answer from a kept copy, mode 1
// searches afresh, and mode 2 reads a preview file even when document access is minimised. The
// QAXGraphicPath variable and that setting live outside the fixture, so SetUp and TearDown clear
// or restore them around each test.
struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};

Size SizeOf(QAXPixelImage* iImage) {
  // No picture has a negative size, so a null image gives -1 x -1 and fails the comparison instead
  // of crashing the test.
  Size size{-1, -1};
  if (iImage)
    iImage->GetSize(size.width, size.height);
  return size;
}

// A picture of that size, one reference.
Ref<QAXPixelImage> Picture(int iWidth, int iHeight) {
  // No pixels are passed in: the tests that use this helper compare sizes, not colours.
  return Ref<QAXPixelImage>(QAXPixelImage::Create(iWidth, iHeight, QAXPixelImage::RGB));
}

class DescriptionVisuTest : public DescriptionsTest {
protected:
  void SetUp() override {
    DescriptionsTest::SetUp();
    // Visu() dereferences this pointer. The assertion below ends SetUp when the lookup fails, and
    // gtest then skips the test body but still runs TearDown.
    _visuIID = FindLibraryIID("IID_QAXICatalogVisu");
    ASSERT_TRUE(_visuIID);
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // once the environment is changed two lines below.
    if (const char* previous = std::getenv("QAXGraphicPath"))
      _previousGraphicPath = previous;
    // A path inherited from the shell could otherwise make a preview name resolve to a file the
    // test did not write.
    unsetenv("QAXGraphicPath");
    _chapter = MakeChapter("Bolts");
    ASSERT_TRUE(_chapter);
  }
  void TearDown() override {
    // APreviewFileIsReadAtTheFixedSize sets this mode to 1 and leaves it so. The settings come
    // from a static accessor, so the mode could carry over into later tests.
    if (QAXJomSettings* settings = QAXJomSettings::GetJomSettings())
      settings->SetMinimizeDocumentAccessMode(0);
    // The optional tells a variable that was absent, which is unset again, from one that was set,
    // which gets its old value back.
    if (_previousGraphicPath)
      setenv("QAXGraphicPath", _previousGraphicPath->c_str(), 1);
    else
      unsetenv("QAXGraphicPath");
    // The handle is dropped before the base class cleans up; as a member it would otherwise live
    // until the fixture object is destroyed.
    _chapter.reset();
    DescriptionsTest::TearDown();
  }

  Ref<QAXICatalogVisu> Visu(QAXBaseUnknown* iDescription) {
    // The interface is asked for on each call, so two calls on one description show what stays
    // with the description between requests.
    return Ask<QAXICatalogVisu>(iDescription, *_visuIID);
  }
  Ref<QAXPixelImage> PictureOf(QAXICatalogVisu& iVisu, int iMode) {
    return Ref<QAXPixelImage>(iVisu.GetPixelImage(iMode));
  }

  // A JPEG file of that size in the test's directory (iDirectory below it when given); its path.
  std::string JpegFile(const std::string& iName, int iWidth, int iHeight,
                       const std::string& iDirectory = "") {
    Ref<QAXPixelImage> image = Picture(iWidth, iHeight);
    unsigned char* buffer = nullptr;
    int length = 0;
    EXPECT_EQ(WriteToMemoryJPEGPixelImage(image.get(), buffer, length, 90, 0), S_OK);
    // The encoder leaves its buffer to the caller. This owner frees it with delete[] on return,
    // after the bytes have been copied into the string for WriteFile.
    std::unique_ptr<unsigned char[]> owned(buffer);
    // An empty iDirectory leaves the path in the test's directory. iName may contain directories
    // of its own, which is why the parent path is created, but it must be relative: joining an
    // absolute path would discard everything to its left.
    const std::filesystem::path path = _dir.Path() / iDirectory / iName;
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path.string(), std::string(reinterpret_cast<char*>(buffer), length));
    return path.string();
  }

  const IID* _visuIID = nullptr;
  std::optional<std::string> _previousGraphicPath;
  Ref<QAXICatalogChapter> _chapter;
};

// Three different sizes of answer would be ambiguous, so the two previews differ in both width and
// height: 40 x 30 means the kept copy, 60 x 20 a new search.
TEST_F(DescriptionVisuTest, AStoredPreviewIsHandedOutAsStoredAndKept) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "M6");
  Ref<QAXPixelImage> stored = Picture(40, 30);
  ASSERT_EQ(description->SetPreview(stored.get()), S_OK);
  Ref<QAXICatalogVisu> visu = Visu(description.get());
  ASSERT_TRUE(visu);
  // Nothing has been requested yet, so the status says not found although a preview is stored.
  EXPECT_EQ(visu->GetPixelImageStatus(), E_FAIL);

  Ref<QAXPixelImage> first = PictureOf(*visu, 0);
  EXPECT_EQ(SizeOf(first.get()), (Size{40, 30}));
  EXPECT_EQ(visu->GetPixelImageStatus(), S_OK);

  // The kept copy answers mode 0, even after the stored preview changed.
  Ref<QAXPixelImage> other = Picture(60, 20);
  // Storing another preview does not discard the kept copy; that is what the next request in mode
  // 0 relies on.
  ASSERT_EQ(description->SetPreview(other.get()), S_OK);
  Ref<QAXPixelImage> again = PictureOf(*visu, 0);
  // Both handles are still alive here, so different addresses mean two separate image objects: the
  // caller gets a copy and not the kept image itself.
  EXPECT_NE(again.get(), first.get());
  EXPECT_EQ(SizeOf(again.get()), (Size{40, 30}));

  // Mode 1 drops it and searches again.
  Ref<QAXPixelImage> rebuilt = PictureOf(*visu, 1);
  EXPECT_EQ(SizeOf(rebuilt.get()), (Size{60, 20}));
  EXPECT_EQ(visu->GetPixelImageStatus(), S_OK);
  // The search in mode 1 also replaced the kept copy, so mode 0 now answers with the new size.
  EXPECT_EQ(SizeOf(PictureOf(*visu, 0).get()), (Size{60, 20}));
}

// A description without picture shows the description icon, which does not count as found.
TEST_F(DescriptionVisuTest, ADescriptionWithoutAnyPictureShowsTheDescriptionIcon) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Bare");
  Ref<QAXICatalogVisu> visu = Visu(description.get());
  ASSERT_TRUE(visu);
  // One visu serves all three modes in turn, which also shows that the icon from an earlier round
  // does not turn the status into found.
  for (int mode : {0, 1, 2}) {
    Ref<QAXPixelImage> picture = PictureOf(*visu, mode);
    ASSERT_TRUE(picture) << mode;
    EXPECT_EQ(picture->GetSourceTag().ToUTF8(), "icon:I_CatalogDescription");
    EXPECT_EQ(SizeOf(picture.get()), (Size{130, 110}));
    EXPECT_EQ(picture->GetFormat(), QAXPixelImage::RGBA);
    EXPECT_EQ(visu->GetPixelImageStatus(), E_FAIL);
  }
}

TEST_F(DescriptionVisuTest, APreviewFileIsReadAtTheFixedSize) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "M8");
  // The file is 200 x 100, a different ratio from 130 x 110, so the size checked below cannot come
  // from the file itself.
  const std::string file = JpegFile("m8.jpg", 200, 100);
  ASSERT_EQ(description->SetPreviewName(U(file)), S_OK);
  Ref<QAXICatalogVisu> visu = Visu(description.get());
  Ref<QAXPixelImage> picture = PictureOf(*visu, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(SizeOf(picture.get()), (Size{130, 110}));
  EXPECT_EQ(picture->GetFormat(), QAXPixelImage::RGBA);
  EXPECT_EQ(visu->GetPixelImageStatus(), S_OK);

  // With the minimise-document-access setting the name is not read, unless mode 2 asks.
  ASSERT_TRUE(QAXJomSettings::GetJomSettings());
  // The setting changes after a successful read. The icon and the E_FAIL below therefore show that
  // mode 1 does not fall back on the picture found before.
  QAXJomSettings::GetJomSettings()->SetMinimizeDocumentAccessMode(1);
  EXPECT_EQ(PictureOf(*visu, 1)->GetSourceTag().ToUTF8(), "icon:I_CatalogDescription");
  EXPECT_EQ(visu->GetPixelImageStatus(), E_FAIL);
  EXPECT_EQ(SizeOf(PictureOf(*visu, 2).get()), (Size{130, 110}));
}

// The directories of QAXGraphicPath, empty pieces left out, are searched in order for a preview
// name that is not found as it stands; each directory is joined with the whole name.
TEST_F(DescriptionVisuTest, APreviewFileIsFoundAlongTheGraphicPath) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Thumb");
  // The directory "missing" is not created, so the name cannot be found as it stands and the
  // search has to go on to the graphic path.
  const std::string missing = (_dir.Path() / "missing" / "thumb.jpg").string();
  ASSERT_EQ(description->SetPreviewName(U(missing)), S_OK);
  QAXUnicodeString stored;
  ASSERT_EQ(description->GetPreviewName(stored), S_OK);
  // The search joins each directory with the stored name, so the test first makes sure that the
  // name comes back unchanged.
  ASSERT_EQ(Text(stored), missing);
  const std::string first = (_dir.Path() / "first").string();
  const std::string second = (_dir.Path() / "second").string();
  std::filesystem::create_directories(first);
  // Dropping the root lets the name be placed below another directory. With a test directory
  // /tmp/x, the name /tmp/x/missing/thumb.jpg becomes tmp/x/missing/thumb.jpg, and the file is
  // written to /tmp/x/second/tmp/x/missing/thumb.jpg.
  const std::string below = std::filesystem::path(missing).relative_path().string();
  const std::string inSecond = JpegFile(below, 30, 30, "second");
  // The leading, doubled and trailing semicolons produce the empty pieces that the search has to
  // skip.
  setenv("QAXGraphicPath", (";" + first + ";;" + second + ";").c_str(), 1);

  Ref<QAXICatalogVisu> visu = Visu(description.get());
  Ref<QAXPixelImage> picture = PictureOf(*visu, 1);
  ASSERT_TRUE(picture);
  // A picture read from a file carries the file's path as its source tag. Both files have the same
  // size, so the tag is what tells the directories apart.
  EXPECT_EQ(picture->GetSourceTag().ToUTF8(), inSecond);
  EXPECT_EQ(SizeOf(picture.get()), (Size{130, 110}));

  // The same name now exists in both directories, and the earlier one in the variable has to win.
  const std::string inFirst = JpegFile(below, 30, 30, "first");
  picture = PictureOf(*visu, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetSourceTag().ToUTF8(), inFirst);

  // Without the variable the name is not found any more, which proves that both hits above came
  // from it.
  unsetenv("QAXGraphicPath");
  EXPECT_EQ(PictureOf(*visu, 1)->GetSourceTag().ToUTF8(), "icon:I_CatalogDescription");
}

// A preview file that cannot be read as a picture gives the description icon.
TEST_F(DescriptionVisuTest, ABadPreviewFileGivesTheFallbackIcon) {
  // Half of a valid JPEG still begins like a picture, so this case fails later in the reading than
  // plain text does.
  const std::string jpeg = kelvory::test::ReadFile(JpegFile("good.jpg", 64, 48));
  const std::string truncated = _dir.File("truncated.jpg");
  WriteFile(truncated, jpeg.substr(0, jpeg.size() / 2));
  const std::string text = _dir.File("text.jpg");
  WriteFile(text, "not a picture");
  const std::string empty = _dir.File("empty.png");
  WriteFile(empty, "");
  int n = 0;
  // The five names stand for a cut-off JPEG, text under a picture name, an empty file, a file that
  // does not exist and a directory.
  for (const std::string& file :
       {truncated, text, empty, _dir.File("missing.jpg"), _dir.Path().string()}) {
    // Each file gets its own description, Bad1 to Bad5, so no picture kept from an earlier round
    // can answer.
    Ref<QAXICatalogDescription> description =
        AddDescription(*_chapter, "Bad" + std::to_string(++n));
    ASSERT_EQ(description->SetPreviewName(U(file)), S_OK);
    // The visu is a temporary that goes away at the end of this statement; the picture's own
    // handle keeps the image for the checks.
    Ref<QAXPixelImage> picture = PictureOf(*Visu(description.get()), 1);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->GetSourceTag().ToUTF8(), "icon:I_CatalogDescription") << file;
  }
}

// The description's link to another description, written as the catalog writes it.
void PointTo(QAXICatalogDescription& iFrom, QAXICatalogDescription& iTo) {
  // The assertions here return from PointTo only, so the calling test goes on after a failure.
  Ref<QAXILinkableObject> target = Ask<QAXILinkableObject>(&iTo, IID_QAXILinkableObject);
  ASSERT_TRUE(target);
  ASSERT_EQ(iFrom.SetObject(target.get()), S_OK);
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  // Reading the kind back confirms that the link was taken as one to a description before a test
  // builds on it.
  ASSERT_EQ(iFrom.KindOf(kind), S_OK);
  ASSERT_EQ(kind, COMPONENT_DESCRIPTION);
}

TEST_F(DescriptionVisuTest, ADescriptionPointingToADescriptionShowsItsPicture) {
  Ref<QAXICatalogDescription> shown = AddDescription(*_chapter, "Shown");
  Ref<QAXICatalogDescription> pointing = AddDescription(*_chapter, "Pointing");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("visu.catalog"))), S_OK);
  Ref<QAXPixelImage> stored = Picture(50, 40);
  ASSERT_EQ(shown->SetPreview(stored.get()), S_OK);
  PointTo(*pointing, *shown);
  Ref<QAXICatalogVisu> visu = Visu(pointing.get());
  // The size is that of the target's stored preview, not 130 x 110: a stored picture is passed
  // through the link unscaled.
  EXPECT_EQ(SizeOf(PictureOf(*visu, 1).get()), (Size{50, 40}));
}

// Two descriptions pointing to each other: the search ends with the search icon.
TEST_F(DescriptionVisuTest, DescriptionsPointingToEachOtherEndTheSearch) {
  Ref<QAXICatalogDescription> a = AddDescription(*_chapter, "A");
  Ref<QAXICatalogDescription> b = AddDescription(*_chapter, "B");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("cycle.catalog"))), S_OK);
  PointTo(*a, *b);
  PointTo(*b, *a);
  // The search from A leads to B and back to A, and it has to end in each mode. The icon differs
  // from the one for a description without a picture, so the two outcomes can be told apart.
  for (int mode : {0, 1, 2}) {
    Ref<QAXICatalogVisu> visu = Visu(a.get());
    Ref<QAXPixelImage> picture = PictureOf(*visu, mode);
    ASSERT_TRUE(picture) << mode;
    EXPECT_EQ(picture->GetSourceTag().ToUTF8(), "icon:I_Search") << mode;
  }
  // Once B has a picture, A shows it.
  Ref<QAXPixelImage> stored = Picture(20, 10);
  ASSERT_EQ(b->SetPreview(stored.get()), S_OK);
  EXPECT_EQ(SizeOf(PictureOf(*Visu(a.get()), 1).get()), (Size{20, 10}));
}

// A description of a sub-chapter shows the chapter's icon, with the catalog's substitutions.
TEST_F(DescriptionVisuTest, ASubChapterDescriptionShowsItsChaptersIcon) {
  Ref<QAXICatalogChapter> sub = MakeChapter("Sub");
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Below");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("sub.catalog"))), S_OK);
  Ref<QAXILinkableObject> target = Ask<QAXILinkableObject>(sub.get(), IID_QAXILinkableObject);
  ASSERT_TRUE(target);
  ASSERT_EQ(description->SetObject(target.get()), S_OK);
  // The icon rules below apply to a link to a sub-chapter, so the test first makes sure that the
  // link counts as one.
  ASSERT_EQ(description->IsObjectASubchapter(), 1);
  // The icon used when the chapter's own name is empty or unknown depends on whether the chapter
  // is an end chapter.
  const std::string endIcon = sub->IsEndChapter() ? "icon:I_CatalogFamily" : "icon:I_CatalogFolder";
  struct Case {
    const char* chapterIcon;
    std::string shown;
  };
  // The first two names are replaced by other icons, I_Find is shown as it is, and the last two
  // fall back to the icon for the chapter's kind.
  const Case cases[] = {{"I_Envelope", "icon:I_CatalogFamily"},
                        {"I_CatalogChapter", "icon:I_CatalogFolder"},
                        {"I_Find", "icon:I_Find"},
                        {"I_NoSuchIcon", endIcon},
                        {"", endIcon}};
  Ref<QAXICatalogVisu> visu = Visu(description.get());
  for (const Case& c : cases) {
    ASSERT_EQ(sub->SetIconName(U(c.chapterIcon)), S_OK);
    // Mode 1 searches again, so each round sees the icon name that was just set although the visu
    // is the same.
    Ref<QAXPixelImage> picture = PictureOf(*visu, 1);
    ASSERT_TRUE(picture) << c.chapterIcon;
    EXPECT_EQ(picture->GetSourceTag().ToUTF8(), c.shown) << c.chapterIcon;
    EXPECT_EQ(SizeOf(picture.get()), (Size{130, 110}));
  }
}

TEST_F(DescriptionVisuTest, TheRangePlaceIsKept) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Placed");
  Ref<QAXICatalogVisu> visu = Visu(description.get());
  EXPECT_EQ(visu->GetPreviewCount(), 0);
  EXPECT_EQ(visu->GetPreviewIdx(), 0);
  visu->SetPreviewCount(12);
  visu->SetPreviewIdx(3);
  // The numbers are read through an interface asked for anew, to show that they stay with the
  // description.
  Ref<QAXICatalogVisu> again = Visu(description.get());
  EXPECT_EQ(again->GetPreviewCount(), 12);
  EXPECT_EQ(again->GetPreviewIdx(), 3);
}

} // namespace
