// Helpers of the object modeler's tests: a component with a chosen late-type chain, interface
// requests answering the pointer, and the test library loaded for a test's length.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXIGenericFactory.h"
#include "QAXLibraryLoader.h"

namespace kelvory::test {

// A component whose late types are the given chain, most derived first.
class ChainComponent : public QAXBaseUnknown {
public:
  explicit ChainComponent(std::vector<std::string> iChain) : _chain(std::move(iChain)) {}
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    for (const std::string& lt : _chain)
      oChain.push_back(lt.c_str());
  }

protected:
  ~ChainComponent() override = default;

private:
  std::vector<std::string> _chain;
};

// The interface pointer with one reference, or null; the result code in *oResult when given.
template <class I> I* Query(QAXBaseUnknown* iObject, HRESULT* oResult = nullptr) {
  void* found = reinterpret_cast<void*>(1);
  HRESULT hr = iObject->QueryInterface(I::ClassId(), &found);
  if (oResult)
    *oResult = hr;
  return static_cast<I*>(found);
}

// Loads the test library for each test; unloading at the end also checks that the test left no
// object of its classes alive.
class TestLibraryFixture : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_GE(QAXLoadLibrary("QAXTestExtensions"), 0); }
  void TearDown() override { EXPECT_EQ(QAXUnloadLibrary("QAXTestExtensions"), S_OK); }
};

// A factory object that tells which registration made it, and for which component.
class TaggedFactory : public QAXIGenericFactory {
public:
  explicit TaggedFactory(int iTag, QAXBaseUnknown* iFor = nullptr) : _tag(iTag), _for(iFor) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == IID_QAXIGenericFactory) {
      AddRef();
      *oPtr = static_cast<QAXIGenericFactory*>(this);
      return S_OK;
    }
    return QAXIGenericFactory::QueryInterface(iIID, oPtr);
  }
  unsigned char CanCreate(const QAXUnicodeString&) override { return 0; }
  QAXBaseUnknown* CreateObject(const QAXUnicodeString&) override { return nullptr; }
  int Tag() const { return _tag; }
  QAXBaseUnknown* For() const { return _for; }

private:
  int _tag;
  QAXBaseUnknown* _for;
};

} // namespace kelvory::test
