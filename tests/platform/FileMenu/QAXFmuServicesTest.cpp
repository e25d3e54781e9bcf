// The display path that the file menu gives for a document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFmuServices.h"
#include "QAXSession.h"

using kelvory::test::TempDir;

namespace {

class FmuServicesTest : public ::testing::Test {
protected:
  void SetUp() override { QAXSession::ResetForTests(); }
  void TearDown() override { QAXSession::ResetForTests(); }

  // The display path as a string, "(null)" for none; the text is freed here.
  static std::string DisplayPath(QAXDocument* iDocument) {
    char* path = QAXFmuServices::GetDocNamefordisplay(iDocument);
    std::string text = path ? path : "(null)";
    std::free(path);
    return text;
  }

  TempDir _dir;
};

TEST_F(FmuServicesTest, ADocumentShowsItsStoragePathOnceSaved) {
  EXPECT_EQ(DisplayPath(nullptr), "(null)");
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
  EXPECT_EQ(DisplayPath(document), "(null)");
  const std::string file = _dir.File("Bolts é.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(document, QAXUnicodeString(file.c_str())), S_OK);
  EXPECT_EQ(DisplayPath(document), file);
}

} // namespace
