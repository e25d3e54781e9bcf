// Helpers of the object modeler's tests: a component with a chosen late-type chain, interface
// requests answering the pointer, and the test library loaded for a test's length.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXBaseUnknown.h"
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

} // namespace kelvory::test
