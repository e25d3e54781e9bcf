/*
 * Checks how the object modeler answers interface requests on a component: which registered class
 * serves, how long adapters and extension objects live, and when a request is refused. Tests ask
 * through Query, which hands over one reference for a successful request, and give it back with
 * Release. Lifetimes are read from the object modeler's statistics, compared with values taken
 * earlier in the same test. The fixture unloads the test library afterwards and expects success,
 * so a reference forgotten in a test also fails there.
 */
#include <gtest/gtest.h>

#include "ObjectModelerTestSupport.h"
#include "QAXObject.h"
#include "QAXTie.h"
#include "../testlib/QAXITestBoa.h"
#include "../testlib/QAXITestCounter.h"
#include "../testlib/QAXITestGreeter.h"
#include "../testlib/QAXITestNote.h"
#include "../testlib/QAXITestRefused.h"

using kelvory::test::ChainComponent;
using kelvory::test::Query;

namespace {

class QAXExtensionTest : public kelvory::test::TestLibraryFixture {};

// Adapters and extension objects are summed, so an unchanged value means that neither kind was
// made.
long Made() {
  QAXObjectModelerStats s = QAXGetObjectModelerStats();
  return s.adaptersMade + s.extensionsMade;
}
long Destroyed() {
  QAXObjectModelerStats s = QAXGetObjectModelerStats();
  return s.adaptersDestroyed + s.extensionsDestroyed;
}

// A Tie7 adapter is made once per interface and kept by the component. Greeter and counter are two
// adapters over one extension object: Greet moves the shared count to 1, Next answers 2, and Calls
// read through the greeter gives 2 as well.
TEST_F(QAXExtensionTest, Tie7AnswersTheSameAdapterAndSharesOneExtensionObject) {
  QAXObjectModelerStats before = QAXGetObjectModelerStats();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g1 = Query<QAXITestGreeter>(obj);
  QAXITestGreeter* g2 = Query<QAXITestGreeter>(obj);
  QAXITestCounter* c = Query<QAXITestCounter>(obj);
  ASSERT_TRUE(g1 && c);
  EXPECT_EQ(g1, g2);
  EXPECT_NE(static_cast<void*>(g1), static_cast<void*>(c));
  EXPECT_EQ(g1->GetTiedObject(), c->GetTiedObject());
  EXPECT_EQ(g1->GetImpl(), obj);
  EXPECT_EQ(c->GetImpl(), obj);
  EXPECT_EQ(g1->Greet(), 1);
  EXPECT_EQ(c->Next(), 2);
  EXPECT_EQ(g1->Calls(), 2); // one counter behind both interfaces
  QAXObjectModelerStats mid = QAXGetObjectModelerStats();
  EXPECT_EQ(mid.extensionsMade - before.extensionsMade, 1);
  EXPECT_EQ(mid.adaptersMade - before.adaptersMade, 2);

  // Released to 0, the adapter stays with its component and answers again.
  g1->Release();
  // g1 and g2 are one adapter with a reference for each request, so its count reaches 0 only with
  // this second Release.
  g2->Release();
  QAXITestGreeter* g3 = Query<QAXITestGreeter>(obj);
  EXPECT_EQ(g3, g1);
  EXPECT_EQ(g3->Calls(), 2);
  g3->Release();
  c->Release();
  // Both adapters are now unreferenced, yet neither is destroyed while the component lives.
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersDestroyed, before.adaptersDestroyed);

  // The last reference on the component takes both adapters and their one extension object with
  // it.
  obj->Release();
  QAXObjectModelerStats after = QAXGetObjectModelerStats();
  EXPECT_EQ(after.adaptersDestroyed - before.adaptersDestroyed, 2);
  EXPECT_EQ(after.extensionsDestroyed - before.extensionsDestroyed, 1);
}

// Unlike a Tie7 adapter, a Tie6 one is not kept at count 0: it is destroyed, and the next request
// makes another. State must therefore be held in the extension object, which stays.
TEST_F(QAXExtensionTest, Tie6AdapterDiesAtItsLastReleaseAndIsMadeAnew) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestNote* n1 = Query<QAXITestNote>(obj);
  QAXITestNote* n2 = Query<QAXITestNote>(obj);
  ASSERT_TRUE(n1);
  EXPECT_EQ(n1, n2); // alive: the same adapter
  n1->SetText("kept");
  // Kept only to compare addresses after the adapter has gone; the test takes no reference through
  // it.
  QAXBaseUnknown* extension = n1->GetTiedObject();
  long destroyed = QAXGetObjectModelerStats().adaptersDestroyed;
  long made = QAXGetObjectModelerStats().adaptersMade;
  n1->Release();
  // n2 still holds the shared adapter, so the first Release destroys nothing.
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersDestroyed, destroyed);
  n2->Release();
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersDestroyed, destroyed + 1);

  QAXITestNote* n3 = Query<QAXITestNote>(obj);
  ASSERT_TRUE(n3);
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersMade, made + 1);
  EXPECT_EQ(n3->GetTiedObject(), extension); // the extension object lives with its component
  // The text was set through the destroyed adapter and is read through the new one, which shows
  // that it lives in the extension object.
  EXPECT_STREQ(n3->GetText().ConvertToChar(), "kept");
  n3->Release();
  obj->Release();
}

