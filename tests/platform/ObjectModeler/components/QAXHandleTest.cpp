/*
 * Checks the reference counting of the _var handles: what assignment, copy, move, adoption and
 * list storage add or release, and how null handles behave. Handles are set from raw pointers or
 * other handles, the raw references are dropped, and the statistics then tell whether the
 * component still lives. Since a handle releases at the end of its scope, inner blocks mark the
 * point where the last reference should go.
 */
#include <gtest/gtest.h>

#include "ObjectModelerTestSupport.h"
#include "QAXError.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXObject.h"
#include "QAXTie.h"
#include "QAX_var.h"
#include "../testlib/QAXITestCounter.h"
#include "../testlib/QAXITestGreeter.h"
#include "../testlib/QAXITestRefused.h"

namespace {

class QAXHandleTest : public kelvory::test::TestLibraryFixture {};

// Counts extension objects, not components. It stands for components here because greeter and
// counter share one extension object that lives as long as its QAXTestComponent: one component
// gone raises it by 1.
long ComponentsGone() {
  return QAXGetObjectModelerStats().extensionsDestroyed;
}

// Three handles on two adapters hold the component after obj is released. Clearing greeter and
// counter leaves the copy, so the count stays at gone; clearing the copy makes it gone + 1.
TEST_F(QAXHandleTest, AssignmentAsksTheInterfaceAndHoldsOneReference) {
  long gone = ComponentsGone();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter_var greeter(obj);
  ASSERT_TRUE(greeter != NULL_var);
  EXPECT_EQ(greeter->Greet(), 1);
  QAXITestCounter_var counter = greeter; // another interface type: asked again
  ASSERT_FALSE(!counter);
  EXPECT_EQ(counter->Next(), 2);
  QAXITestGreeter_var copy = greeter;
  EXPECT_TRUE(copy == greeter);
  // Handles to different interfaces of one component are unequal, since each holds its own
  // adapter.
  EXPECT_FALSE(copy == counter);
  EXPECT_EQ(counter->GetImpl(), greeter->GetImpl()); // identity compares the component
  obj->Release();
  greeter = NULL_var;
  counter = NULL_var;
  EXPECT_EQ(ComponentsGone(), gone); // the copy still holds it
  copy = NULL_var;
  EXPECT_EQ(ComponentsGone(), gone + 1);
}

// A refusal leaves a null handle instead of throwing, so callers must test the handle before using
// it.
TEST_F(QAXHandleTest, ARefusedInterfaceGivesANullHandle) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestRefused_var refused(obj);
  EXPECT_TRUE(refused == NULL_var);
  EXPECT_TRUE(!refused);
  QAXITestGreeter_var greeter(obj);
  refused = greeter; // asked, refused: the handle stays null
  EXPECT_TRUE(refused == NULL_var);
  QAXBaseUnknown_var unk(obj);
  EXPECT_EQ(static_cast<QAXBaseUnknown*>(unk), obj);
  obj->Release();
}

TEST_F(QAXHandleTest, ACallThroughANullHandleThrowsNamingTheInterface) {
  QAXITestGreeter_var greeter;
  // A try block instead of EXPECT_THROW, because the error carried by the exception is examined.
  try {
    greeter->Greet();
    FAIL() << "no exception";
  } catch (const QAXNullHandleException& e) {
    ASSERT_TRUE(e.GetError());
    EXPECT_STREQ(e.GetError()->GetMsgId(), "NullHandle");
    EXPECT_STREQ(e.GetError()->GetMsgCatalog(), "QAXPlatformMsg");
    EXPECT_STREQ(e.GetError()->GetNLSParameter(1).ConvertToChar(), "QAXITestGreeter");
  }
  QAXBaseUnknown_var none = NULL_var;
  EXPECT_THROW(none->AddRef(), QAXNullHandleException);
}

TEST_F(QAXHandleTest, AssigningAPointerWithAReferenceAddsASecondOne) {
  long gone = ComponentsGone();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  void* p = nullptr;
  ASSERT_EQ(obj->QueryInterface(IID_QAXITestGreeter, &p), S_OK);
  QAXITestGreeter* raw = static_cast<QAXITestGreeter*>(p);
  {
    QAXITestGreeter_var held = raw; // AddRef: raw keeps its own reference
    obj->Release();
    // Gives back the reference from QueryInterface; the one added by held is now the last.
    raw->Release();
    EXPECT_EQ(held->Greet(), 1);
    EXPECT_EQ(ComponentsGone(), gone);
  }
  EXPECT_EQ(ComponentsGone(), gone + 1);
}

// Adoption adds no reference, so p must not be released afterwards. One reference passes from p to
// held to moved, and is released once at the end of the block.
TEST_F(QAXHandleTest, AnAdoptedPointerHandsItsReferenceToTheHandle) {
  long gone = ComponentsGone();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  void* p = nullptr;
  ASSERT_EQ(obj->QueryInterface(IID_QAXITestGreeter, &p), S_OK);
  obj->Release(); // the interface pointer's reference alone keeps the component
  {
    QAXITestGreeter_var held = QAXAdopt(static_cast<QAXITestGreeter*>(p));
    EXPECT_EQ(held->Greet(), 1);
    QAXITestGreeter_var moved = std::move(held);
    EXPECT_TRUE(!held);
    EXPECT_EQ(ComponentsGone(), gone);
  }
  EXPECT_EQ(ComponentsGone(), gone + 1); // the handle's end was the last release
  EXPECT_TRUE(!QAXAdopt(static_cast<QAXITestGreeter*>(nullptr)));
}

} // namespace

namespace {

// The list takes its own reference, which outlives the handles of the inner block. Locate counts
// from 1 and matches by component, so the entry stored as a greeter is also found through the
// counter and through the object itself.
TEST_F(QAXHandleTest, AListOfHandlesHoldsReferencesAndComparesComponents) {
  long gone = QAXGetObjectModelerStats().extensionsDestroyed;
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  auto* list = new QAXListValQAXBaseUnknown_var;
  {
    QAXITestGreeter_var greeter(obj);
    QAXITestCounter_var counter(obj);
    list->Append(QAXBaseUnknown_var(static_cast<QAXITestGreeter*>(greeter)));
    EXPECT_EQ(list->Locate(QAXBaseUnknown_var(static_cast<QAXITestCounter*>(counter))), 1);
    EXPECT_EQ(list->Locate(QAXBaseUnknown_var(obj)), 1);
  }
  obj->Release();
  EXPECT_EQ(QAXGetObjectModelerStats().extensionsDestroyed, gone); // the list holds the adapter
  delete list;
  EXPECT_EQ(QAXGetObjectModelerStats().extensionsDestroyed, gone + 1);
}

} // namespace
