// The visualisation services on the objects of a real catalog document: its applicative
// container and a chapter feature.
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXOsmSUHandler.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"
#include "QAXSession.h"

namespace {

class DocumentObjects : public ::testing::Test {
protected:
  // Session and log are shared by the whole process, so both are cleared here as well as in
  // TearDown, whatever an earlier test left behind.
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXRedrawEventLog::Clear();
    QAXDocument* doc = nullptr;
    ASSERT_EQ(S_OK, QAXDocumentServices::New("catalog", doc));
    void* app = nullptr;
    ASSERT_EQ(S_OK, QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer,
                                                  "QAXFeatCont", "", &app));
    container = static_cast<QAXBaseUnknown*>(app);
    QAXOsmSUHandler handler("QAXCatalogChapter", "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
    ASSERT_EQ(S_OK, handler.Instanciate(chapter, container, QAXUnicodeString("Screws")));
  }
  void TearDown() override {
    // The references to the document's objects are dropped before the session is reset. The
    // container is tested for null because TearDown also runs when an ASSERT stopped SetUp before
    // it was created.
    chapter = NULL_var;
    if (container)
      container->Release();
    QAXSession::ResetForTests();
    QAXRedrawEventLog::Clear();
  }

  QAXBaseUnknown* container = nullptr;
  QAXISpecObject_var chapter;
};

TEST_F(DocumentObjects, ContainersAndFeaturesAnswerRedrawRequests) {
  for (QAXBaseUnknown* object : {container, (QAXBaseUnknown*)chapter}) {
    QAXIRedrawEvent_var redraw(object);
    ASSERT_TRUE(!!redraw) << object->IsA();
    EXPECT_EQ(S_OK, redraw->Redraw());
    // Exactly one event is expected for this object, which relies on the log being emptied in
    // SetUp.
    EXPECT_EQ(1, QAXRedrawEventLog::Count(QAXRedrawEventLog::Redraw, object)) << object->IsA();
  }
}

TEST_F(DocumentObjects, APathOfDocumentObjectsFindsTheirInterfaces) {
  QAXPathElement path(container);
  path.AddChildElement(chapter);
  QAXBaseUnknown* found = path.Search(IID_QAXISpecObject);
  ASSERT_TRUE(found);
  // Implementations are compared, since two interface pointers to one object need not be equal.
  EXPECT_EQ(chapter->GetImpl(), found->GetImpl());
  found->Release();
  // The path is cut at the container, so the chapter below it is left out and one element remains.
  // The caller releases the new path.
  QAXPathElement* cut = path.GetSubPath("QAXIContainer");
  ASSERT_TRUE(cut);
  EXPECT_EQ(1, cut->GetSize());
  cut->Release();
}

} // namespace
