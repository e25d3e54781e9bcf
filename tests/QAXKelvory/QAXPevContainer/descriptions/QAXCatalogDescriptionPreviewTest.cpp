// The preview of a description: a link, a file name, or a stored JPEG image.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DescriptionsFixture.h"
#include "QAXILinkableObject.h"
#include "QAXPixelImage.h"

namespace kelvory::test::desc {
namespace {

class QAXCatalogDescriptionPreviewTest : public DescriptionsTest {};

// An RGB image of smooth colour bands, which JPEG keeps closely.
Ref<QAXPixelImage> Bands(int iWidth, int iHeight) {
  // Pixels are laid down row by row with three octets each, so 32 by 16 makes 1536 octets. The top
  // left pixel is 200, 120, 30 and the bottom right one 40, 120, 220.
  std::vector<unsigned char> pixels;
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x) {
      pixels.push_back(static_cast<unsigned char>(y < iHeight / 2 ? 200 : 40));
      pixels.push_back(120);
      pixels.push_back(static_cast<unsigned char>(x < iWidth / 2 ? 30 : 220));
    }
  return Ref<QAXPixelImage>(QAXPixelImage::Create(iWidth, iHeight, 2, pixels.data()));
}

TEST_F(QAXCatalogDescriptionPreviewTest, AStoredImageReadsBackAfterSaveAndReopen) {
  const int width = 32, height = 16;
  Ref<QAXPixelImage> image = Bands(width, height);
  ASSERT_TRUE(image);
  // Declared outside the block because it is compared after reopening. The chapter and the
  // description stay inside, so their references are released before SaveAndReopen.
  Ref<QAXPixelImage> stored;
  {
    Ref<QAXICatalogChapter> chapter = MakeChapter("Shown");
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "S1");
    ASSERT_EQ(description->SetPreview(image.get()), S_OK);
    QAXPixelImage* read = nullptr;
    ASSERT_EQ(description->GetPreview(&read), S_OK);
    // This is the image as read back before saving. It already carries the JPEG losses, so it can
    // serve as an exact reference later, which the original cannot.
    stored.reset(read);
    ASSERT_TRUE(stored);
  }
  SaveAndReopen("shown.catalog");
  Ref<QAXICatalogChapter> chapter = FindChapter("Shown");
  ASSERT_TRUE(chapter);
  Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, 1);
  ASSERT_TRUE(description);
  QAXPixelImage* read = nullptr;
  ASSERT_EQ(description->GetPreview(&read), S_OK);
  Ref<QAXPixelImage> back(read);
  ASSERT_TRUE(back);
  int w = 0, h = 0;
  back->GetSize(w, h);
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  EXPECT_EQ(back->GetFormat(), 2);
  // The loop indexes three pixel arrays with one counter, so the lengths have to agree before it
  // starts.
  ASSERT_EQ(back->GetPixelsLength(), image->GetPixelsLength());
  ASSERT_EQ(stored->GetPixelsLength(), image->GetPixelsLength());
  long difference = 0;
  for (int i = 0; i < back->GetPixelsLength(); ++i) {
    // Saving and reopening may not change a single octet; only the step from the original to the
    // stored image may lose something, and that is summed up for the average.
    ASSERT_EQ(back->GetPixels()[i], stored->GetPixels()[i]) << "octet " << i << " kept exactly";
    difference += std::abs(back->GetPixels()[i] - image->GetPixels()[i]);
  }
  // The division drops the remainder: for 1536 octets a sum of up to 10751 still gives 6 and
  // passes.
  EXPECT_LE(difference / back->GetPixelsLength(), 6) << "JPEG keeps the bands closely";

  // A null image removes what is stored.
  EXPECT_EQ(description->SetPreview(static_cast<QAXPixelImage*>(nullptr)), S_OK);
  // Until this call read holds the address owned by back, so the null shows that the output was
  // cleared. S_OK with null is the answer for no image.
  ASSERT_EQ(description->GetPreview(&read), S_OK);
  EXPECT_EQ(read, nullptr);
}

TEST_F(QAXCatalogDescriptionPreviewTest, ImageFormsWithNothingStoredAndBadArguments) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Empty");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "E1");
  QAXPixelImage* read = reinterpret_cast<QAXPixelImage*>(1);
  EXPECT_EQ(description->GetPreview(&read), S_OK);
  EXPECT_EQ(read, nullptr);
  // Sound behaviour: a null output is refused, not fatal.
  EXPECT_EQ(description->GetPreview(static_cast<QAXPixelImage**>(nullptr)), E_INVALIDARG);
  // A grey image is turned into RGB before it is stored.
  Ref<QAXPixelImage> grey(QAXPixelImage::Create(8, 8, 1));
  ASSERT_TRUE(grey);
  EXPECT_EQ(description->SetPreview(grey.get()), S_OK);
  // The conversion happens in the caller's own image: grey was created with format 1 and has
  // format 2 after the call.
  EXPECT_EQ(grey->GetFormat(), 2);
  ASSERT_EQ(description->GetPreview(&read), S_OK);
  Ref<QAXPixelImage> back(read);
  EXPECT_TRUE(back);
}

TEST_F(QAXCatalogDescriptionPreviewTest, APreviewLinkAndAPreviewName) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Linked");
  Ref<QAXICatalogDescription> shown = AddDescription(*chapter, "Shown");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "L1");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("linked.catalog"))), S_OK);

  // The overload is chosen by the pointer type, so this asks for the link and not for the stored
  // image. An unset link gives S_OK with null, an unset name S_OK with empty text.
  QAXILinkableObject* preview = reinterpret_cast<QAXILinkableObject*>(1);
  EXPECT_EQ(description->GetPreview(preview), S_OK);
  EXPECT_EQ(preview, nullptr);
  QAXUnicodeString name("x");
  EXPECT_EQ(description->GetPreviewName(name), S_OK);
  EXPECT_EQ(Text(name), "");

  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(shown.get(), IID_QAXILinkableObject);
  EXPECT_EQ(description->SetPreview(linkable.get()), S_OK);
  EXPECT_EQ(description->GetPreview(preview), S_OK);
  Ref<QAXILinkableObject> held(preview);
  EXPECT_TRUE(held && held->GetImpl() == shown->GetImpl());

  // The test never creates bolt.jpg: the name is kept as given and does not need the file to
  // exist.
  const std::string path = _dir.File("bolt.jpg");
  EXPECT_EQ(description->SetPreviewName(U(path)), S_OK);
  EXPECT_EQ(description->GetPreviewName(name), S_OK);
  EXPECT_EQ(Text(name), path);
  // An empty name is accepted as a value and takes the place of the earlier path.
  EXPECT_EQ(description->SetPreviewName(U("")), S_OK);
  EXPECT_EQ(description->GetPreviewName(name), S_OK);
  EXPECT_EQ(Text(name), "");
}

} // namespace
} // namespace kelvory::test::desc
