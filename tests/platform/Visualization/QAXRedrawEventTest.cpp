/*
 * Tests which objects answer the redraw interface and how their requests reach the log. An object
 * answers according to its late types; each call on the interface is then recorded with its object
 * and slot number and passed to the handler, if one is set. Log, handler and recording switch are
 * shared static state, so the fixture clears the log before each test and removes the handler
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXIRedrawEvent.h"
#include "QAXObject.h"
#include "QAXRedrawEventLog.h"

namespace {

// A component whose late types are the given chain, most derived first.
class Chained : public QAXBaseUnknown {
public:
  explicit Chained(std::vector<const char*> iChain) : _chain(std::move(iChain)) {}
  // Appends to the caller's list and leaves what is already there.
  void GetLateTypeChain(std::vector<const char*>& oChain) const override {
    oChain.insert(oChain.end(), _chain.begin(), _chain.end());
  }

protected:
  // Protected, so the object ends through Release and cannot be deleted directly or put on the
  // stack.
  ~Chained() override = default;

private:
  // Holds pointers, not copies: the names must outlive the object, as string literals do.
  std::vector<const char*> _chain;
};

// Gives null when the object does not answer; otherwise the caller must release the result.
QAXIRedrawEvent* RedrawOf(QAXBaseUnknown* iObject) {
  void* p = nullptr;
  iObject->QueryInterface(IID_QAXIRedrawEvent, &p);
  return static_cast<QAXIRedrawEvent*>(p);
}

class RedrawEvent : public ::testing::Test {
protected:
  void SetUp() override { QAXRedrawEventLog::Clear(); }
  void TearDown() override {
    // Handlers capture locals of a test by reference, so none may stay set after it ends.
    QAXRedrawEventLog::SetHandler(nullptr);
    QAXRedrawEventLog::Clear();
  }
};

// A matching type may stand anywhere in the chain: the chapter answers through the QAXFeature
// behind it.
TEST_F(RedrawEvent, FeaturesAndContainersAnswerIt) {
  struct Row {
    std::vector<const char*> chain;
    bool answers;
  } rows[] = {
      {{"QAXFeature"}, true},
      {{"QAXContainer"}, true},
      {{"QAXCatalogChapter", "QAXFeature"}, true},
      {{"catalogContainer", "QAXFeatCont", "QAXContainer"}, true},
      {{"VisuTestPlain"}, false},
  };
  for (const Row& r : rows) {
    QAXRedrawEventLog::Clear(); // identities of objects gone may come back
    QAXBaseUnknown* object = new Chained(r.chain);
    QAXIRedrawEvent* redraw = RedrawOf(object);
    EXPECT_EQ(r.answers, redraw != nullptr) << r.chain[0];
    if (redraw) {
      EXPECT_EQ(S_OK, redraw->Redraw());
      EXPECT_EQ(1, QAXRedrawEventLog::Count(QAXRedrawEventLog::Redraw, object)) << r.chain[0];
      redraw->Release();
    }
    object->Release();
  }
}

TEST_F(RedrawEvent, EveryCallIsRecordedWithItsSlot) {
  QAXBaseUnknown* a = new QAXObject("QAXFeature");
  QAXBaseUnknown* b = new QAXObject("QAXContainer");
  QAXIRedrawEvent* ra = RedrawOf(a);
  QAXIRedrawEvent* rb = RedrawOf(b);
  ASSERT_TRUE(ra && rb);
  // The nine calls follow the slot order, so entry i must have slot i + 1; the call on b adds the
  // tenth entry.
  ra->BeginRedraw();
  ra->EndRedraw();
  ra->RedrawAll();
  ra->RedrawChildren();
  ra->RedrawNode();
  ra->Redraw();
  ra->RedrawFather();
  ra->RedrawLabel();
  ra->RedrawHierarchy();
  rb->RedrawHierarchy();

  const std::vector<QAXRedrawEventLog::Entry>& entries = QAXRedrawEventLog::GetEntries();
  ASSERT_EQ(10u, entries.size());
  const char* names[] = {"BeginRedraw",    "EndRedraw",   "RedrawAll",
                         "RedrawChildren", "RedrawNode",  "Redraw",
                         "RedrawFather",   "RedrawLabel", "RedrawHierarchy"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(i + 1, entries[i].slot);
    EXPECT_EQ(a, entries[i].object);
    EXPECT_STREQ(names[i], QAXRedrawEventLog::GetSlotName(i + 1));
  }
  EXPECT_EQ(b, entries[9].object);
  EXPECT_EQ(2, QAXRedrawEventLog::Count(QAXRedrawEventLog::RedrawHierarchy));
  // Slot 0 counts requests of every slot, here restricted to b.
  EXPECT_EQ(1, QAXRedrawEventLog::Count(0, b));
  EXPECT_EQ(10, QAXRedrawEventLog::Count());
  // Slot names exist for 1 to 9; the numbers on either side give null.
  EXPECT_EQ(nullptr, QAXRedrawEventLog::GetSlotName(0));
  EXPECT_EQ(nullptr, QAXRedrawEventLog::GetSlotName(10));
  ra->Release();
  rb->Release();
  a->Release();
  b->Release();
}

TEST_F(RedrawEvent, TheHandlerHearsEachRequestAfterItIsRecorded) {
  QAXBaseUnknown* a = new QAXObject("QAXFeature");
  QAXIRedrawEvent* ra = RedrawOf(a);
  std::vector<std::string> heard;
  QAXRedrawEventLog::SetHandler([&](QAXBaseUnknown* iObject, int iSlot) {
    EXPECT_EQ(a, iObject);
    // The count is appended to show the order: it already includes the current request, hence
    // Redraw1 and not Redraw0.
    heard.push_back(QAXRedrawEventLog::GetSlotName(iSlot) +
                    std::to_string(QAXRedrawEventLog::Count()));
    if (iSlot == QAXRedrawEventLog::RedrawHierarchy)
      QAXRedrawEventLog::SetHandler(nullptr); // a handler may remove itself
  });
  ra->Redraw();
  ra->RedrawHierarchy();
  ra->Redraw();
  // The third request comes after the handler removed itself, so it is recorded but not heard.
  EXPECT_EQ((std::vector<std::string>{"Redraw1", "RedrawHierarchy2"}), heard);
  EXPECT_EQ(3, QAXRedrawEventLog::Count());
  // SetHandler hands back the handler it replaces, which is empty by now.
  EXPECT_FALSE(QAXRedrawEventLog::SetHandler(nullptr));
  ra->Release();
  a->Release();
}

TEST_F(RedrawEvent, WithRecordingOffTheHandlerStillHearsButNothingIsKept) {
  QAXBaseUnknown* a = new QAXObject("QAXFeature");
  QAXIRedrawEvent* ra = RedrawOf(a);
  ra->Redraw();
  int heard = 0;
  QAXRedrawEventLog::SetHandler([&](QAXBaseUnknown*, int) { ++heard; });
  QAXRedrawEventLog::SetRecording(false);
  EXPECT_FALSE(QAXRedrawEventLog::IsRecording());
  EXPECT_EQ(0, QAXRedrawEventLog::Count()) << "switching off drops the log";
  EXPECT_EQ(S_OK, ra->RedrawHierarchy());
  EXPECT_EQ(0, QAXRedrawEventLog::Count());
  // Recording must be on again before the test ends, since TearDown does not restore it.
  QAXRedrawEventLog::SetRecording(true);
  ra->Redraw();
  // The handler heard one request with recording off and one with it on; only the latter was kept.
  EXPECT_EQ(2, heard);
  EXPECT_EQ(1, QAXRedrawEventLog::Count(QAXRedrawEventLog::Redraw, a));
  ra->Release();
  a->Release();
}

} // namespace
