// Interface requests remember which dictionary entries a late type chain walks; these tests check
// that what is remembered never outlives a dictionary change or the late types it was made for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjectModelerTestSupport.h"
#include "QAXIGenericFactory.h"
#include "QAXObject.h"
#include "QAXTestComponent.h"
#include "../testlib/QAXITestGreeter.h"

using kelvory::test::ChainComponent;
using kelvory::test::Query;
using kelvory::test::TaggedFactory;

namespace {

std::unique_ptr<QAXTestComponent> Register(const char* iLateType, int iTag) {
  return QAXTestRegisterComponent(
      iLateType, IID_QAXIGenericFactory,
      [iTag](QAXBaseUnknown*) -> QAXBaseUnknown* { return new TaggedFactory(iTag); });
}

// The tag of the factory answering for the object; 0 when the request is refused.
int AnsweredTag(QAXBaseUnknown* iObject) {
  QAXIGenericFactory* factory = Query<QAXIGenericFactory>(iObject);
  if (!factory)
    return 0;
  const int tag = static_cast<TaggedFactory*>(factory)->Tag();
  factory->Release();
  return tag;
}

TEST(QAXInterfaceRequestCache, EachDictionaryChangeIsSeenByTheNextRequest) {
  QAXBaseUnknown* obj = new QAXObject("QAXCacheHost");
  EXPECT_EQ(AnsweredTag(obj), 0);
  auto first = Register("QAXCacheHost", 1);
  EXPECT_EQ(AnsweredTag(obj), 1) << "an entry added after a refusal";
  auto second = Register("QAXCacheHost", 2);
  EXPECT_EQ(AnsweredTag(obj), 1) << "a later entry comes after the first";
  first.reset();
  EXPECT_EQ(AnsweredTag(obj), 2) << "the first entry removed";
  auto third = Register("QAXCacheHost", 3);
  second.reset();
  EXPECT_EQ(AnsweredTag(obj), 3) << "removed and added between two requests";
  third.reset();
  EXPECT_EQ(AnsweredTag(obj), 0) << "no entry left";
  obj->Release();
}

TEST(QAXInterfaceRequestCache, AnEntryOnAMoreDerivedLateTypeTakesOverAtOnce) {
  QAXBaseUnknown* obj = new ChainComponent({"QAXCacheDerived", "QAXCacheBase"});
  auto base = Register("QAXCacheBase", 1);
  EXPECT_EQ(AnsweredTag(obj), 1);
  auto derived = Register("QAXCacheDerived", 2);
  EXPECT_EQ(AnsweredTag(obj), 2);
  derived.reset();
  EXPECT_EQ(AnsweredTag(obj), 1);
  obj->Release();
}

// Objects made and destroyed in turn may hand the same addresses to other late type texts.
TEST(QAXInterfaceRequestCache, TheLateTypesAreReadEachTimeNotTheirAddresses) {
  auto one = Register("QAXCacheOne", 1);
  auto two = Register("QAXCacheTwo", 2);
  const struct {
    const char* lateType;
    int tag;
  } rows[] = {{"QAXCacheOne", 1}, {"QAXCacheTwo", 2}, {"QAXCacheNone", 0},
              {"QAXCacheTwo", 2}, {"QAXCacheOne", 1}, {"QAXCacheOne", 1}};
  for (int round = 0; round < 3; ++round)
    for (const auto& row : rows) {
      QAXBaseUnknown* obj = new ChainComponent({row.lateType});
      EXPECT_EQ(AnsweredTag(obj), row.tag) << row.lateType;
      obj->Release();
    }
}

class QAXInterfaceRequestCacheWithLibrary : public kelvory::test::TestLibraryFixture {};

// A condition is asked at every request, and a library's entries go with the library.
TEST_F(QAXInterfaceRequestCacheWithLibrary, ConditionsAndLibraryEntriesStayLive) {
  const struct {
    std::vector<std::string> chain;
    int greeter;
  } rows[] = {{{"QAXTestConditional"}, 1},
              {{"QAXTestAccepted", "QAXTestConditional"}, 2},
              {{"QAXTestConditional"}, 1},
              {{"QAXTestAccepted", "QAXTestConditional"}, 2}};
  for (const auto& row : rows) {
    QAXBaseUnknown* obj = new ChainComponent(row.chain);
    QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Greet(), row.greeter) << row.chain.front();
    g->Release();
    obj->Release();
  }
  QAXBaseUnknown* before = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(before);
  ASSERT_TRUE(g);
  g->Release();
  before->Release();
  ASSERT_EQ(QAXUnloadLibrary("QAXTestExtensions"), S_OK);
  QAXBaseUnknown* after = new QAXObject("QAXTestComponent");
  HRESULT hr = S_OK;
  EXPECT_EQ(Query<QAXITestGreeter>(after, &hr), nullptr) << "the library unloaded";
  EXPECT_EQ(hr, E_NOINTERFACE);
  after->Release();
  ASSERT_GE(QAXLoadLibrary("QAXTestExtensions"), 0);
}

} // namespace