// A BOA extension has no separate adapter: the interface pointer is the extension object, so it is
// its own tied object, while GetImpl still leads to the component.
TEST_F(QAXExtensionTest, BoaExtensionIsTheInterfaceAndAsksItsComponent) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestBoa* b1 = Query<QAXITestBoa>(obj);
  QAXITestBoa* b2 = Query<QAXITestBoa>(obj);
  ASSERT_TRUE(b1);
  EXPECT_EQ(b1, b2);
  EXPECT_EQ(b1->Value(), 7);
  EXPECT_EQ(b1->GetTiedObject(), b1);
  EXPECT_EQ(b1->GetImpl(), obj);
  EXPECT_STREQ(b1->IsA(), "QAXTestBoaExt");
  EXPECT_TRUE(b1->IsAKindOf("QAXITestBoa"));
  // Asking the extension object asks its component.
  QAXITestGreeter* g = Query<QAXITestGreeter>(b1);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->GetImpl(), obj);
  // QAXBaseUnknown is answered with the component, not with the extension asked, so this pointer
  // can serve to compare identity.
  QAXBaseUnknown* unk = Query<QAXBaseUnknown>(b1);
  EXPECT_EQ(unk, obj);
  unk->Release();
  g->Release();
  b1->Release();
  b2->Release();
  obj->Release();
}

// References on interface pointers count for the whole component: it outlives its maker's Release
// until the last interface pointer is released too.
TEST_F(QAXExtensionTest, AReferenceOnAnAdapterKeepsTheComponent) {
  long destroyed = Destroyed();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  QAXITestBoa* b = Query<QAXITestBoa>(obj);
  obj->Release(); // the adapter and the extension object still hold it
  EXPECT_EQ(g->GetImpl()->IsAKindOf("QAXTestComponent"), 1);
  EXPECT_EQ(g->Greet(), 1);
  g->Release();
  // The greeter's adapter is at 0 but stays, because b still keeps the component alive.
  EXPECT_EQ(Destroyed(), destroyed);
  EXPECT_EQ(b->Value(), 7);
  b->Release(); // the last reference: component, extensions and adapter go
  // The three are the greeter's adapter, its extension object and the BOA extension.
  EXPECT_EQ(Destroyed(), destroyed + 3);
}

// The chain is walked from the most derived late type, and an entry whose condition does not
// answer 1 is passed over without ending the search. Greet identifies the class that served: with
// QAXTestAccepted before QAXTestConditional it gives 2, with QAXTestConditional alone 1.
TEST_F(QAXExtensionTest, ConditionsAndChainOrderChooseTheEntry) {
  struct Row {
    std::vector<std::string> chain;
    int greeter; // which class serves QAXITestGreeter
    const char* why;
  } rows[] = {
      {{"QAXTestConditional"}, 1, "the condition answers 0: the next entry serves"},
      {{"QAXTestAccepted", "QAXTestConditional"}, 2, "the condition answers 1"},
      {{"QAXTestTwo", "QAXTestConditional"}, 1, "only 1 accepts"},
      {{"QAXTestDerived", "QAXTestComponent"}, 3, "the most derived late type first"},
      {{"QAXTestUnknown", "QAXTestComponent"}, 1, "a late type without entries is passed"},
  };
  for (const Row& row : rows) {
    // A new component for each row, so that no adapter made for one chain can answer for another.
    QAXBaseUnknown* obj = new ChainComponent(row.chain);
    QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
    ASSERT_TRUE(g) << row.why;
    EXPECT_EQ(g->Greet(), row.greeter) << row.why;
    g->Release();
    obj->Release();
  }
}

