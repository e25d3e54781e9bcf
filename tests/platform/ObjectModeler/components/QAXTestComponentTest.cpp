/*
 * Checks that a test can put its own object behind an interface of a late type with
 * QAXTestRegisterComponent, and that component reference counts are guarded. The registration
 * holds a function that receives the queried component and answers an object, or null to refuse.
 * It lasts as long as the value returned by the call, so each test keeps that value in a local
 * variable while it queries. With the test library loaded, the order of registration decides
 * whether the library's entry or the double is asked.
 */
#include <gtest/gtest.h>

#include "ObjectModelerTestSupport.h"
#include "QAXIGenericFactory.h"
#include "QAXObject.h"
#include "QAXSysAssert.h"
#include "QAXTestComponent.h"
#include "../testlib/QAXITestGreeter.h"

using kelvory::test::Query;

namespace {

// A stand-in factory: a component of its own answering QAXIGenericFactory itself.
class FakeFactory : public QAXIGenericFactory {
public:
  explicit FakeFactory(QAXBaseUnknown* iFor) : _for(iFor) {}
  // Answers the factory interface with this very object and takes a reference for the caller. Any
  // other IID, or a null oPtr, is left to the base class.
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == IID_QAXIGenericFactory) {
      AddRef();
      *oPtr = static_cast<QAXIGenericFactory*>(this);
      return S_OK;
    }
    return QAXIGenericFactory::QueryInterface(iIID, oPtr);
  }
  unsigned char CanCreate(const QAXUnicodeString& iName) override {
    return iName == QAXUnicodeString("Thing");
  }
  QAXBaseUnknown* CreateObject(const QAXUnicodeString&) override { return nullptr; }
  QAXBaseUnknown* For() const { return _for; }

private:
  QAXBaseUnknown* _for;
};

TEST(QAXTestComponent, ADoubleAnswersWhileRegistered) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestDoubleHost");
  int calls = 0;
  {
    // The block bounds the registration. The handle is declared after reg, so it lets go of the
    // factory before the registration ends.
    auto reg = QAXTestRegisterComponent("QAXTestDoubleHost", IID_QAXIGenericFactory,
                                        [&](QAXBaseUnknown* iObject) -> QAXBaseUnknown* {
                                          ++calls;
                                          return new FakeFactory(iObject);
                                        });
    QAXIGenericFactory_var factory(obj);
    ASSERT_TRUE(factory != NULL_var);
    EXPECT_EQ(factory->CanCreate("Thing"), 1);
    EXPECT_EQ(factory->CanCreate("thing"), 0);
    // The downcast is valid only because QueryInterface gave out the FakeFactory itself, with no
    // adapter between. It also shows that the function was given the queried component.
    EXPECT_EQ(static_cast<FakeFactory*>(static_cast<QAXIGenericFactory*>(factory))->For(), obj);
    EXPECT_EQ(calls, 1);
  }
  HRESULT hr = S_OK;
  // The component outlives the block, so this failure comes from the ended registration.
  EXPECT_EQ(Query<QAXIGenericFactory>(obj, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  obj->Release();
}

TEST(QAXTestComponent, ADoubleAnsweringNullRefuses) {
  auto reg = QAXTestRegisterComponent("QAXTestDoubleHost", IID_QAXIGenericFactory,
                                      [](QAXBaseUnknown*) -> QAXBaseUnknown* { return nullptr; });
  QAXBaseUnknown* obj = new QAXObject("QAXTestDoubleHost");
  HRESULT hr = S_OK;
  // A null answer from the function looks to the caller just like an interface that was never
  // registered.
  EXPECT_EQ(Query<QAXIGenericFactory>(obj, &hr), nullptr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  obj->Release();
}

class QAXTestComponentWithLibrary : public kelvory::test::TestLibraryFixture {};

TEST_F(QAXTestComponentWithLibrary, ADoubleComesAfterEntriesRegisteredBefore) {
  bool called = false;
  auto reg = QAXTestRegisterComponent("QAXTestComponent", IID_QAXITestGreeter,
                                      [&](QAXBaseUnknown*) -> QAXBaseUnknown* {
                                        called = true;
                                        return nullptr;
                                      });
  QAXITestGreeter_var greeter(new QAXObject("QAXTestComponent"));
  greeter->GetImpl()->Release(); // the creation reference; the handle keeps the component
  EXPECT_EQ(greeter->Greet(), 1);
  // The library's entry answered first, so the function was not even asked.
  EXPECT_FALSE(called);
}

TEST_F(QAXTestComponentWithLibrary, ADoublePlacedFirstAnswersInPlaceOfTheLibrarysEntry) {
  bool called = false;
  auto reg = QAXTestRegisterComponent(
      "QAXTestComponent", IID_QAXITestGreeter,
      [&](QAXBaseUnknown*) -> QAXBaseUnknown* {
        called = true;
        return nullptr;
      },
      /*iFirst=*/true);
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  // The double's null is final here: the query does not go on to the library's entry, which would
  // have answered.
  EXPECT_EQ(Query<QAXITestGreeter>(obj), nullptr) << "the double refuses";
  EXPECT_TRUE(called);
  obj->Release();
}

TEST_F(QAXTestComponentWithLibrary, OneReleaseTooManyIsFatal) {
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  QAXBaseUnknown* extension = g->GetTiedObject(); // no reference: its count is 0
  // A release at count 0 throws instead of destroying the extension, which the component still
  // holds.
  EXPECT_THROW(extension->Release(), QAXFatalErrorException);
  EXPECT_EQ(g->Release(), 0u); // kept by its component
  // The count was already 0 after the line above, so this second release is the one too many.
  EXPECT_THROW(g->Release(), QAXFatalErrorException);
  obj->Release();
}

} // namespace
