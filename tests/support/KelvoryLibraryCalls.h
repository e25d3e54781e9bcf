// Reaching the catalog library as the host does: loaded through the platform, its exported
// classes and functions called through their symbols, its objects asked for interfaces by name.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "QAXBaseUnknown.h"
#include "QAXLibraryLoader.h"
#include "QAXMetaClass.h"

namespace kelvory::test {

inline const char* const kKelvory = "QAXKelvory";

// Loads the library for each test; unloading at the end also checks that the test left no object
// of its classes alive.
class KelvoryLoaded : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(QAXLoadLibrary(kKelvory), S_OK); }
  void TearDown() override { EXPECT_EQ(QAXUnloadLibrary(kKelvory), S_OK); }
};

// An exported function or member of the library by its symbol; a member takes the object as its
// first argument. Null (and a test failure) when the library lacks it.
template <class Signature> Signature* LibraryFunction(const char* iSymbol) {
  void* address = QAXGetLibrarySymbol(kKelvory, iSymbol);
  EXPECT_NE(address, nullptr) << iSymbol;
  return reinterpret_cast<Signature*>(address);
}

// A new object of an exported class, with the one reference its maker gets: the platform's
// allocator gives the size its metaclass records, then the exported constructor runs, as `new`
// does in code linked against the library. Signature is the constructor's, object first.
template <class Signature, class... A>
QAXBaseUnknown* NewExported(const char* iClassName, const char* iConstructor, A&&... iArgs) {
  const QAXMetaClass* meta = fct_FindMetaObject(iClassName);
  Signature* constructor = LibraryFunction<Signature>(iConstructor);
  EXPECT_TRUE(meta && meta->GetSize()) << iClassName;
  if (!meta || !meta->GetSize() || !constructor)
    return nullptr;
  void* memory = QAXBaseUnknown::operator new(meta->GetSize());
  constructor(memory, std::forward<A>(iArgs)...);
  return static_cast<QAXBaseUnknown*>(memory);
}

// The interface of that name with one reference, or null; the result code in *oResult.
template <class I>
I* QueryByName(QAXBaseUnknown* iObject, const char* iInterface, HRESULT* oResult = nullptr) {
  void* found = nullptr;
  HRESULT hr = iObject->QueryInterface(iInterface, &found);
  if (oResult)
    *oResult = hr;
  return static_cast<I*>(found);
}

// The object's reference count, unchanged.
inline ULONG RefCount(QAXBaseUnknown* iObject) {
  iObject->AddRef();
  return iObject->Release();
}

} // namespace kelvory::test
