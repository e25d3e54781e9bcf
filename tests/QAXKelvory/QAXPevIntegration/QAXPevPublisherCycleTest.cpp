// A chapter's publisher reached again through another publisher while it walks: the walk ends,
// each keyword listed once. Here every keyword is made a publisher whose children are its
// chapter's, which closes the cycle chapter -> keyword -> chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXIParmPublisher.h"
#include "QAXInit.h"
#include "QAXListValQAXISpecObject_var.h"
#include "QAXMetaClass.h"
#include "QAXSession.h"

namespace {

// Proves that a publisher walk ends when it meets a chapter it is already walking. An extension
// class turns each keyword into a publisher that passes GetAllChildren back to the chapter's
// publisher, held in a global pointer, while a second global counts the calls. The test builds a
// catalog with two keywords, sets the pointer, starts one walk and checks both the names collected
// and the count. The globals must be reset around each test, because the extension stays
// registered for the whole program.
QAXIParmPublisher* gChapterPublisher = nullptr;
// Counts every entry into a keyword's GetAllChildren, including those turned away by the bound, so
// it shows how often the walk went round.
int gEntries = 0;

} // namespace

// Only GetAllChildren does real work. The other overrides refuse changes or give empty answers, so
// the cycle can be entered by that one path.
class CyclingKeywordPublisher : public QAXIParmPublisher {
  QAXDeclareClass;

public:
  HRESULT Append(const QAXISpecObject_var&) override { return E_FAIL; }
  HRESULT RemoveChild(const QAXISpecObject_var&) override { return E_FAIL; }
  void GetDirectChildren(const char*, QAXListValQAXISpecObject_var&) override {}
  // Lists its chapter's children; a safety bound keeps a failing walk finite.
  void GetAllChildren(const char* iInterfaceName,
                      QAXListValQAXISpecObject_var& ioChildren) override {
    // The increment comes first so that every call is counted; the 21st and later ones return at
    // once. A null pointer makes the extension inert, as it is until the test sets the pointer and
    // again after TearDown.
    if (++gEntries > 20 || !gChapterPublisher)
      return;
    // Passes on the same list, so a chapter walked twice would show up as repeated names.
    gChapterPublisher->GetAllChildren(iInterfaceName, ioChildren);
  }
  unsigned char AllowUserAppend() const override { return 0; }
  QAXIContainer_var GetContainer() override { return QAXIContainer_var(); }
  HRESULT VisitChildren(QAXIVisitor*, int) override { return S_OK; }
};

// Attaches the class to the type "Literal", which the chapter's keywords carry; this is how they
// come to answer for QAXIParmPublisher without any change to their own code.
QAXImplementClass(CyclingKeywordPublisher, QAXMetaClass::BOAExtension, QAXIParmPublisher, "Literal",
                  "KelvoryTest");
QAXImplementBOA(QAXIParmPublisher, CyclingKeywordPublisher);
QAXDictionaryRow(CyclingKeywordPublisher, QAXIParmPublisher, BOA, nullptr);

namespace {

using namespace kelvory::test;

class PublisherCycleTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    gEntries = 0;
  }
  void TearDown() override {
    // Cleared before the session is reset, so that no keyword can reach the chapter's publisher
    // while the documents are being dropped.
    gChapterPublisher = nullptr;
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }
  static const IID& Iid(const char* iName) {
    const IID* iid = static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
    EXPECT_NE(iid, nullptr) << iName;
    // Static because the method returns a reference, which must stay valid after a failed lookup;
    // the EXPECT has already reported the missing symbol by then.
    static const IID none{};
    return iid ? *iid : none;
  }

  TempDir _dir;
};

TEST_F(PublisherCycleTest, AChapterReachedAgainThroughAKeywordIsNotWalkedAgain) {
  QAXDocument* document = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(document, _dir.File("cycle.catalog").c_str()), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
  ASSERT_TRUE(!!init);
  QAXBaseUnknown_var container;
  {
    QAXBaseUnknown* root = init->GetRootContainer("QAXIContainer");
    // The wrapper takes its own reference, so the one handed out by GetRootContainer is released
    // right after.
    container = root;
    if (root)
      root->Release();
  }
  void* found = nullptr;
  ASSERT_EQ(container->QueryInterface(Iid("IID_QAXICatalogChapterFactory"), &found), S_OK);
  auto* factory = static_cast<QAXICatalogChapterFactory*>(found);
  QAXICatalogChapter* chapter = nullptr;
  // EXPECT lets the test go on to release the factory even if creation failed; the ASSERT on
  // chapter comes only after that.
  EXPECT_EQ(factory->CreateChapter("Screws", 1, chapter), S_OK);
  factory->Release();
  ASSERT_NE(chapter, nullptr);
  for (const char* name : {"Size", "Material"}) {
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_EQ(chapter->AddKeyword(name, "Integer", keyword), S_OK) << name;
    if (keyword)
      keyword->Release();
  }

  QAXIParmPublisher_var publisher(static_cast<QAXBaseUnknown*>(chapter));
  ASSERT_TRUE(!!publisher);
  // A borrowed pointer without a reference of its own: publisher must stay alive for as long as
  // the walk can use it.
  gChapterPublisher = publisher;
  QAXListValQAXISpecObject_var children;
  publisher->GetAllChildren("QAXIFepParm", children);

  std::vector<std::string> names;
  for (int i = 1; i <= children.Size(); ++i) {
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(children[i]));
    names.push_back(!alias ? "?" : alias->GetAlias().ToUTF8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Size", "Material"}));
  // Traced through: the chapter enters Size (1), which calls back into the chapter and returns at
  // once, then Material (2), which does the same. If the chapter were walked again, the count
  // would climb towards the bound.
  EXPECT_EQ(gEntries, 2);
  // The wrapper lets go of its interface before the test gives up its own reference to the
  // chapter.
  publisher = QAXIParmPublisher_var();
  chapter->Release();
}

} // namespace
