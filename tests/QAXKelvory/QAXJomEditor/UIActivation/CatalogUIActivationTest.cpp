// UI activation of chapters, query results and the catalog container: the workshop and default
// command each names, their in-place sites, and the frame making the catalog workshop current when
// the editor's UI-active object becomes one of them.
#include <gtest/gtest.h>

#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXApplicationFrame.h"
#include "QAXContainerCreation.h"
#include "QAXFrmEditor.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXIEditor.h"
#include "QAXIUIActivate.h"
#include "QAXInPlaceSite.h"
#include "QAXObject.h"
#include "QAXPathElement.h"
#include "QAXSpecChangeBatch.h"
#include "QAXUIActivation.h"

namespace {

using namespace kelvory::test;

// Returns an owned copy, so the text stays valid after a temporary string passed in has ended.
std::string S(const QAXString& iText) {
  return iText.CastToCharPtr();
}

// Runs each test with the application frame started, since the current workshop is read from that
// frame and set on it.
class CatalogUIActivationTest : public CatalogTest {
protected:
  void BeforeDocument() override { ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK); }
  // The frame stops first, before the base fixture takes down what it set up.
  void TearDown() override {
    QAXApplicationFrame::Stop();
    CatalogTest::TearDown();
  }

  // Runs the empty query in mode 0 on the chapter and hands the result's reference to the caller.
  // A chapter without the query interface fails the test and gives null, so callers assert on the
  // result before using it.
  Ref<QAXBaseUnknown> QueryResultOf(QAXICatalogChapter& iChapter) {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(&iChapter, "IID_QAXICatalogQuery");
    EXPECT_TRUE(query);
    if (!query)
      return nullptr;
    return Ref<QAXBaseUnknown>(query->RunQuery(U(""), 0));
  }
  // The editor of the document, made current.
  QAXFrmEditor* Editor() {
    Ref<QAXIEditor> editing = Ask<QAXIEditor>(_doc, IID_QAXIEditor);
    QAXFrmEditor* editor = editing ? editing->GetEditor() : nullptr;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The null goes back
    // to the caller, which asserts on it.
    EXPECT_NE(editor, nullptr);
    if (editor)
      editor->Activate();
    return editor;
  }
  std::string Workshop() { return S(QAXApplicationFrame::GetFrame()->GetCurrentWorkshop()); }
};

// Holds copies of both names, so they can be compared after the activation interface has been
// released.
struct Named {
  std::string workshop;
  std::string command;
};

Named NamesOf(QAXBaseUnknown* iObject) {
  Ref<QAXIUIActivate> activation = Ask<QAXIUIActivate>(iObject, IID_QAXIUIActivate);
  EXPECT_TRUE(activation);
  if (!activation)
    return {"<none>", "<none>"};
  return {S(activation->GetWorkshop()), S(activation->GetDefaultCommand())};
}

TEST_F(CatalogUIActivationTest, ChaptersQueryResultsAndTheCatalogContainerNameTheCatalogWorkshop) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Screws");
  Ref<QAXBaseUnknown> result = QueryResultOf(*chapter);
  ASSERT_TRUE(result);
  // Makes sure the second object of the loop below is a query result and not some other object
  // that happens to name the same workshop.
  ASSERT_TRUE(Ask<QAXICatalogQueryResult>(result.get(), "IID_QAXICatalogQueryResult"));
  for (QAXBaseUnknown* object :
       {static_cast<QAXBaseUnknown*>(chapter.get()), result.get(), _container.get()}) {
    SCOPED_TRACE(object->IsA());
    const Named named = NamesOf(object);
    EXPECT_EQ(named.workshop, "CATALOGWorkshop");
    EXPECT_EQ(named.command, "SelectHeader");
  }
}

