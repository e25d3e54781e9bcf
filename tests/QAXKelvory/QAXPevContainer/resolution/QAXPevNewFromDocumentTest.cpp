// What a NewFrom copy of a part takes along, asked of the part's "_ForCatalog" type object.
#include "FamiliesFixture.h"
#include "QAXICatalogNewFromDocument.h"
#include "QAXICatalogResolveEnable.h"
#include "QAXIDocId.h"
#include "QAXObject.h"

namespace kelvory::test::families {
namespace {

// Checks the rules that choose what goes along when a part is copied, first for documents and then
// for paths. SetUp makes the type object by its name and asks it for the copy interface through an
// identifier found in the library; the tests then hand it mixed lists and compare what is kept, in
// order. In both lists the first entry is the part itself and stays whatever its type, while later
// entries have to be shapes.
class NewFromDocumentTest : public FamiliesTest {
protected:
  void SetUp() override {
    FamiliesTest::SetUp();
    _typeObject = new QAXObject("QAXPart_ForCatalog");
    _newFrom =
        Ask<QAXICatalogNewFromDocument>(_typeObject, LibraryIID("IID_QAXICatalogNewFromDocument"));
  }
  void TearDown() override {
    // The interface is given back before the object it came from, and both before the base class
    // tears down.
    _newFrom.reset();
    _typeObject->Release();
    FamiliesTest::TearDown();
  }

  QAXIDocId* IdOf(const char* iType) {
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New(iType, document), S_OK);
    QAXIDocId* id = nullptr;
    EXPECT_EQ(document->GetDocId(id), S_OK);
    // _ids owns the reference that GetDocId handed out. The returned pointer is borrowed and must
    // not be released by the test.
    _ids.emplace_back(id);
    return id;
  }

  QAXObject* _typeObject = nullptr;
  Ref<QAXICatalogNewFromDocument> _newFrom;
  std::vector<Ref<QAXIDocId>> _ids;
};

TEST_F(NewFromDocumentTest, APartTypeObjectAnswersBothInterfacesAndAsksForMode1) {
  ASSERT_TRUE(_newFrom);
  EXPECT_TRUE(
      Ask<QAXICatalogResolveEnable>(_typeObject, LibraryIID("IID_QAXICatalogResolveEnable")));
  int mode = 0;
  EXPECT_EQ(_newFrom->GetNewFromMode(nullptr, mode), S_OK);
  EXPECT_EQ(mode, 1);
  // The shape's type object is the counter-example: it does not answer the copy interface.
  QAXObject* shape = new QAXObject("QAXShape_ForCatalog");
  EXPECT_FALSE(
      Ask<QAXICatalogNewFromDocument>(shape, LibraryIID("IID_QAXICatalogNewFromDocument")));
  shape->Release();
}

TEST_F(NewFromDocumentTest, ThePartIsCopiedWithItsShapesOnly) {
  ASSERT_TRUE(_newFrom);
  QAXIDocId* part = IdOf("QAXPart");
  QAXIDocId* shape = IdOf("QAXShape");
  QAXIDocId* otherPart = IdOf("QAXPart");
  QAXIDocId* catalog = IdOf("catalog");
  QAXIDocId* secondShape = IdOf("QAXShape");
  QAXListPtrQAXIDocId given, kept;
  // The second part, the null entry and the catalog have to drop out, and the three that stay keep
  // their order. The cast gives null the type of the other entries, without which the type of the
  // braced list could not be deduced.
  for (QAXIDocId* id :
       {part, shape, otherPart, static_cast<QAXIDocId*>(nullptr), catalog, secondShape})
    given.Append(id);
  EXPECT_EQ(_newFrom->FilterDocumentsToCopy(nullptr, given, kept), S_OK);
  ASSERT_EQ(kept.Size(), 3);
  EXPECT_EQ(kept[1], part);
  EXPECT_EQ(kept[2], shape);
  EXPECT_EQ(kept[3], secondShape);
}

TEST_F(NewFromDocumentTest, PathsAreKeptWhenFirstOrEndingWithTheShapeExtension) {
  ASSERT_TRUE(_newFrom);
  // "bolt.QAXPart" stays because it is first, while "nut.QAXPart" at the end is dropped. The
  // extension counts with its dot and at the very end, so ".QAXShape" alone is kept, but
  // "QAXShape" and "w.QAXShape.bak" are not.
  const struct {
    const char* path;
    bool kept;
  } cases[] = {{"bolt.QAXPart", true},     {"a.x", false},        {"", false},
               {".QAXShape", true},        {"QAXShape", false},   {"w.QAXShape.bak", false},
               {"d/wheel.QAXShape", true}, {"nut.QAXPart", false}};
  QAXListValQAXUnicodeString given, kept, expected;
  for (const auto& c : cases) {
    given.Append(QAXUnicodeString(c.path));
    if (c.kept)
      expected.Append(QAXUnicodeString(c.path));
  }
  EXPECT_EQ(_newFrom->FilterPathsToCopy(nullptr, given, kept), S_OK);
  ASSERT_EQ(kept.Size(), expected.Size());
  for (int i = 1; i <= kept.Size(); ++i)
    EXPECT_EQ(Text(kept[i]), Text(expected[i])) << i;
}

} // namespace
} // namespace kelvory::test::families