TEST_F(QAXExtensionTest, ACreationFunctionAnsweringNullRefusesAndKeepsNothing) {
  long made = Made();
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  HRESULT hr = S_OK;
  // Query starts with a non-null pointer and hr starts as S_OK, so both results must come from the
  // request itself.
  EXPECT_EQ(Query<QAXITestRefused>(obj, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  EXPECT_EQ(Made(), made);
  obj->Release();

  // A component class never made by the object modeler: only its own objects answer.
  QAXBaseUnknown* null = new QAXObject("QAXTestNull");
  EXPECT_EQ(Query<QAXITestGreeter>(null, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  null->Release();
}

// The component class implements the interface itself, so the object is at once component and tied
// object, and no extension object is made.
TEST_F(QAXExtensionTest, AComponentClassServesItsOwnObjects) {
  // The symbol is the mangled name of QAXTestMakeOwn() without parameters. Mangling leaves out the
  // return type of such a function, so the cast has to agree with the library's definition by
  // hand.
  auto make = reinterpret_cast<QAXBaseUnknown* (*)()>(
      QAXGetLibrarySymbol("QAXTestExtensions", "_Z14QAXTestMakeOwnv"));
  ASSERT_TRUE(make);
  QAXBaseUnknown* own = make();
  EXPECT_STREQ(own->IsA(), "QAXTestOwn");
  EXPECT_TRUE(own->IsAKindOf("QAXTestNull"));
  EXPECT_FALSE(own->IsAKindOf("QAXnull"));
  long extensions = QAXGetObjectModelerStats().extensionsMade;
  QAXITestGreeter* g = Query<QAXITestGreeter>(own);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Greet(), 4);
  EXPECT_EQ(g->GetTiedObject(), own);
  EXPECT_EQ(g->GetImpl(), own);
  EXPECT_EQ(QAXGetObjectModelerStats().extensionsMade, extensions);
  g->Release();
  own->Release();
}

// QAXBaseUnknown needs no dictionary entry, so even a late type nobody registered answers it with
// the object itself.
TEST_F(QAXExtensionTest, UnknownLateTypeAnswersOnlyBaseUnknown) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestNoSuchType");
  QAXBaseUnknown* unk = Query<QAXBaseUnknown>(obj);
  EXPECT_EQ(unk, obj);
  unk->Release();
  HRESULT hr = S_OK;
  EXPECT_EQ(Query<QAXITestGreeter>(obj, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  EXPECT_STREQ(obj->IsA(), "QAXTestNoSuchType");
  // With nowhere to put the answer the call is an argument error, even for an interface the object
  // does have.
  EXPECT_EQ(obj->QueryInterface(IID_QAXBaseUnknown, nullptr), E_INVALIDARG);
  obj->Release();
}

TEST_F(QAXExtensionTest, QueryInterfaceByName) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  void* p = reinterpret_cast<void*>(1);
  ASSERT_EQ(obj->QueryInterface("QAXITestCounter", &p), S_OK);
  EXPECT_EQ(static_cast<QAXITestCounter*>(p)->Next(), 1);
  static_cast<QAXITestCounter*>(p)->Release();
  // Names must match exactly, including case. The pointer is set to a non-null value before each
  // request to show that a refusal clears it.
  for (const char* name : {"QAXITestNoSuch", "", "qaxitestcounter"}) {
    p = reinterpret_cast<void*>(1);
    EXPECT_EQ(obj->QueryInterface(name, &p), E_NOINTERFACE) << name;
    EXPECT_EQ(p, nullptr) << name;
  }
  // A null name is refused like an unknown one; the cast makes this a request by name.
  EXPECT_EQ(obj->QueryInterface(static_cast<const char*>(nullptr), &p), E_NOINTERFACE);
  obj->Release();
}

// Death is a state of the component, so marking it through the greeter shows on both pointers. The
// counter, which a living QAXTestComponent answers, is now refused, while QAXBaseUnknown still
// works. References taken earlier must still be released.
TEST_F(QAXExtensionTest, ADeadComponentAnswersNothingButItself) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  EXPECT_EQ(obj->IsNull(), 0);
  EXPECT_EQ(g->IsNull(), 0);
  QAXSetComponentDead(g); // through any of its pointers
  EXPECT_EQ(obj->IsNull(), 1);
  EXPECT_EQ(g->IsNull(), 1);
  HRESULT hr = S_OK;
  EXPECT_EQ(Query<QAXITestCounter>(obj, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  QAXBaseUnknown* unk = Query<QAXBaseUnknown>(g);
  EXPECT_EQ(unk, obj);
  unk->Release();
  g->Release();
  obj->Release();
}

// A component its owner deletes outright (as the session deletes documents).
class OwnedComponent : public ChainComponent {
public:
  OwnedComponent() : ChainComponent({"QAXTestComponent"}) {}
  // Destroys the object whatever its reference count, so interface pointers may still be held at
  // that moment.
  void DeleteNow() { delete this; }
};

// Deletion takes along what nobody references and leaves what is still held. The greeter's two
// objects go at once, giving destroyed + 2; the held BOA extension loses its component and goes at
// its own last Release, giving destroyed + 3.
TEST_F(QAXExtensionTest, ExtensionsOutlivingADeletedComponentAreOrphaned) {
  long destroyed = Destroyed();
  auto* owned = new OwnedComponent;
  QAXITestBoa* boa = Query<QAXITestBoa>(owned);
  QAXITestGreeter* greeter = Query<QAXITestGreeter>(owned);
  greeter->Release(); // kept by the component, unreferenced
  owned->DeleteNow();
  EXPECT_EQ(Destroyed(), destroyed + 2); // the greeter's adapter and extension object
  // The orphan reports no component and counts as null, but its own methods keep working, as Value
  // shows below.
  EXPECT_EQ(boa->GetImpl(), nullptr);
  EXPECT_EQ(boa->IsNull(), 1);
  HRESULT hr = S_OK;
  EXPECT_EQ(Query<QAXITestGreeter>(boa, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  EXPECT_EQ(boa->Value(), 7);
  boa->Release(); // its last reference: it deletes itself
  EXPECT_EQ(Destroyed(), destroyed + 3);
}

} // namespace