// The command needs the container to be in a document, the workshop needs that document to be a
// catalog: a part gives "" and "SelectHeader", no document gives "" twice.
TEST_F(CatalogUIActivationTest, ACatalogContainerOutsideACatalogDocumentNamesTheCommandOnly) {
  QAXDocument* part = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("Part", part), S_OK);
  void* made = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(part, "catalogContainer", IID_QAXIContainer,
                                          "QAXFeatCont", "", &made),
            S_OK);
  Ref<QAXBaseUnknown> container(static_cast<QAXBaseUnknown*>(made));
  const Named inPart = NamesOf(container.get());
  EXPECT_EQ(inPart.workshop, "");
  EXPECT_EQ(inPart.command, "SelectHeader");

  // Of no document at all: nothing is named.
  Ref<QAXBaseUnknown> loose(new QAXObject("catalogContainer"));
  const Named none = NamesOf(loose.get());
  EXPECT_EQ(none.workshop, "");
  EXPECT_EQ(none.command, "");
}

TEST_F(CatalogUIActivationTest, EveryInPlaceOperationGivesTheAdaptersStandardAnswer) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Nuts");
  Ref<QAXBaseUnknown> result = QueryResultOf(*chapter);
  ASSERT_TRUE(result);
  for (QAXBaseUnknown* object :
       {static_cast<QAXBaseUnknown*>(chapter.get()), result.get(), _container.get()}) {
    SCOPED_TRACE(object->IsA());
    Ref<QAXInPlaceSite> site = Ask<QAXInPlaceSite>(object, IID_QAXInPlaceSite);
    ASSERT_TRUE(site);
    // This operation answers with a number, 1 for yes, while the four others return an HRESULT,
    // whose S_OK is 0.
    EXPECT_EQ(site->CanInPlaceActivate(), 1);
    EXPECT_EQ(site->OnInPlaceActivate(), S_OK);
    EXPECT_EQ(site->OnUIActivate(), S_OK);
    EXPECT_EQ(site->OnInPlaceDeactivate(), S_OK);
    EXPECT_EQ(site->OnUIDeactivate(), S_OK);
  }
}

TEST_F(CatalogUIActivationTest, MakingAChapterUIActiveMakesTheCatalogWorkshopCurrent) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Washers");
  QAXFrmEditor* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // The chapter already exists here, and both names are cleared after its creation, so what is
  // checked below comes from the SetUIActiveObject call.
  QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("");
  QAXUIActivation::Reset();
  QAXPathElement path(_container.get());
  path.AddChildElement(chapter.get());
  editor->SetUIActiveObject(&path);
  EXPECT_EQ(Workshop(), "CATALOGWorkshop");
  EXPECT_EQ(S(QAXUIActivation::GetDefaultCommand()), "SelectHeader");
}

TEST_F(CatalogUIActivationTest, AChangedChapterBecomesUIActiveWithTheCatalogWorkshop) {
  // The editor comes before the chapter here, so that creating the chapter is a change made while
  // the editor is current. No call in this test sets the UI-active object itself.
  QAXFrmEditor* editor = Editor();
  ASSERT_NE(editor, nullptr);
  QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("");
  // The document's change callback makes the chapter that ends the change's path UI-active.
  Ref<QAXICatalogChapter> chapter = NewChapter("Pins");
  Ref<QAXPathElement> active(editor->GetUIActiveObject());
  ASSERT_TRUE(active);
  // Path elements count from 1, so the index GetSize() is the leaf.
  EXPECT_TRUE(SameObject((*active)[active->GetSize()], chapter.get()));
  EXPECT_EQ(Workshop(), "CATALOGWorkshop");
}

TEST_F(CatalogUIActivationTest, InABatchTheChangedChapterBringsTheWorkshopAtTheBatchsEnd) {
  QAXFrmEditor* editor = Editor();
  ASSERT_NE(editor, nullptr);
  QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("");
  // Declared outside the block, so the chapter is still held for the comparison after the batch
  // has ended.
  Ref<QAXICatalogChapter> chapter;
  {
    QAXSpecChangeBatch batch;
    chapter = NewChapter("Rivets");
    AddKeyword(*chapter, "Length", "String");
    // Two changes are made by now and the workshop is still empty: activation waits until the
    // batch is destroyed at the closing brace.
    EXPECT_EQ(Workshop(), "");
  }
  Ref<QAXPathElement> active(editor->GetUIActiveObject());
  ASSERT_TRUE(active);
  EXPECT_TRUE(SameObject((*active)[active->GetSize()], chapter.get()));
  EXPECT_EQ(Workshop(), "CATALOGWorkshop");
}

} // namespace
