// The NewFrom copy of a part with its shape, and the file menu's document names.
#include <gtest/gtest.h>

#include <memory>

#include "KelvoryTestSupport.h"
#include "PartDocumentKit.h"
#include "QAXDocId.h"
#include "QAXFmuNewFrom.h"
#include "QAXFmuServices.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinks.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXSession.h"

using namespace kelvory::test;

namespace {

// The session is reset before and after each test, so that documents opened by one are not found
// by the next.
class FmuNewFromTest : public ::testing::Test {
protected:
  void SetUp() override { QAXSession::ResetForTests(); }
  void TearDown() override { QAXSession::ResetForTests(); }

  // A saved part "bolt" pointing to a saved shape "head".
  void MakePartWithShape() {
    _shape = NewPart({}, "QAXShape");
    ASSERT_EQ(QAXDocumentServices::SaveAs(_shape, QAXUnicodeString(_dir.File("head").c_str())),
              S_OK);
    _part = NewPart({{"Integer", "Size", "10"}});
    // The shape is saved before it is linked and the part after it, so the part's file holds the
    // link and the part ends without unsaved changes.
    ASSERT_EQ(QAXPartServices::AddShape(_part, _shape), S_OK);
    ASSERT_EQ(SavePart(_part, _dir, "bolt.QAXPart"), S_OK);
  }

  // The document the first shape link of the part points to (loaded only).
  static QAXDocument* ShapeOf(QAXDocument* iPart) {
    QAXIExternalLinks_var links(static_cast<QAXBaseUnknown*>(iPart));
    QAXListValQAXBaseUnknown_var list;
    // These lists count from 1. Exactly one link is expected, so a part with none or several gives
    // null as well.
    if (!links || FAILED(links->ListExternalLinks(list)) || list.Size() != 1)
      return nullptr;
    QAXIExternalLink_var link(list[1]);
    QAXBaseUnknown* pointed = nullptr;
    if (!link || FAILED(link->GetPointedElement(pointed, 0)) || !pointed)
      return nullptr;
    auto* document = dynamic_cast<QAXDocument*>(pointed->GetImpl());
    // The reference from GetPointedElement is given back here, so callers get a plain pointer that
    // they must not release.
    pointed->Release();
    return document;
  }

  TempDir _dir;
  QAXDocument* _part = nullptr;
  QAXDocument* _shape = nullptr;
};

TEST_F(FmuNewFromTest, APartIsCopiedWithItsShapeAndTheCopyPointsToTheShapesCopy) {
  MakePartWithShape();
  QAXIDocId* id = nullptr;
  ASSERT_EQ(_part->GetDocId(id), S_OK);
  QAXListPtrQAXIDocId given;
  given.Append(id);
  QAXFmuNewFrom newFrom(given, 1, 0);
  // Released while newFrom is still to be used, so newFrom cannot rely on the caller's reference.
  id->Release();

  QAXListPtrQAXIDocId all;
  // One identifier went in and two come back: the part, then the shape it points to. The steps
  // then run in the order GetList, PutList, LoadDocs, GetNewDocs.
  ASSERT_EQ(newFrom.GetList(all), S_OK);
  ASSERT_EQ(all.Size(), 2);
  EXPECT_EQ(all[1]->GetType(), "QAXPart");
  EXPECT_EQ(all[2]->GetType(), "QAXShape");
  ASSERT_EQ(newFrom.PutList(all), S_OK);
  EXPECT_EQ(newFrom.LoadDocs(), S_OK);
  QAXListPtrQAXDocument copies;
  ASSERT_EQ(newFrom.GetNewDocs(copies), S_OK);
  // Each identifier that GetList handed out is released by the caller.
  for (int i = 1; i <= all.Size(); ++i)
    all[i]->Release();

  ASSERT_EQ(copies.Size(), 2);
  // The copies stand in the order of the list put in, part first.
  QAXDocument* partCopy = copies[1];
  QAXDocument* shapeCopy = copies[2];
  // The copy is a new document: it has no storage yet and an identifier of its own, and keeps only
  // the displayed name.
  EXPECT_TRUE(partCopy->StorageName().IsEmpty());
  EXPECT_EQ(partCopy->displayName().ToUTF8(), _part->displayName().ToUTF8());
  EXPECT_NE(partCopy->GetUuid(), _part->GetUuid());
  EXPECT_EQ(ShapeOf(partCopy), shapeCopy);
  EXPECT_EQ(ShapeOf(_part), _shape) << "the original is as it was";
  // Making the copy, with its link led to the other shape, must not mark the original as changed.
  EXPECT_EQ(_part->IsDirty(), 0);
}

TEST_F(FmuNewFromTest, ANewFromOfAnUnreadableDocumentMakesNothing) {
  QAXDocId* id =
      new QAXDocId("File", "QAXPart", QAXUnicodeString(_dir.File("none.QAXPart").c_str()), "");
  QAXListPtrQAXIDocId given;
  given.Append(id);
  QAXFmuNewFrom newFrom(given, 0, 0);
  id->Release();
  // The constructor accepts an identifier whose file does not exist; the failure comes with
  // LoadDocs, and GetNewDocs then adds nothing to the list.
  EXPECT_EQ(newFrom.LoadDocs(), E_FAIL);
  QAXListPtrQAXDocument copies;
  EXPECT_EQ(newFrom.GetNewDocs(copies), E_FAIL);
  EXPECT_EQ(copies.Size(), 0);
}

TEST_F(FmuNewFromTest, DocumentNamesAndIdentifiersOfPaths) {
  MakePartWithShape();
  // A saved document gives its file name without the folder, an unsaved one its display name.
  EXPECT_EQ(QAXFmuServices::GetDocName(_part).ToUTF8(), "bolt.QAXPart");
  QAXDocument* fresh = NewPart({});
  EXPECT_EQ(QAXFmuServices::GetDocName(fresh).ToUTF8(), fresh->displayName().ToUTF8());
  QAXDocument* found = nullptr;
  EXPECT_EQ(QAXFmuServices::GetDocumentInSession(_dir.File("bolt.QAXPart").c_str(), found), S_OK);
  EXPECT_EQ(found, _part);
  // found still points to the part from the call before, so the null afterwards shows that a
  // failed search clears it.
  EXPECT_EQ(QAXFmuServices::GetDocumentInSession(_dir.File("other.QAXPart").c_str(), found),
            E_FAIL);
  EXPECT_EQ(found, nullptr);
  QAXIDocId* id = nullptr;
  ASSERT_EQ(QAXFmuServices::RetreiveId(_dir.File("bolt.QAXPart").c_str(), id), S_OK);
  EXPECT_EQ(id->GetType(), "QAXPart");
  // The identifier was handed out with a reference; after this, id only serves as the place for
  // the next result.
  id->Release();
  EXPECT_EQ(QAXFmuServices::RetreiveId(QAXUnicodeString(), id), E_FAIL);
}

} // namespace
