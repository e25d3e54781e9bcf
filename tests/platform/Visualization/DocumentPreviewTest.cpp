// Previews of documents and of saved files read without loading them.
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "PartDocumentKit.h"
#include "QAXActivePreview.h"
#include "QAXGorbInternalDescriptor.h"
#include "QAXIObjectPreview.h"
#include "QAXPixelImage.h"
#include "QAXSession.h"

using namespace kelvory::test;

namespace {

class DocumentPreviewTest : public ::testing::Test {
protected:
  void SetUp() override { QAXSession::ResetForTests(); }
  // ActivePreview is a global that the test below sets to 0. It goes back to 1 here, even after a
  // failed ASSERT, so later tests still get previews.
  void TearDown() override {
    ActivePreview = 1;
    QAXSession::ResetForTests();
  }

  // An ASSERT leaves only this helper, not the test that called it. The sizes are therefore zeroed
  // first, so the caller's own checks fail too.
  static void Size(QAXBaseUnknown* iObject, int& oWidth, int& oHeight) {
    oWidth = oHeight = 0;
    QAXIObjectPreview_var preview(iObject);
    ASSERT_TRUE(!!preview);
    QAXPixelImage* image = preview->GetPreview(130, 110);
    ASSERT_NE(image, nullptr);
    image->GetSize(oWidth, oHeight);
    image->Release();
  }

  TempDir _dir;
};

TEST_F(DocumentPreviewTest, TheStoredImageIsReadFromTheDocumentAndFromItsFile) {
  QAXDocument* part = NewPart({});
  QAXIObjectPreview_var preview(static_cast<QAXBaseUnknown*>(part));
  ASSERT_TRUE(!!preview);
  EXPECT_EQ(preview->GetPreviewState(), 0);
  EXPECT_EQ(preview->GetPreview(130, 110), nullptr);
  // The image is 40 x 20, so a result of 130 x 110 shows that GetPreview fits it to the size
  // asked.
  QAXPixelImage* image = QAXPixelImage::Create(40, 20, 2);
  part->SetPreviewImage(image);
  image->Release();
  EXPECT_EQ(preview->GetPreviewState(), 1);
  int width = 0, height = 0;
  Size(part, width, height);
  EXPECT_EQ(width, 130);
  EXPECT_EQ(height, 110);
  ASSERT_EQ(SavePart(part, _dir, "bolt.QAXPart"), S_OK);
  // The handle on the part is let go before the document is removed.
  preview = NULL_var;
  ASSERT_EQ(QAXDocumentServices::Remove(part), S_OK);

  QAXBaseUnknown* descriptor =
      QAXGorbInternalDescriptor::CreateFileDescriptor(_dir.File("bolt.QAXPart").c_str());
  ASSERT_NE(descriptor, nullptr);
  Size(descriptor, width, height);
  EXPECT_EQ(width, 130);
  QAXListPtrQAXDocument loaded;
  QAXDocumentServices::ListDocuments(loaded);
  EXPECT_EQ(loaded.Size(), 0) << "the file is read without loading it";
  // The same descriptor gave an image just above, so the null below comes from the switch alone.
  ActivePreview = 0;
  QAXIObjectPreview_var off(descriptor);
  EXPECT_EQ(off->GetPreview(130, 110), nullptr);
  descriptor->Release();
  EXPECT_EQ(QAXGorbInternalDescriptor::CreateFileDescriptor(_dir.File("none.QAXPart").c_str()),
            nullptr);
}

} // namespace
