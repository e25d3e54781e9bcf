// One interface asked of many features in turn answers, feature by feature, what each feature's
// QueryInterface answers, while the walk it learns on one start-up serves the next features.
#include "../FeatureTestFixture.h"
#include "../../ObjectModeler/components/ObjectModelerTestSupport.h"
#include "LifeCycleObject.h"
#include "QAXIGenericFactory.h"
#include "QAXSpecFeatureQuery.h"
#include "QAXSpecFeatureReader.h"
#include "QAXTestComponent.h"
#include "QAXTie.h"

#include <functional>
#include <vector>

namespace {

using FeatureQueryTest = FeatureTest;
using kelvory::test::TaggedFactory;

// The caller owns the entry through the returned pointer: dropping it takes the entry out of the
// dictionary. The hook runs before the factory is built, so a test can change the dictionary in
// the middle of a request.
std::unique_ptr<QAXTestComponent> Register(const char* iLateType, int iTag,
                                           std::function<void()> iOnCall = nullptr) {
  return QAXTestRegisterComponent(
      iLateType, IID_QAXIGenericFactory, [iTag, iOnCall](QAXBaseUnknown* iObject) {
        if (iOnCall)
          iOnCall();
        return static_cast<QAXBaseUnknown*>(new TaggedFactory(iTag, iObject));
      });
}

struct Asked {
  HRESULT result;
  void* answer;
};
// A null feature gives E_NOINTERFACE and a null answer. A non-null answer carries a reference that
// the caller gives back through Release.
Asked AskOne(QAXBaseUnknown* iFeature, const IID& iIID) {
  Asked asked{E_NOINTERFACE, nullptr};
  if (iFeature)
    asked.result = iFeature->QueryInterface(iIID, &asked.answer);
  return asked;
}

// The void pointer is read as QAXBaseUnknown with no address adjustment, so that base must lie at
// the start of the interface asked for.
void Release(void* iAnswer) {
  if (iAnswer)
    static_cast<QAXBaseUnknown*>(iAnswer)->Release();
}

bool Same(const QAXObjectModelerStats& iA, const QAXObjectModelerStats& iB) {
  return iA.extensionsMade == iB.extensionsMade && iA.adaptersMade == iB.adaptersMade &&
         iA.extensionsDestroyed == iB.extensionsDestroyed &&
         iA.adaptersDestroyed == iB.adaptersDestroyed;
}
// The counters are running totals, so only differences compare: 12 made at the snapshot and 15 now
// gives 3.
QAXObjectModelerStats Since(const QAXObjectModelerStats& iFrom) {
  QAXObjectModelerStats now = QAXGetObjectModelerStats();
  now.extensionsMade -= iFrom.extensionsMade;
  now.adaptersMade -= iFrom.adaptersMade;
  now.extensionsDestroyed -= iFrom.extensionsDestroyed;
  now.adaptersDestroyed -= iFrom.adaptersDestroyed;
  return now;
}

TEST_F(FeatureQueryTest, AnswersAsEachFeaturesOwnRequestAcrossStartUps) {
  // Two alike sets: one asked feature by feature, the other through one query, so that both make
  // their adapters and extensions for the first time. In each, one feature was asked before (its
  // adapter alive), and one was removed (still held: its reader reads nothing).
  const std::vector<const char*> startUps = {"Screw", "Screw", "Part",  "Removed",
                                             "Bolt",  "Part",  "Screw", "Bolt"};
  // Must stay the index of "Removed" in startUps.
  const std::size_t removedAt = 3;
  auto makeSet = [&](const std::string& iPrefix) {
    std::vector<QAXISpecObject_var> set;
    for (const char* startUp : startUps) {
      const bool removed = std::string(startUp) == "Removed";
      set.push_back(Make(removed ? "Screw" : startUp,
                         (iPrefix + startUp + std::to_string(set.size())).c_str()));
      if (removed) {
        EXPECT_EQ(LifeCycleObject_var(set.back())->remove(0), S_OK);
      }
    }
    return set;
  };
  const std::vector<QAXISpecObject_var> one = makeSet("one");
  const std::vector<QAXISpecObject_var> walk = makeSet("walk");
  // Index 1 shares its start-up with 0 and 6, so the walk meets that start-up both with and
  // without an adapter already held.
  QAXISpecAttrAccess_var heldOne(one[1]), heldWalk(walk[1]);

  for (const IID* iid : {&IID_QAXISpecAttrAccess, &IID_QAXIGenericFactory, &IID_QAXISpecObject,
                         &IID_QAXBaseUnknown}) {
    auto entry = Register("Bolt", 1);
    std::vector<Asked> asked;
    QAXObjectModelerStats start = QAXGetObjectModelerStats();
    // The removed feature is not asked; its expected answer is written in. Answers stay held until
    // both counts are taken, so releasing them cannot add to the destroyed counts.
    for (std::size_t i = 0; i < one.size(); ++i)
      asked.push_back(i == removedAt ? Asked{E_NOINTERFACE, nullptr} : AskOne(one[i], *iid));
    const QAXObjectModelerStats byOne = Since(start);

    start = QAXGetObjectModelerStats();
    // One query serves the whole walk, so what it learns on the Screw at 0 is there for those at 1
    // and 6.
    QAXSpecFeatureQuery query(*iid);
    std::vector<Asked> walked;
    for (const QAXISpecObject_var& f : walk) {
      int unset = 0;
      // A non-null start value shows whether Query writes null on failure instead of leaving the
      // output untouched.
      Asked a{E_FAIL, &unset};
      a.result = query.Query(QAXSpecFeatureReader(f), &a.answer);
      walked.push_back(a);
    }
    EXPECT_TRUE(Same(byOne, Since(start))) << "the same objects made";

    for (std::size_t i = 0; i < walk.size(); ++i) {
      SCOPED_TRACE(std::string(startUps[i]) + " at " + std::to_string(i));
      EXPECT_EQ(walked[i].result, asked[i].result);
      // The two sets hold different objects, so only nullness can be compared between them.
      ASSERT_EQ(walked[i].answer == nullptr, asked[i].answer == nullptr);
      if (walked[i].answer && *iid != IID_QAXIGenericFactory) {
        // The answer is the one the feature gives now, as its own request's is for its twin (the
        // test factory makes a new object at each request).
        Asked again = AskOne(walk[i], *iid);
        // The walked answer is still held here, so its object cannot have been destroyed and
        // remade at another address.
        EXPECT_EQ(again.answer, walked[i].answer);
        Release(again.answer);
      }
      if (walked[i].answer && *iid == IID_QAXIGenericFactory) {
        auto* factory =
            static_cast<TaggedFactory*>(static_cast<QAXIGenericFactory*>(walked[i].answer));
        // Catches a factory made for an earlier feature of the same start-up.
        EXPECT_EQ(factory->For(), static_cast<QAXBaseUnknown*>(walk[i]));
      }
      Release(asked[i].answer);
      Release(walked[i].answer);
    }
  }
}

TEST_F(FeatureQueryTest, ADictionaryChangedByACreationIsSeenByTheNextFeature) {
  // Declared before bolts so that it is destroyed after it: the hook refers to it.
  std::unique_ptr<QAXTestComponent> later;
  auto bolts = Register("Bolt", 1, [&] {
    // The hook runs again for the Bolt feature; this keeps the second entry from being registered
    // twice.
    if (!later)
      later = Register("Screw", 2);
  });
  std::vector<QAXISpecObject_var> features;
  for (const char* startUp : {"Screw", "Screw", "Bolt", "Screw", "Part"})
    features.push_back(Make(startUp, ("F" + std::to_string(features.size())).c_str()));
  QAXSpecFeatureQuery query(IID_QAXIGenericFactory);
  std::vector<int> tags;
  for (const QAXISpecObject_var& f : features) {
    void* answer = nullptr;
    const HRESULT result = query.Query(QAXSpecFeatureReader(f), &answer);
    EXPECT_EQ(SUCCEEDED(result), answer != nullptr);
    tags.push_back(
        answer ? static_cast<TaggedFactory*>(static_cast<QAXIGenericFactory*>(answer))->Tag() : 0);
    Release(answer);
  }
  // The first Screw falls back on Bolt's entry, 1, whose call registers Screw's own; later Screws
  // give 2, Bolt still 1, and Part has none, 0.
  EXPECT_EQ(tags, (std::vector<int>{1, 2, 1, 2, 0}));
  later.reset();
  void* answer = nullptr;
  // The same query must drop what it learnt: this feature gave 2 before. The hook registers Screw
  // again during this call, after Bolt's entry was chosen, so the tag is still 1.
  EXPECT_EQ(query.Query(QAXSpecFeatureReader(features[3]), &answer), S_OK) << "entry removed";
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(static_cast<TaggedFactory*>(static_cast<QAXIGenericFactory*>(answer))->Tag(), 1);
  Release(answer);
  // The pointer still holds the released answer, so the null check below proves that Query clears
  // it for an empty reader.
  EXPECT_EQ(query.Query(QAXSpecFeatureReader(), &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
}

} // namespace
