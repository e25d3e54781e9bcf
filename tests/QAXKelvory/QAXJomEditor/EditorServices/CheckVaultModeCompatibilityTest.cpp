// Whether an object may be linked from a description of a chapter: the naming conventions of
// the object's and the chapter's documents decide.
#include <gtest/gtest.h>

#include "EditorServiceDoubles.h"
#include "EditorServicesFixture.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"

namespace {

using namespace kelvory::test;

constexpr int kNoDocument = -1;

struct VaultCase {
  const char* what;
  int objectConvention;  // kNoDocument: the object lies in no document
  int chapterConvention; // kNoDocument: the chapter lies in no document
  HRESULT result;
  unsigned char compatible;
};

class CheckVaultModeCompatibilityTest : public EditorServicesTest,
                                        public ::testing::WithParamInterface<VaultCase> {
protected:
  QAXDocument* NewDocument(int iConvention) {
    if (iConvention == kNoDocument)
      return nullptr;
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
    document->SetNamingConvention(iConvention);
    return document;
  }
};

TEST_P(CheckVaultModeCompatibilityTest, TheConventionsDecide) {
  const VaultCase& row = GetParam();
  QAXICatalogChapter* chapter = new LinkedChapter("Screws", NewDocument(row.chapterConvention));
  QAXILinkableObject* object = new LinkableDouble(NewDocument(row.objectConvention));
  unsigned char compatible = 0xAA;
  EXPECT_EQ(CheckVaultModeCompatibilityFn()(*chapter, *object, compatible), row.result) << row.what;
  EXPECT_EQ(compatible, row.compatible) << row.what;
  object->Release();
  chapter->Release();
}

// A transient object or chapter is refused with E_FAIL, not a fatal error.
INSTANTIATE_TEST_SUITE_P(
    Conventions, CheckVaultModeCompatibilityTest,
    ::testing::Values(VaultCase{"object 0, chapter 0", 0, 0, S_OK, 1},
                      VaultCase{"object 0, chapter without document", 0, kNoDocument, S_OK, 1},
                      VaultCase{"object 1, chapter 0", 1, 0, S_OK, 0},
                      VaultCase{"object 1, chapter 3", 1, 3, S_OK, 1},
                      VaultCase{"object 1, chapter without document", 1, kNoDocument, E_FAIL, 0},
                      VaultCase{"object 2, chapter 3", 2, 3, S_OK, 0},
                      VaultCase{"object 2, chapter 0", 2, 0, S_OK, 0},
                      VaultCase{"object without document", kNoDocument, 1, E_FAIL, 0}));

TEST_F(EditorServicesTest, AChapterThatCannotBeLinkedAnswersItsRefusalAndWritesNothing) {
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
  QAXICatalogChapter* chapter = new LinkedChapter("Screws", document, /*iLinkable=*/false);
  QAXILinkableObject* object = new LinkableDouble(document);
  unsigned char compatible = 0xAA;
  EXPECT_EQ(CheckVaultModeCompatibilityFn()(*chapter, *object, compatible), E_NOINTERFACE);
  EXPECT_EQ(compatible, 0xAA);
  object->Release();
  chapter->Release();
}

} // namespace
